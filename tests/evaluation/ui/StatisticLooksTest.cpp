#include <QTest>
#include <QValueAxis>
#include <cmath>

#include "../FinishedGame.h"
#include "evaluation/GameFigures.h"
#include "evaluation/ui/UStatistic.h"
#include "support/ChartTexts.h"
#include "support/TestRegistry.h"

namespace {

double luminance(const QColor& c) {
    const auto linear = [](double v) {
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The columns, left to right, in which the edit shows dark ink (its black text on white).
QPair<int, int> inkColumns(QLineEdit* edit) {
    const QImage image = edit->grab().toImage();
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 96) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

// Whether the edit shows all of its text: its ink is as wide as in an edit with room to spare,
// and clear of its edges.
bool showsWhole(QLineEdit* edit) {
    QLineEdit roomy;
    roomy.setFont(edit->font());
    roomy.setPalette(edit->palette());
    roomy.setAutoFillBackground(edit->autoFillBackground());
    roomy.resize(300, edit->height());
    roomy.setText(edit->text());
    const auto [left, right] = inkColumns(edit);
    const auto [roomyLeft, roomyRight] = inkColumns(&roomy);
    return right >= left && right - left == roomyRight - roomyLeft && left > 0 &&
           right < edit->width() - 1;
}

// Nine slots after the start slot, slot s with s captures: cells 1 to 9 of the action
// histogram hold one slot each, so all ten cells are shown as bars.
game::GameState gameWithTenBars() {
    QList<qint32> times;
    for (int s = 1; s <= 9; ++s)
        for (int j = 0; j < s; ++j) times.append(22'000 + 22 * s + j);
    return finishedGame(22'000, times, {}, 288, 3);
}

QList<ChartText> shownTexts(QChartView* view) {
    return chartTexts(view);
}

void showTab(TFStatistic& w, QWidget* tab) {
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.PageControl1->setCurrentWidget(tab);
    QCoreApplication::processEvents();
}

}  // namespace

class StatisticLooksTest : public QObject {
    Q_OBJECT

private slots:
    // On the main tab every label shows all of its text within its bounds, the controls of a
    // group stay inside its frame without running into each other, and no group covers
    // another.
    void mainTabLeavesRoomForEverything() {
        TFStatistic w;
        w.makeInsides();  // what it shows, as once shown
        w.showFigures(evaluation::evaluateFigures(
            gameWithReactions(1, 3000, 288, 0)));  // wide figures: "-1121" and more
        showTab(w, w.TabSheet1);
        for (QLabel* label : w.TabSheet1->findChildren<QLabel*>()) {
            const QFontMetrics metrics(label->font());
            const QString name =
                label->objectName() + QStringLiteral(" \"") + label->text() + QStringLiteral("\"");
            QVERIFY2(metrics.horizontalAdvance(label->text()) <= label->contentsRect().width(),
                     qPrintable(name));
            QVERIFY2(metrics.height() <= label->contentsRect().height() + 3, qPrintable(name));
        }
        const QList<QGroupBox*> groups = w.TabSheet1->findChildren<QGroupBox*>();
        QCOMPARE(groups.size(), 4);
        for (QGroupBox* group : groups) {
            for (QGroupBox* other : groups)
                QVERIFY2(group == other || !group->geometry().intersects(other->geometry()),
                         qPrintable(group->objectName() + u' ' + other->objectName()));
            const QList<QWidget*> children =
                group->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
            for (QWidget* child : children) {
                if (child->isHidden()) continue;
                const QString name = group->objectName() + u' ' + child->objectName();
                QVERIFY2(group->contentsRect().contains(child->geometry()), qPrintable(name));
                for (QWidget* other : children)
                    QVERIFY2(child == other || !child->geometry().intersects(other->geometry()),
                             qPrintable(name + u' ' + other->objectName()));
            }
        }
        QVERIFY(!w.StaticText1->geometry().intersects(w.STTPoint->geometry()));
    }

    // A figure shows whole, its minus sign included, in every value field.
    void figuresShowWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("absolute reaction") << "-1474";
        QTest::newRow("one capture of 288") << "-31670";
        QTest::newRow("a full bar") << "100";
    }
    void figuresShowWhole() {
        QFETCH(QString, text);
        TFStatistic w;
        w.makeInsides();  // what it shows, as once shown
        showTab(w, w.TabSheet1);
        for (QLineEdit* edit :
             {w.EditIn, w.EditOut, w.Editcaptured, w.EditNONcaptured, w.Editreaction,
              w.EditreactionA, w.EditAccureDynamic, w.EditCaptureDynamic, w.EditeactionDynamic}) {
            edit->setText(text);
            QVERIFY2(showsWhole(edit), qPrintable(edit->objectName()));
        }
        QVERIFY(!w.EditreactionA->geometry().intersects(w.Label[6]->geometry()));
    }

    // The "TOTAL POINT :" caption reads clearly on the black tab, still in blue, in the face of
    // the figure beside it.
    void totalPointCaptionIsReadable() {
        TFStatistic w;
        w.makeInsides();  // what it shows, as once shown
        const QColor text = w.StaticText1->palette().color(QPalette::WindowText);
        const QColor ground = w.TabSheet1->palette().color(QPalette::Window);
        QCOMPARE(ground, QColor(Qt::black));
        QVERIFY2(contrast(text, ground) >= 4.5, qPrintable(text.name()));
        QVERIFY(text.blue() > text.green() && text.green() > text.red());
        QCOMPARE(QFontInfo(w.StaticText1->font()).family(), QFontInfo(w.STTPoint->font()).family());
        QVERIFY(w.StaticText1->font().bold());
    }

    // "APS Per AllTime" writes no text over other text: each bar's value only where it fits
    // between the bars, and left-axis labels of whole cells, evenly spaced.
    void barChartTextsDoNotOverlap_data() {
        QTest::addColumn<int>("bars");
        QTest::addColumn<bool>("valuesFit");
        QTest::newRow("four bars") << 4 << true;
        QTest::newRow("ten bars") << 10 << false;
    }
    void barChartTextsDoNotOverlap() {
        QFETCH(int, bars);
        QFETCH(bool, valuesFit);
        TFStatistic w;
        w.makeInsides();  // what it shows, as once shown
        w.showFigures(evaluation::evaluateFigures(
            bars == 4 ? finishedGame(41000, {41030, 41035, 41050, 41070, 41100})
                      : gameWithTenBars()));
        const TFStatistic::Charts& c = w.charts();
        QCOMPARE(c.Series9Bars->count(), bars);
        showTab(w, w.TabSheet2);
        QCOMPARE(c.Series9->isLabelsVisible(), valuesFit);

        const QList<ChartText> texts = shownTexts(c.Chart7);
        for (const ChartText& a : texts)
            for (const ChartText& b : texts)
                QVERIFY2(&a == &b || !a.glyphs.intersects(b.glyphs),
                         qPrintable(a.text + QStringLiteral(" / ") + b.text));

        const QRectF plot = c.Chart7->chart()->plotArea();
        QList<int> cells;
        for (const ChartText& text : texts) {
            const QRectF r = text.glyphs;
            if (text.text == QStringLiteral("ActionPerSecond")) continue;  // the title
            if (r.right() <= plot.left() + 1 && r.center().y() > plot.top() - r.height() &&
                r.center().y() < plot.bottom() + r.height()) {
                bool whole = false;
                cells.append(text.text.toInt(&whole));
                QVERIFY2(whole, qPrintable(text.text));
            }
        }
        std::sort(cells.begin(), cells.end());
        QVERIFY(cells.size() >= 2);
        QCOMPARE(cells.first(), 0);
        for (qsizetype i = 1; i < cells.size(); ++i)
            QCOMPARE(cells[i] - cells[i - 1], cells[1] - cells[0]);
        QVERIFY(cells.last() + (cells[1] - cells[0]) > bars - 1);  // the last label is near the top
    }
};

ZINKAT_TEST(StatisticLooksTest)
#include "StatisticLooksTest.moc"
