/*
 * Checks the statistics window against fixed texts, places and colours, and against the figures
 * evaluated from small made-up games. Most tests follow one path: a finished game is evaluated,
 * the figures go to showFigures, and the controls, memos and chart series are read back. The
 * charts have a state of their own: they are made and filled late, when their tab is shown or
 * charts() is called, so the order of tab changes, showFigures and charts() decides what a test
 * sees. Each test makes its own window, so nothing passes from one test or data row to the next.
 */
#include <QTest>
#include <QValueAxis>

#include "../FinishedGame.h"
#include "evaluation/GameFigures.h"
#include "evaluation/ui/UStatistic.h"
#include "support/TestRegistry.h"

namespace {

// Splits at real line breaks only, since toPlainText leaves out the breaks of word wrapping. An
// empty memo gives one empty string, not an empty list, which is why a new Memo1 is compared with
// a list holding one empty QString.
QStringList lines(const QPlainTextEdit* memo) {
    return memo->toPlainText().split(u'\n');
}

// Expects one axis in the given direction. Any other number comes back as a text such as "<2
// axes>", so that the comparison fails and its message shows why. A hidden title counts as no
// title: the null string returned equals the "" in the data rows.
QString axisTitle(QChartView* view, Qt::Orientation orientation) {
    const auto axes = view->chart()->axes(orientation);
    if (axes.size() != 1) return QStringLiteral("<%1 axes>").arg(axes.size());
    return axes.first()->isTitleVisible() ? axes.first()->titleText() : QString();
}

// Null when the chart has no axis in that direction, or when its first one is not a value axis:
// value(0) of an empty list gives null and the cast passes null on.
QValueAxis* valueAxis(QChartView* view, Qt::Orientation orientation) {
    return qobject_cast<QValueAxis*>(view->chart()->axes(orientation).value(0));
}

// The series shows the values at x = 0, 1, 2, ... with its line in their colour, and its chart's
// axes hold every point.
void checkSeries(QLineSeries* series, const evaluation::SeriesPoints& expected) {
    // A failed check in here returns from this helper only. The calling test goes on to its next
    // line and is still counted as failed.
    const QList<QPointF> points = series->points();
    // The sizes are compared first because the loop below indexes the expected values by the
    // position of each point.
    QCOMPARE(points.size(), qsizetype(expected.values.size()));
    for (qsizetype i = 0; i < points.size(); ++i) {
        QCOMPARE(points[i].x(), qreal(i));
        QCOMPARE(points[i].y(), qreal(expected.values[i]));
    }
    // fromRgb ignores the alpha byte, so a colour written as 0xFF0000 stands for opaque red and
    // not for a transparent one.
    QCOMPARE(series->color(), QColor::fromRgb(expected.colour));
    auto* chart = series->chart();
    QVERIFY(chart);
    const auto* x = qobject_cast<QValueAxis*>(chart->axes(Qt::Horizontal).value(0));
    const auto* y = qobject_cast<QValueAxis*>(chart->axes(Qt::Vertical).value(0));
    QVERIFY(x && y);
    // The bounds are inclusive: a point on the very edge of the plot still passes. With no points
    // the loop checks nothing, and the axes need only exist.
    for (const QPointF& p : points) {
        QVERIFY(x->min() <= p.x() && p.x() <= x->max());
        QVERIFY(y->min() <= p.y() && p.y() <= y->max());
    }
}

QList<qreal> barValues(const QBarSet* set) {
    QList<qreal> values;
    for (int i = 0; i < set->count(); ++i) values.append(set->at(i));
    return values;
}

// Compared character by character with the lines of Memo3, so the padding before the equals signs
// and the three spaces after "хорошо" are part of the expected text.
const QStringList kLegend{
    "0-109      = оч.плохо", "110-134  = плохо",     "135-154  = нормально",
    "155-169  = лучше",      "170-189  = хорошо   ", "190-220  = отлично!",
};

// One entry for each line of Memo4. Sentences that run over two entries have a real line break at
// that place, and the blank entries and trailing spaces count too, so an edit of the help text
// must be made here in the same form.
const QStringList kHelp{
    "*ActionPerSecond - количество действий (кликов) мышкой в секунду",
    "",
    "",
    "*Dynamic of ActionPerSecond - изменения (динамика) ActionPerSecond ",
    "",
    "",
    "*APS Per AllTime - Это время(кол-во секунд), в которое было произведено ",
    "то или иное количество действий (кликов) мышкой за секунду",
    "к примеру: за всю игру ровно 15 сек ваш ActionPerSecond был равен 2",
    "",
    "",
    "*CapturedPer(10)Second - колво удачных кликов (захватов) ",
    "за 10 ед. времени (величина относительная и не = реальным секундам)",
    "",
    "",
    "*Dynamic of CapturedPer(10)Second - изменения (динамика) ",
    "CapturedPer(10)Second",
    "",
    "",
    "*ReactionPer(10)Second - скорость, реакция, чем выше, тем лучше.",
    "максимум на графике = 50  (50 на графике = 100% в статистике)",
    "скорость за 10 ед. времени (величина относительная и не = реальным ",
    "секундам)",
    "",
    "",
    "*Dynamic of ReactionPer(10)Second - изменения (динамика) ",
    "ReactionPer(10)Second",
};

// Five captures in three action slots after the start slot, with reactions, 10 appearances and
// 5 misses.
game::GameState exampleGame() {
    // The numbers give easy shares: 5 captures out of 10 appearances are 50 percent, and 5
    // captures beside 5 misses make 50 percent of the clicks. The five reactions give a Series4 of
    // six points, one more than there are reactions.
    return finishedGame(41000, {41030, 41035, 41050, 41070, 41100}, {12, 10, 75, 20, 30}, 10, 5);
}

}  // namespace

// Qt Test runs the private slots as tests, except those ending in _data, which supply the rows for
// the slot of the same name without that ending. A renamed test therefore needs its _data slot
// renamed with it.
class StatisticWindowTest : public QObject {
    Q_OBJECT

private slots:
    // Holds the state before FormCreate has been called and before a game has been shown, so the
    // blend value here is the window's own starting value and not one worked out from a position.
    void windowAndTabs() {
        TFStatistic w;
        w.makeInsides();  // what it shows, as once shown
        QCOMPARE(w.windowTitle(), QStringLiteral("Statistica"));
        QCOMPARE(w.size(), QSize(544, 496));
        QCOMPARE(w.borderStyle(), platform::BorderStyle::Single);
        QVERIFY(!(w.windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(w.palette().color(QPalette::Window), QColor(Qt::black));
        QCOMPARE(int(w.alphaBlendValue()), 220);
        QStringList captions, names;
        for (int i = 0; i < w.PageControl1->count(); ++i) {
            captions << w.PageControl1->tabText(i);
            names << w.PageControl1->widget(i)->objectName();
        }
        // Captions and object names are compared as whole lists, so the order of the tabs is fixed
        // as well as their wording. The names skip from TabSheet4 to TabSheet6, and other tests
        // reach the tabs by these members.
        QCOMPARE(captions, (QStringList{"main", "action/sec", "Capturing", "Reaction", "Help",
                                        "Волны", "Реакции", "Карта"}));
        QCOMPARE(names, (QStringList{"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4",
                                     "TabSheet6", "TabWaves", "TabReactions", "TabMap"}));
        QCOMPARE(w.PageControl1->currentWidget(), w.TabSheet1);
    }

    // The three groups share one layout, and only their names, texts and top differ. The tops
    // follow from the height of 104: 0, 104 and 208, which leaves 312 for the legend group checked
    // in fixedTextsAndMemos.
    void figureGroups_data() {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("top");
        // The order matters: figureGroups pairs entry i with places[i] and picks the labels, edits
        // and bars by fixed indices. A control listed out of turn is compared with the place of
        // another.
        QTest::addColumn<QStringList>("controls");  // in their places within the group
        QTest::addColumn<QStringList>("texts");     // of the two row labels
        QTest::newRow("accuracy") << "GBAccure"
                                  << "Точность кликов" << 0
                                  << QStringList{"Label1",           "EditIn",         "Label7",
                                                 "ProgressBarIN",    "ProgressBarOut", "Label2",
                                                 "EditOut",          "Label8",         "Label13",
                                                 "EditAccureDynamic"}
                                  << QStringList{"По целям", "В пустоту"};
        QTest::newRow("captures") << "GBCaptured"
                                  << "Захваты целей" << 104
                                  << QStringList{"Label3",
                                                 "Editcaptured",
                                                 "Label9",
                                                 "ProgressBarcaptured",
                                                 "ProgressBarNONcaptured",
                                                 "Label4",
                                                 "EditNONcaptured",
                                                 "Label10",
                                                 "Label14",
                                                 "EditCaptureDynamic"}
                                  << QStringList{"Закликал", "Пропустил"};
        QTest::newRow("reaction")
            << "GBreaction"
            << "Реакция" << 208
            << QStringList{"Label5", "Editreaction",  "Label11", "PBreaction", "PBreactionAbsolute",
                           "Label6", "EditreactionA", "Label12", "Label15",    "EditeactionDynamic"}
            << QStringList{"Закликаных", "Абсолютная"};
    }
    void figureGroups() {
        QFETCH(QString, group);
        QFETCH(QString, caption);
        QFETCH(int, top);
        QFETCH(QStringList, controls);
        QFETCH(QStringList, texts);
        TFStatistic w;
        w.makeInsides();  // what it shows, as once shown
        auto* box = w.TabSheet1->findChild<QGroupBox*>(group);
        QVERIFY(box);
        QCOMPARE(box->title(), caption);
        QCOMPARE(box->geometry(), QRect(208, top, 325, 104));
        QCOMPARE(box->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        // The places by index: 0 to 2 are the label, edit and percent sign of the upper row, 3 and
        // 4 the two bars, 5 to 7 the lower row, and 8 and 9 the label and edit of the dynamic
        // figure.
        const QList<QPoint> places{{8, 24}, {98, 20}, {160, 22}, {8, 47},   {8, 59},
                                   {8, 76}, {98, 72}, {160, 74}, {258, 24}, {258, 44}};
        for (int i = 0; i < controls.size(); ++i) {
            auto* control = box->findChild<QWidget*>(controls[i]);
            // Stops at a name that is not found, before the pointer is used, and names the control
            // that failed.
            QVERIFY2(control, qPrintable(controls[i]));
            QCOMPARE(control->pos(), places[i]);
        }
        QCOMPARE(box->findChild<QLabel*>(controls[0])->text(), texts[0]);
        QCOMPARE(box->findChild<QLabel*>(controls[5])->text(), texts[1]);
        for (const int i : {2, 7}) {
            auto* percent = box->findChild<QLabel*>(controls[i]);
            QCOMPARE(percent->text(), QStringLiteral("%"));
            QCOMPARE(percent->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        }
        QCOMPARE(box->findChild<QLabel*>(controls[8])->text(), QStringLiteral("динамика"));
        // All three edits are only for reading and empty until a game is shown. The dynamic one at
        // index 9 is 60 wide instead of 56, so it reaches from 258 to 318 within the group's width
        // of 325.
        for (const int i : {1, 6, 9}) {
            auto* edit = box->findChild<QLineEdit*>(controls[i]);
            QVERIFY(edit->isReadOnly());
            QVERIFY(edit->text().isEmpty());
            QCOMPARE(edit->size(), QSize(i == 9 ? 60 : 56, 24));
        }
        for (const int i : {3, 4}) {
            auto* bar = box->findChild<QProgressBar*>(controls[i]);
            QCOMPARE(bar->minimum(), 0);
            QCOMPARE(bar->maximum(), 100);
            QCOMPARE(bar->value(), 0);
            // The percentage stands in the edit beside the bar, so the bar writes no text of its
            // own. At 242 wide from x = 8 it ends at 250, just short of the dynamic column at 258.
            QVERIFY(!bar->isTextVisible());
            QCOMPARE(bar->size(), QSize(242, 9));
        }
    }

    void fixedTextsAndMemos() {
        TFStatistic w;
        w.makeInsides();  // what it shows, as once shown
        QCOMPARE(w.GBTraking->title(), QStringLiteral("Расшифровка Total Point"));
        // The group ends at 312 + 113 = 425, level with ImageST1, which ends at 8 + 417 = 425. The
        // total point and the OK picture start below both, at 432.
        QCOMPARE(w.GBTraking->geometry(), QRect(208, 312, 325, 113));
        QCOMPARE(w.Memo3->parentWidget(), w.GBTraking);
        QCOMPARE(lines(w.Memo3), kLegend);
        QVERIFY(w.Memo3->isReadOnly());
        QCOMPARE(lines(w.Memo4), kHelp);
        QVERIFY(w.Memo4->isReadOnly());
        QCOMPARE(w.Memo4->palette().color(QPalette::Text), QColor(0, 255, 255));
        QCOMPARE(w.StaticText1->text(), QStringLiteral("TOTAL POINT :"));
        QVERIFY(w.StaticText1->font().bold());
        QCOMPARE(w.StaticText1->font().pixelSize(), 27);
        QCOMPARE(w.STTPoint->text(), QStringLiteral("0"));
        QCOMPARE(w.STTPoint->pos(), QPoint(216, 432));
        QCOMPARE(w.Image1->geometry(), QRect(485, 432, 44, 30));
        QCOMPARE(w.ImageST1->geometry(), QRect(0, 8, 201, 417));

        // Read in two ways, through the memo's own lines() and through the helper above, so that
        // both agree on an empty memo being one empty line.
        QCOMPARE(w.Memo1->lines(), QStringList{QString()});
        QCOMPARE(lines(w.Memo1), QStringList{QString()});
        // Unlike the other three memos, Memo1 can be edited by the user.
        QVERIFY(!w.Memo1->isReadOnly());
        QCOMPARE(lines(w.Memo2), QStringList{"Задержка"});
        QVERIFY(w.Memo2->isReadOnly());
    }

    // The series are listed in the order in which they were added to their chart. The place is the
    // designed one within the tab, which may reach past the tab's bottom edge.
    void charts_data() {
        QTest::addColumn<QString>("chart");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("leftTitle");
        QTest::addColumn<QString>("bottomTitle");
        QTest::addColumn<QStringList>("series");
        QTest::addColumn<QRect>("place");
        QTest::newRow("Chart1") << "Chart1"
                                << "ActionPerSecond"
                                << "Action"
                                << "" << QStringList{"Series1"} << QRect(0, 0, 537, 233);
        QTest::newRow("Chart6") << "Chart6"
                                << "Dynamic of ActionPerSecond"
                                << "Action"
                                << "" << QStringList{"Series8", "Series10"}
                                << QRect(0, 232, 537, 113);
        QTest::newRow("Chart7") << "Chart7"
                                << "APS Per AllTime"
                                << "ActionPerSecond"
                                << "Time(second)" << QStringList{"Series9"}
                                << QRect(0, 344, 537, 129);
        QTest::newRow("Chart2") << "Chart2"
                                << "CapturedPer(10)Second"
                                << ""
                                << "" << QStringList{"Series2"} << QRect(96, 0, 441, 241);
        QTest::newRow("Chart3") << "Chart3"
                                << "Dynamic of CapturedPer(10)Second"
                                << ""
                                << "" << QStringList{"Series3", "Series6"}
                                << QRect(96, 240, 441, 233);
        QTest::newRow("Chart4") << "Chart4"
                                << "ReactionPer(10)Second"
                                << ""
                                << "" << QStringList{"Series4"} << QRect(96, 0, 441, 241);
        QTest::newRow("Chart5") << "Chart5"
                                << "Dynamic of ReactionPer(10)Second"
                                << ""
                                << "" << QStringList{"Series5", "Series7"}
                                << QRect(96, 240, 441, 233);
    }
    void charts() {
        QFETCH(QString, chart);
        QFETCH(QStringList, series);
        QFETCH(QRect, place);
        TFStatistic w;
        w.makeInsides();  // what it shows, as once shown
        // Makes the charts of every tab at once. Without this call findChild would find no view,
        // because no chart tab has been shown.
        w.charts();
        auto* view = w.findChild<QChartView*>(chart);
        QVERIFY(view);
        // The designed place is read from a property, since the real geometry is cut to the size
        // of the tab, as chartsAreMadeWhenTheirTabIsFirstShown checks for Chart3.
        QCOMPARE(view->property("designedGeometry").toRect(), place);
        QTEST(view->chart()->title(), "title");
        QTEST(axisTitle(view, Qt::Vertical), "leftTitle");
        QTEST(axisTitle(view, Qt::Horizontal), "bottomTitle");
        QVERIFY(!view->chart()->legend()->isVisible());
        QStringList names;
        for (QAbstractSeries* s : view->chart()->series()) {
            names << s->objectName();
            // One horizontal and one vertical axis. A series without attached axes would be drawn
            // without regard to the ranges that checkSeries tests.
            QVERIFY(s->attachedAxes().size() == 2);
            if (auto* line = qobject_cast<QLineSeries*>(s)) {
                QVERIFY(!line->pointsVisible());
                QVERIFY(!line->pointLabelsVisible());
                QCOMPARE(line->count(), 0);
            }
        }
        QCOMPARE(names, series);
        const QBrush background = view->chart()->backgroundBrush();
        // gradient() is null for a plain brush, so this must hold before the stops are read.
        QVERIFY(background.gradient());
        const QGradientStops stops = background.gradient()->stops();
        QCOMPARE(stops.first().second, QColor(99, 177, 177));
        QCOMPARE(stops.last().second, QColor(Qt::white));
        // The three charts of TabSheet2 spread their background from the centre, the four on the
        // other two tabs run it along a line. The end colours are the same for both.
        const bool fromCentre = view->parentWidget() == w.TabSheet2;
        QCOMPARE(background.gradient()->type(),
                 fromCentre ? QGradient::RadialGradient : QGradient::LinearGradient);
    }

    void seriesKindsAndColours() {
        TFStatistic w;
        w.makeInsides();  // what it shows, as once shown
        const TFStatistic::Charts& c = w.charts();
        // The bars lie on their side: the cells are on the vertical axis and the bar lengths on
        // the horizontal one, which the axis checks in evaluationShowsEveryFigure depend on.
        QCOMPARE(c.Series9->type(), QAbstractSeries::SeriesTypeHorizontalBar);
        QCOMPARE(c.Series9->barSets(), QList<QBarSet*>{c.Series9Bars});
        QVERIFY(c.Series9->isLabelsVisible());
        QVERIFY(c.Series9Bars->brush().gradient());
        // The displayed name differs from the object name, which is "Series3" in the data of
        // charts().
        QCOMPARE(c.Series3->name(), QStringLiteral("Series3x"));
        for (QLineSeries* s : {c.Series1, c.Series2, c.Series3, c.Series4, c.Series5, c.Series8})
            QCOMPARE(s->color(), QColor(255, 0, 0));
        for (QLineSeries* s : {c.Series6, c.Series7, c.Series10})
            QCOMPARE(s->color(), QColor(0, 128, 0));
    }

    // In every row the level is the position plus 105: 120 gives 225, 0 gives 105, and 150 gives
    // 255, the most a byte can hold. The row "off" shows that the level is set even when blending
    // is not switched on.
    void formCreateTakesTheTransparency_data() {
        QTest::addColumn<bool>("bendForm");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("level");
        QTest::newRow("on") << true << 120 << 225;
        QTest::newRow("off") << false << 0 << 105;
        QTest::newRow("top of the bar") << true << 150 << 255;
    }
    void formCreateTakesTheTransparency() {
        QFETCH(bool, bendForm);
        QFETCH(int, position);
        TFStatistic w;
        w.makeInsides();  // what it shows, as once shown
        w.FormCreate(bendForm, position);
        QCOMPARE(w.alphaBlend(), bendForm);
        QTEST(int(w.alphaBlendValue()), "level");
    }

    // The charts of a tab are made the first time the tab is shown, also in a hidden window,
    // each in its place and filled with the game shown before; the main tab is made at once.
    void chartsAreMadeWhenTheirTabIsFirstShown() {
        TFStatistic w;
        w.makeInsides();  // what it shows, as once shown
        QVERIFY(w.findChildren<QChartView*>().isEmpty());
        const evaluation::GameFigures f = evaluation::evaluateFigures(exampleGame());
        w.showFigures(f);
        w.PageControl1->setCurrentWidget(w.TabSheet2);
        // TabSheet2 brings three charts, TabSheet3 two more, and charts() the last two of
        // TabSheet4, hence the counts 3, 5 and 7. Going back to the main tab and showing the
        // window adds none.
        QCOMPARE(w.findChildren<QChartView*>().size(), 3);
        w.PageControl1->setCurrentWidget(w.TabSheet1);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.findChildren<QChartView*>().size(), 3);

        w.PageControl1->setCurrentWidget(w.TabSheet3);
        auto* chart = w.TabSheet3->findChild<QChartView*>(QStringLiteral("Chart3"));
        QVERIFY(chart);
        QVERIFY(chart->isVisible());
        // The designed place ends at 240 + 233 = 473. The intersection with the tab's area allows
        // for a tab that is lower than that.
        QCOMPARE(chart->geometry(), QRect(96, 240, 441, 233) & w.TabSheet3->rect());
        QCOMPARE(w.findChildren<QChartView*>().size(), 5);
        const TFStatistic::Charts& c = w.charts();
        QCOMPARE(c.Chart3, chart);
        checkSeries(c.Series3, f.captureRate.perSlot.changes);
        checkSeries(c.Series1, f.actionRate.perSlot.counts);
        QCOMPARE(w.findChildren<QChartView*>().size(), 7);
    }

    // Charts that are made but off the screen are filled with a new game as their tab is shown
    // again, or when charts() asks for them; those on the screen at once.
    void chartsOffTheScreenAreFilledWhenShown() {
        TFStatistic w;
        w.makeInsides();  // what it shows, as once shown
        const evaluation::GameFigures first = evaluation::evaluateFigures(exampleGame());
        const evaluation::GameFigures second =
            evaluation::evaluateFigures(finishedGame(61000, {61010, 61090}, {33, 44}, 9, 1));
        w.showFigures(first);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // TabSheet3 comes last so that it is the one on the screen when the second game arrives.
        // The other two have been made and filled with the first game and are then out of sight.
        for (QWidget* sheet : {w.TabSheet2, w.TabSheet4, w.TabSheet3})
            w.PageControl1->setCurrentWidget(sheet);
        // Looks the chart up by name rather than through charts(), because charts() would itself
        // fill the waiting charts and hide the difference under test. The first series of Chart1,
        // Chart2 and Chart4 carries the counts or reactions compared here.
        auto shownBy = [&w](const char* chart) {
            auto* view = w.findChild<QChartView*>(QString::fromLatin1(chart));
            return qobject_cast<QLineSeries*>(view->chart()->series().first());
        };
        w.showFigures(second);
        checkSeries(shownBy("Chart2"), second.captureRate.perSlot.counts);
        checkSeries(shownBy("Chart1"), first.actionRate.perSlot.counts);
        w.PageControl1->setCurrentWidget(w.TabSheet2);
        checkSeries(shownBy("Chart1"), second.actionRate.perSlot.counts);
        // Showing TabSheet2 has filled its own charts only, so Chart4 still holds the first game
        // until charts() is called on the next line.
        checkSeries(shownBy("Chart4"), first.reaction.series4);
        checkSeries(w.charts().Series4, second.reaction.series4);
    }

    void okPictureAndCloseHide() {
        TFStatistic w;
        w.makeInsides();  // what it shows, as once shown
        w.showFigures(evaluation::evaluateFigures(exampleGame()));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // Only a press is sent, without a release: the window hides as soon as the button goes
        // down. The point lies near the middle of the 44 by 30 picture.
        QTest::mousePress(w.Image1, Qt::LeftButton, {}, QPoint(20, 15));
        QVERIFY(w.isHidden());
        w.show();
        w.PageControl1->setCurrentWidget(w.TabSheet4);
        // Closing only hides the window. The tab chosen before, the figures and the chart points
        // are all there when it is shown again.
        w.close();
        QVERIFY(w.isHidden());
        w.show();
        QCOMPARE(w.PageControl1->currentWidget(), w.TabSheet4);
        QCOMPARE(w.Editcaptured->text(), QStringLiteral("50"));
        QCOMPARE(w.charts().Series4->count(), 6);
    }

    // Controls laid out past the bottom of their tab are kept inside it.
    void controlsStayInsideTheirTabs() {
        TFStatistic w;
        w.makeInsides();  // what it shows, as once shown
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (QWidget* sheet : {w.TabSheet1, w.TabSheet2, w.TabSheet3, w.TabSheet4, w.TabSheet6}) {
            // Each tab is made current first, so that its charts exist and it has its real size
            // when the children are compared with it.
            w.PageControl1->setCurrentWidget(sheet);
            for (QWidget* child : sheet->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(sheet->rect().contains(child->geometry()),
                         qPrintable(child->objectName()));
        }
        QCOMPARE(w.Memo1->pos(), QPoint(0, 0));
        QCOMPARE(w.Memo1->height(), w.TabSheet3->height());
    }

    void evaluationShowsEveryFigure() {
        TFStatistic w;
        w.makeInsides();  // what it shows, as once shown
        const game::GameState state = exampleGame();
        w.showFigures(evaluation::evaluateFigures(state));
        const evaluation::GameFigures f = evaluation::evaluateFigures(state);

        // 5 captures and 5 misses make 10 clicks, half of them on target.
        QCOMPARE(w.EditIn->text(), QStringLiteral("50"));
        QCOMPARE(w.EditOut->text(), QStringLiteral("50"));
        QCOMPARE(w.ProgressBarIN->value(), 50);
        QCOMPARE(w.ProgressBarOut->value(), 50);
        QCOMPARE(w.Editcaptured->text(), QString::number(f.captureRate.rate.part));
        QCOMPARE(w.EditNONcaptured->text(), QString::number(f.captureRate.rate.rest));
        QCOMPARE(w.ProgressBarcaptured->value(), f.captureRate.rate.part);
        QCOMPARE(w.ProgressBarNONcaptured->value(), f.captureRate.rate.rest);
        QCOMPARE(w.EditCaptureDynamic->text(), QString::number(f.captureRate.perSlot.dynamic));
        QCOMPARE(w.Editreaction->text(), QString::number(f.reaction.reaction));
        QCOMPARE(w.PBreaction->value(), f.reaction.reaction);
        QCOMPARE(w.STTPoint->text(), QString::number(f.reaction.totalPoint));
        QCOMPARE(w.EditeactionDynamic->text(), QString::number(f.reaction.dynamic));
        QCOMPARE(f.reaction.ReactionReference, 246);
        // The absolute reaction is negative here: its text says so, its bar stays empty.
        QCOMPARE(f.reaction.absolute, -21);
        QCOMPARE(w.EditreactionA->text(), QStringLiteral("-21"));
        QCOMPARE(w.PBreactionAbsolute->value(), 0);

        // The worked action-rate example.
        QCOMPARE(w.EditAccureDynamic->text(), QStringLiteral("3"));
        const TFStatistic::Charts& c = w.charts();
        checkSeries(c.Series1, {0xFF0000, {0, 3, 1, 1}});
        // Each change is the next count less the current one: 3 - 0 = 3, 1 - 3 = -2, 1 - 1 = 0.
        // The last slot has no successor and gets 0, so the line is as long as that of the counts.
        checkSeries(c.Series8, {0xFF0000, {3, -2, 0, 0}});
        checkSeries(c.Series10, {0x000000, {0, 0, 0, 0}});
        // Cell n holds the number of slots with n captures. The slots after the start slot have 3,
        // 1 and 1, so cell 1 is 2 and cell 3 is 1; the 0 of the start slot is not counted in cell
        // 0.
        QCOMPARE(barValues(c.Series9Bars), (QList<qreal>{0, 2, 0, 1}));
        // Bar i stands at i on the left axis, inside its range.
        QVERIFY(valueAxis(c.Chart7, Qt::Vertical)->min() < 0);
        QVERIFY(valueAxis(c.Chart7, Qt::Vertical)->max() > 3);
        QVERIFY(valueAxis(c.Chart7, Qt::Horizontal)->max() >= 2);

        checkSeries(c.Series2, f.captureRate.perSlot.counts);
        checkSeries(c.Series3, f.captureRate.perSlot.changes);
        checkSeries(c.Series6, f.captureRate.perSlot.zeroLine);
        checkSeries(c.Series4, f.reaction.series4);
        checkSeries(c.Series5, f.reaction.series5);
        checkSeries(c.Series7, f.reaction.series7);
        QCOMPARE(c.Series4->count(), 6);
    }

    // The Total Point shows whole: a figure given to the hidden window as the window is shown,
    // and each figure given to the shown window at once.
    void totalPointShowsWhole() {
        TFStatistic w;
        w.makeInsides();  // what it shows, as once shown
        // The label is wide enough when it is no narrower than its size hint, which follows its
        // current text and font.
        const auto whole = [&] { return w.STTPoint->width() >= w.STTPoint->sizeHint().width(); };
        w.showFigures(evaluation::evaluateFigures(gameWithReactions(10, 15, 288, 30)));
        w.showFigures(evaluation::evaluateFigures(gameWithReactions(260, 0, 288, 0)));
        QCOMPARE(w.STTPoint->text(), QStringLiteral("260"));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(whole());
        // A narrower text and then a wide one again, with no events processed in between: the
        // width must be right when showFigures returns.
        w.showFigures(evaluation::evaluateFigures(gameWithReactions(10, 15, 288, 30)));
        QCOMPARE(w.STTPoint->text(), QStringLiteral("-4"));
        QVERIFY(whole());
        w.showFigures(evaluation::evaluateFigures(gameWithReactions(260, 0, 288, 0)));
        QVERIFY(whole());
    }

    // Each game adds its lines below those of the games before; the charts show the last game.
    void twoGamesInOneRun() {
        TFStatistic w;
        w.makeInsides();  // what it shows, as once shown
        const game::GameState first = exampleGame();
        const game::GameState second = finishedGame(61000, {61010, 61090}, {33, 44}, 9, 1);
        // The test writes the clock time itself; showFigures adds the caption and the click times
        // below it. The first expected line is the empty one that a new memo starts with.
        w.Memo1->appendPlainText(QStringLiteral("12:00:00"));
        w.showFigures(evaluation::evaluateFigures(first));
        w.Memo1->appendPlainText(QStringLiteral("12:04:10"));
        w.showFigures(evaluation::evaluateFigures(second));
        QCOMPARE(lines(w.Memo1),
                 (QStringList{"", "12:00:00", "Время кликов:", "41030", "41035", "41050", "41070",
                              "41100", "12:04:10", "Время кликов:", "61010", "61090"}));
        // The caption appears once. The reactions of the second game follow those of the first
        // with nothing between them.
        QCOMPARE(lines(w.Memo2),
                 (QStringList{"Задержка", "12", "10", "75", "20", "30", "33", "44"}));
        QCOMPARE(w.charts().Series4->count(), 3);
        QCOMPARE(w.charts().Series1->count(),
                 int(evaluation::evaluateFigures(second).actionRate.perSlot.counts.values.size()));
        // 2 captures and 1 miss give 66.67 percent, which is cut to 66 and not rounded up to 67.
        QCOMPARE(w.EditIn->text(), QStringLiteral("66"));
    }

    // A game without a click, or without a capture, is shown with zeros.
    void gameWithoutClicks_data() {
        QTest::addColumn<qint32>("misses");
        QTest::addColumn<QString>("accuracyRest");
        QTest::newRow("no click") << 0 << "100";
        QTest::newRow("misses only") << 4 << "100";
    }
    void gameWithoutClicks() {
        QFETCH(qint32, misses);
        TFStatistic w;
        w.makeInsides();  // what it shows, as once shown
        // A game with figures goes first, so the zeros below prove that the old values are
        // overwritten and not just that the controls started empty.
        w.showFigures(evaluation::evaluateFigures(exampleGame()));
        w.showFigures(evaluation::evaluateFigures(finishedGame(500'000, {}, {}, 288, misses)));
        QCOMPARE(w.EditIn->text(), QStringLiteral("0"));
        // With no click at all there is nothing to divide by, yet the rest is 100, the same as for
        // four misses and no capture.
        QTEST(w.EditOut->text(), "accuracyRest");
        QCOMPARE(w.ProgressBarOut->value(), 100);
        QCOMPARE(w.Editcaptured->text(), QStringLiteral("0"));
        QCOMPARE(w.EditNONcaptured->text(), QStringLiteral("100"));
        QCOMPARE(w.Editreaction->text(), QStringLiteral("0"));
        QCOMPARE(w.EditreactionA->text(), QStringLiteral("0"));
        QCOMPARE(w.STTPoint->text(), QStringLiteral("0"));
        QCOMPARE(w.EditeactionDynamic->text(), QStringLiteral("0"));
        QCOMPARE(w.EditCaptureDynamic->text(), QStringLiteral("0"));
        QCOMPARE(w.EditAccureDynamic->text(), QStringLiteral("0"));
        const TFStatistic::Charts& c = w.charts();
        // Without reactions the series keeps a single point, 50 at x = 0, and the axes must still
        // hold it.
        checkSeries(c.Series4, {0xFF0000, {50}});
        QCOMPARE(c.Series5->count(), 0);
        checkSeries(c.Series1, {0xFF0000, {0}});
        QCOMPARE(c.Series9Bars->count(), 0);
        // The caption is written even when no click time follows it.
        QCOMPARE(lines(w.Memo1).last(), QStringLiteral("Время кликов:"));
    }
};

// The class is declared in a source file, so moc puts its meta-object code into the .moc file
// included below. Without that include the slots could not be found and the class would not link.
ZINKAT_TEST(StatisticWindowTest)
#include "StatisticWindowTest.moc"
