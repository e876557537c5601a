#include <QTest>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QValueAxis>
#include <algorithm>

#include "accounts/ui/BrowserCharts.h"
#include "support/ChartTexts.h"
#include "support/TestRegistry.h"

namespace {

// The labels an axis of the view shows on screen, in order along the axis: the visible texts
// below the plot area (bottom axis) or left of it (left axis), less the axis title (and the
// empty title of a chart without one).
QStringList shownLabels(QChartView* view, Qt::Orientation orientation) {
    QChart* chart = view->chart();
    const QRectF plot = chart->plotArea();
    const QString title = chart->axes(orientation).first()->titleText();
    QList<QPair<qreal, QString>> found;
    for (const ChartText& text : chartTexts(view)) {
        if (text.text == title) continue;
        const QRectF r = text.glyphs;
        if (orientation == Qt::Horizontal && r.top() >= plot.bottom() - 1 &&
            r.center().x() >= plot.left() - r.width() && r.center().x() <= plot.right() + r.width())
            found.append({r.center().x(), text.text});
        if (orientation == Qt::Vertical && r.right() <= plot.left() + 1 &&
            r.center().y() >= plot.top() - r.height() &&
            r.center().y() <= plot.bottom() + r.height())
            found.append({-r.center().y(), text.text});
    }
    std::sort(found.begin(), found.end());
    QStringList labels;
    for (const auto& [place, label] : found) labels << label;
    return labels;
}

// A history of games after its creation line, every field varying from game to game.
accounts::RecordList history(int games) {
    accounts::RecordList records(games > 0 ? games + 1 : 0);
    for (int n = 1; n <= games; ++n)
        for (int f = 0; f < 18; ++f) records[n].field[f] = (n * (f + 3)) % (f < 8 ? 101 : 12);
    return records;
}

double luminance(const QColor& c) {
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

}  // namespace

class BrowserChartLooksTest : public QObject {
    Q_OBJECT

private slots:
    // Game numbers and record fields are whole numbers: every label an axis shows is one, each
    // once, rising evenly along the axis, and the game-number axis reaches the last game.
    void axesShowWholeNumbers_data() {
        QTest::addColumn<int>("games");
        QTest::newRow("empty") << 0;
        QTest::newRow("one game") << 1;
        QTest::newRow("two games") << 2;
        QTest::newRow("three games") << 3;
        QTest::newRow("500 games") << 500;
    }
    void axesShowWholeNumbers() {
        QFETCH(int, games);
        accounts::BrowserCharts charts;
        charts.fill(history(3));  // a different history first: the axes must follow the new one
        charts.fill(history(games));
        for (int number = 1; number <= accounts::kChartCount; ++number) {
            QChartView* view = charts.chart(number);
            view->resize(680, number == 4 || number == 5 ? 185 : 370);
            view->show();
            QVERIFY(QTest::qWaitForWindowExposed(view));
            QCoreApplication::processEvents();
            for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
                const QStringList labels = shownLabels(view, o);
                const QString where = QStringLiteral("Chart%1 %2: %3")
                                          .arg(number)
                                          .arg(o == Qt::Horizontal ? "bottom" : "left")
                                          .arg(labels.join(u' '));
                QVERIFY2(labels.size() >= 2, qPrintable(where));
                QList<qint64> values;
                for (const QString& label : labels) {
                    bool whole = false;
                    values.append(label.toLongLong(&whole));
                    QVERIFY2(whole, qPrintable(where));
                }
                // Ticks stand evenly along the axis: so must their numbers.
                for (qsizetype i = 1; i < values.size(); ++i) {
                    QVERIFY2(values[i] > values[i - 1], qPrintable(where));
                    QVERIFY2(values[i] - values[i - 1] == values[1] - values[0], qPrintable(where));
                }
                if (o == Qt::Horizontal) {
                    QVERIFY2(values.first() <= 0, qPrintable(where));
                    QVERIFY2(values.last() >= games - 1, qPrintable(where));
                }
            }
            view->hide();
        }
    }

    // The legend swatch of a series is the colour of its line. A line as pale as the white of
    // the background lies on a darker, wider line of the same points that keeps out of the
    // legend; other lines have none.
    void linesShowTheirLegendColour_data() {
        QTest::addColumn<int>("series");
        QTest::addColumn<bool>("outlined");
        for (int i = 1; i <= accounts::kSeriesCount; ++i)
            QTest::addRow("Series%d", i) << i << (i == 3 || i == 5 || i == 9);  // 2, 4 and 8/sec
    }
    void linesShowTheirLegendColour() {
        QFETCH(int, series);
        QFETCH(bool, outlined);
        accounts::BrowserCharts charts;
        charts.fill(history(4));
        QLineSeries* line = charts.series(series);
        QChart* chart = line->chart();
        const auto markers = chart->legend()->markers(line);
        QCOMPARE(markers.size(), 1);
        QCOMPARE(markers.first()->brush().color(), line->pen().color());
        QCOMPARE(line->pen().color(), accounts::seriesLayouts()[series - 1].pointColour);

        QLineSeries* outline = charts.outline(series);
        QCOMPARE(outline != nullptr, outlined);
        if (!outline) return;
        QCOMPARE(outline->chart(), chart);
        QVERIFY(chart->series().indexOf(outline) < chart->series().indexOf(line));  // beneath
        QVERIFY(outline->pen().widthF() > line->pen().widthF());
        QVERIFY(luminance(outline->pen().color()) < 0.2);  // clear against the white
        QCOMPARE(outline->points(), line->points());
        for (QLegendMarker* marker : chart->legend()->markers(outline))
            QVERIFY(!marker->isVisible());
        charts.clear();
        QCOMPARE(outline->count(), 0);
    }
};

ZINKAT_TEST(BrowserChartLooksTest)
#include "BrowserChartLooksTest.moc"
