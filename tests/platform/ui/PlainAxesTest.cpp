#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChartView>
#include <QGraphicsLayout>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLineSeries>
#include <QTest>
#include <QValueAxis>
#include <algorithm>
#include <functional>
#include <memory>

#include "platform/ui/ChartStyle.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/PlainAxes.h"
#include "support/ChartTexts.h"
#include "support/TestRegistry.h"

using chartstyle::PlainAxes;
using platform::FontStyle;
using platform::pixelFont;

namespace {

// Every text the chart's scene shows, in a stable order.
QList<ChartText> shownTexts(QChartView* view) {
    QList<ChartText> texts = chartTexts(view);
    std::sort(texts.begin(), texts.end(), [](const ChartText& a, const ChartText& b) {
        return std::tuple(a.text, qRound(a.glyphs.x()), qRound(a.glyphs.y())) <
               std::tuple(b.text, qRound(b.glyphs.x()), qRound(b.glyphs.y()));
    });
    return texts;
}

QString describe(const QList<ChartText>& texts) {
    QStringList lines;
    for (const ChartText& s : texts)
        lines << QStringLiteral("'%1' %2,%3 %4x%5")
                     .arg(s.text)
                     .arg(s.glyphs.x(), 0, 'f', 1)
                     .arg(s.glyphs.y(), 0, 'f', 1)
                     .arg(s.glyphs.width(), 0, 'f', 1)
                     .arg(s.glyphs.height(), 0, 'f', 1);
    return lines.join(QStringLiteral("\n"));
}

bool near(const QRectF& a, const QRectF& b) {
    return std::abs(a.left() - b.left()) <= 1 && std::abs(a.top() - b.top()) <= 1 &&
           std::abs(a.right() - b.right()) <= 1 && std::abs(a.bottom() - b.bottom()) <= 1;
}

// How a chart of the program is built, its axes added by the given call.
using AddAxis = std::function<void(QChart*, QAbstractAxis*, Qt::Alignment)>;
using Build = std::function<void(QChart*, const AddAxis&)>;

// Draws the same chart twice side by side: once with Qt Charts' own axes, once with ours.
struct Pair {
    std::unique_ptr<QChartView> qt;
    std::unique_ptr<QChartView> plain;

    Pair(const Build& build, QSize size) {
        // The charts' looks without the helper, which draws the axes plainly.
        auto* chart = new QChart();
        chart->setBackgroundRoundness(0);
        chart->layout()->setContentsMargins(0, 0, 0, 0);
        chart->setMargins(QMargins(2, 0, 2, 0));
        chart->setPlotAreaBackgroundVisible(false);
        chart->setAnimationOptions(QChart::NoAnimation);
        chartstyle::setLegendShown(chart, false);
        qt = std::make_unique<QChartView>(chart);
        qt->setRenderHint(QPainter::Antialiasing);
        plain.reset(chartstyle::newChartView(nullptr, QStringLiteral("Plain"), QString(),
                                             QMargins(2, 0, 2, 0)));
        build(qt->chart(),
              [](QChart* c, QAbstractAxis* a, Qt::Alignment at) { c->addAxis(a, at); });
        build(plain->chart(), &PlainAxes::addAxis);
        for (QChartView* view : {qt.get(), plain.get()}) {
            view->resize(size);
            view->show();
        }
        settle();
    }
    void resize(QSize size) {
        qt->resize(size);
        plain->resize(size);
        settle();
    }
    // The same change to both charts.
    void change(const std::function<void(QChart*)>& what) {
        what(qt->chart());
        what(plain->chart());
        settle();
    }
    void settle() {
        QVERIFY(QTest::qWaitForWindowExposed(qt.get()));
        QVERIFY(QTest::qWaitForWindowExposed(plain.get()));
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
};

QValueAxis* fittedAxis(QChart* chart, const AddAxis& add, Qt::Alignment at, const QString& title,
                       const QFont& labels, const QFont& titleFont) {
    auto* axis = new QValueAxis();
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setTitleText(title);
    axis->setTitleVisible(!title.isEmpty());
    add(chart, axis, at);
    axis->setLabelsFont(labels);
    axis->setTitleFont(titleFont);
    chartstyle::setFittedTicks(axis);
    return axis;
}

QLineSeries* line(QChart* chart, const QList<QPointF>& points) {
    auto* series = new QLineSeries();
    series->append(points);
    chart->addSeries(series);
    for (QAbstractAxis* axis : chart->axes())
        if (qobject_cast<QValueAxis*>(axis)) series->attachAxis(axis);
    return series;
}

// A line chart of the statistics window: bottom and left value axes, the left one titled.
void lineChart(QChart* chart, const AddAxis& add) {
    chart->setTitle(QStringLiteral("APS"));
    chart->setTitleFont(pixelFont(11, FontStyle::Bold));
    QValueAxis* x =
        fittedAxis(chart, add, Qt::AlignBottom, {}, pixelFont(10), pixelFont(10, FontStyle::Bold));
    QValueAxis* y =
        fittedAxis(chart, add, Qt::AlignLeft, {}, pixelFont(10), pixelFont(10, FontStyle::Bold));
    // Titled after it is added, as the statistics window titles it.
    y->setTitleText(QStringLiteral("Actions"));
    y->setTitleVisible(true);
    line(chart, {{0, 40}, {57, 2480}});
    chartstyle::fitAxis(x, 0, 57, 10);
    chartstyle::fitAxis(y, 40, 2480, 8);
}

// A chart of the browser's sessions: a legend, value axes left, right and below, all titled.
void threeAxes(QChart* chart, const AddAxis& add) {
    chartstyle::setLegendShown(chart, true);
    const QFont labels = pixelFont(10);
    const QFont title = pixelFont(11, FontStyle::Plain, platform::kArial);
    QValueAxis* x = fittedAxis(chart, add, Qt::AlignBottom, QStringLiteral("Сеанс"), labels, title);
    QValueAxis* y =
        fittedAxis(chart, add, Qt::AlignLeft, QStringLiteral("Total Point"), labels, title);
    QValueAxis* ms = fittedAxis(chart, add, Qt::AlignRight, QStringLiteral("мс"), labels, title);
    y->setTitleBrush(QColor(0x80, 0, 0));
    auto* points = new QLineSeries();
    points->setName(QStringLiteral("Total Point"));
    points->append({{1, 120000}, {12, 995000}});
    chart->addSeries(points);
    points->attachAxis(x);
    points->attachAxis(y);
    chartstyle::fitAxis(x, 1, 12, 12);
    chartstyle::fitAxis(y, 120000, 995000, 6);
    chartstyle::fitAxis(ms, 180, 420, 6);
}

// Day bars of the browser's records: upright dates below, a titled value axis left.
void dayBars(QChart* chart, const AddAxis& add) {
    auto* bars = new QBarSeries();
    auto* set = new QBarSet(QString());
    QStringList days;
    for (int d = 1; d <= 30; ++d) {
        days << QStringLiteral("%1.03").arg(d, 2, 10, QLatin1Char('0'));
        *set << (d * 37) % 500;
    }
    bars->append(set);
    chart->addSeries(bars);
    auto* dayAxis = new QBarCategoryAxis(chart);
    dayAxis->setLabelsFont(pixelFont(9));
    dayAxis->setLabelsAngle(-90);
    chart->addAxis(dayAxis, Qt::AlignBottom);  // as the records tab adds it, beside the helper
    bars->attachAxis(dayAxis);
    QValueAxis* points = fittedAxis(chart, add, Qt::AlignLeft, QStringLiteral("Total Point"),
                                    pixelFont(10), pixelFont(11));
    bars->attachAxis(points);
    dayAxis->setCategories(days);
    chartstyle::fitAxis(points, 0, 500, 6);
}

// The waves' chart: a titled category axis below, percent left and milliseconds right.
void waves(QChart* chart, const AddAxis& add) {
    auto* bars = new QBarSeries();
    auto* set = new QBarSet(QString());
    *set << 80 << 65 << 50 << 40 << 30 << 25 << 20 << 15 << 10 << 5;
    bars->append(set);
    chart->addSeries(bars);
    auto* wavesAxis = new QBarCategoryAxis();
    for (int i = 1; i <= 10; ++i) wavesAxis->append(QString::number(i));
    wavesAxis->setTitleText(QStringLiteral("Волна"));
    chart->addAxis(wavesAxis, Qt::AlignBottom);
    QValueAxis* percent = fittedAxis(chart, add, Qt::AlignLeft, QStringLiteral("%"), pixelFont(10),
                                     pixelFont(10, FontStyle::Bold));
    percent->setRange(0, 100);
    percent->setTickInterval(20);
    QValueAxis* ms = fittedAxis(chart, add, Qt::AlignRight, QStringLiteral("мс"), pixelFont(10),
                                pixelFont(10, FontStyle::Bold));
    wavesAxis->setLabelsFont(pixelFont(10));
    wavesAxis->setTitleFont(pixelFont(10, FontStyle::Bold));
    bars->attachAxis(wavesAxis);
    bars->attachAxis(percent);
    chartstyle::fitAxis(ms, 0, 850, 6);
}

}  // namespace

class PlainAxesTest : public QObject {
    Q_OBJECT

private slots:
    // The plain axes show Qt Charts' texts, in its fonts and at its places, and leave the plot
    // area where Qt Charts put it: when shown, resized and after their ranges change.
    void looksAsQtChartsDrewIt_data() {
        QTest::addColumn<Build>("build");
        QTest::addColumn<QSize>("size");
        QTest::newRow("line chart") << Build(lineChart) << QSize(420, 230);
        QTest::newRow("three titled axes and a legend") << Build(threeAxes) << QSize(560, 300);
        QTest::newRow("thirty upright days") << Build(dayBars) << QSize(640, 260);
        QTest::newRow("crowded days") << Build(dayBars) << QSize(260, 200);
        QTest::newRow("titled categories") << Build(waves) << QSize(460, 240);
    }
    void looksAsQtChartsDrewIt() {
        QFETCH(Build, build);
        QFETCH(QSize, size);
        Pair charts(build, size);
        const auto same = [&charts](const char* when) {
            const QRectF qtPlot = charts.qt->chart()->plotArea();
            const QRectF plainPlot = charts.plain->chart()->plotArea();
            const auto rect = [](const QRectF& r) {
                return QStringLiteral("%1,%2 %3x%4")
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height());
            };
            QVERIFY2(near(qtPlot, plainPlot),
                     qPrintable(QStringLiteral("%1: plot area %2, Qt Charts' %3")
                                    .arg(QLatin1String(when), rect(plainPlot), rect(qtPlot))));
            const QList<ChartText> expected = shownTexts(charts.qt.get());
            const QList<ChartText> shown = shownTexts(charts.plain.get());
            const QString both = QStringLiteral("%1\nQt Charts:\n%2\nplain:\n%3")
                                     .arg(QLatin1String(when), describe(expected), describe(shown));
            QVERIFY2(expected.size() == shown.size() && expected.size() > 2, qPrintable(both));
            for (qsizetype i = 0; i < shown.size(); ++i)
                QVERIFY2(
                    shown[i].text == expected[i].text && near(shown[i].glyphs, expected[i].glyphs),
                    qPrintable(both));
        };
        same("shown");
        if (QTest::currentTestFailed()) return;
        charts.resize(size + QSize(130, 70));
        same("resized");
        if (QTest::currentTestFailed()) return;
        charts.change([](QChart* chart) {
            for (QAbstractAxis* axis : chart->axes(Qt::Vertical))
                if (auto* values = qobject_cast<QValueAxis*>(axis))
                    chartstyle::fitAxis(values, 0, values->max() * 9, 6);
        });
        same("ranges changed");
    }

    // Each label stands centred on its tick and says the tick's value; so it stays when the
    // range and the chart's size change.
    void labelsStandAtTheirTicks() {
        std::unique_ptr<QChartView> view(chartstyle::newChartView(nullptr, QStringLiteral("Chart"),
                                                                  QString(), QMargins(2, 0, 2, 0)));
        QChart* chart = view->chart();
        QValueAxis* x = chartstyle::addValueAxis(chart, Qt::AlignBottom);
        QValueAxis* y = chartstyle::addValueAxis(chart, Qt::AlignLeft, QStringLiteral("ms"));
        chartstyle::setFittedTicks(x);
        chartstyle::setFittedTicks(y);
        QLineSeries* series = line(chart, {{0, 0}, {1, 1}});
        view->resize(400, 250);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        PlainAxes* axes = PlainAxes::of(chart);
        const auto check = [&](qreal step, qreal yStep) {
            QCoreApplication::processEvents();
            for (const auto& [axis, interval] : {std::pair{x, step}, std::pair{y, yStep}}) {
                const QList<QGraphicsSimpleTextItem*> labels = axes->labels(axis);
                QVERIFY(labels.size() >= 3);
                qreal value = std::ceil(axis->min() / interval) * interval;
                for (QGraphicsSimpleTextItem* label : labels) {
                    QCOMPARE(label->text(), QString::number(qint64(value)));
                    const QPointF tick = chart->mapToPosition(
                        axis == x ? QPointF(value, 0) : QPointF(0, value), series);
                    const QPointF centre = label->sceneBoundingRect().center();
                    if (axis == x) {
                        QVERIFY2(std::abs(centre.x() - tick.x()) <= 1, qPrintable(label->text()));
                        QVERIFY(label->sceneBoundingRect().top() > chart->plotArea().bottom());
                    } else {
                        QVERIFY2(std::abs(centre.y() - tick.y()) <= 1, qPrintable(label->text()));
                        QVERIFY(label->sceneBoundingRect().right() < chart->plotArea().left());
                    }
                    value += interval;
                }
            }
            QGraphicsSimpleTextItem* title = axes->title(y);
            QVERIFY(title);
            QCOMPARE(title->text(), QStringLiteral("ms"));
            QCOMPARE(title->rotation(), 270.0);
            QVERIFY(title->sceneBoundingRect().right() <
                    axes->labels(y).first()->sceneBoundingRect().left());
        };
        chartstyle::fitAxis(x, 0, 57, 10);
        chartstyle::fitAxis(y, 0, 95, 6);
        check(10, 20);
        view->resize(700, 400);
        check(10, 20);
        chartstyle::fitAxis(x, 0, 1800, 10);
        chartstyle::fitAxis(y, 0, 250000, 6);
        check(200, 50000);
    }

    // An axis hidden before it is drawn, as the reactions' bar places are, shows nothing and
    // takes no room.
    void hiddenAxisShowsNothing() {
        std::unique_ptr<QChartView> view(chartstyle::newChartView(nullptr, QStringLiteral("Chart"),
                                                                  QString(), QMargins(2, 0, 2, 0)));
        QChart* chart = view->chart();
        auto* places = new QBarCategoryAxis();
        places->setCategories({QStringLiteral("a"), QStringLiteral("b")});
        chart->addAxis(places, Qt::AlignBottom);
        places->setVisible(false);
        QValueAxis* y = chartstyle::addValueAxis(chart, Qt::AlignLeft);
        chartstyle::setFittedTicks(y);
        view->resize(300, 200);
        view->show();
        QVERIFY(QTest::qWaitForWindowExposed(view.get()));
        QCoreApplication::processEvents();
        PlainAxes* axes = PlainAxes::of(chart);
        QVERIFY(!axes->labels(y).isEmpty());
        QVERIFY(axes->labels(places).isEmpty());
        for (const ChartText& text : chartTexts(view.get()))
            QVERIFY2(text.text != QStringLiteral("a") && text.text != QStringLiteral("b"),
                     qPrintable(text.text));
        // Below the plot only half the height of the left axis's lowest label.
        QVERIFY(chart->plotArea().bottom() >
                200 - axes->labels(y).first()->boundingRect().height());
    }
};

ZINKAT_TEST(PlainAxesTest)
#include "PlainAxesTest.moc"
