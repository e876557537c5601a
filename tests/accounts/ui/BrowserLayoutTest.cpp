/*
 * Pins how the browser window looks once built: sizes and positions, captions, fonts, tab order,
 * and the set-up of its charts and line series. Each test makes its own BrowserFixture and calls
 * create() before it reads f.window, so no test relies on a window another one left. Two tests are
 * table-driven: QtTest runs charts() and series() once per row added by charts_data() and
 * series_data(), and they fetch the values by column name. The comparisons are exact, so an
 * intended change of layout or wording has to be made here too.
 */
#include <QTest>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <QtCharts/QValueAxis>

#include "BrowserFixture.h"
#include "support/TestRegistry.h"

namespace {
// Reads the title of the first vertical axis. first() needs a non-empty list, so a chart must
// already have its axes when it is passed here or to bottomCaption().
QString leftCaption(QChart* chart) {
    return chart->axes(Qt::Vertical).first()->titleText();
}
QString bottomCaption(QChart* chart) {
    return chart->axes(Qt::Horizontal).first()->titleText();
}
}  // namespace

class BrowserLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void windowAndTabs() {
        BrowserFixture f;
        f.create();
        TFBrowserAnalize& w = *f.window;
        QCOMPARE(w.windowTitle(), QStringLiteral("Browser of analyse"));
        QCOMPARE(QSize(w.outerWidth(), w.outerHeight()), QSize(696, 480));
        QCOMPARE(w.PG->geometry(), QRect(0, 48, 688, 398));
        QStringList tabs;
        for (int i = 0; i < w.PG->count(); ++i) tabs << w.PG->tabText(i);
        // The order matters beyond this test: the tab column of charts_data() is an index into
        // this list, so 2 there means "APS Per AllTime" and 7 means "Dynamic".
        QCOMPARE(tabs, (QStringList{"ProFile", "Data", "APS Per AllTime", "Accurace", "Capture",
                                    "Reaction", "Total", "Dynamic", "Сеансы", "Рекорды", "Help"}));
        QCOMPARE(w.PG->currentIndex(), 0);
        // The first letter of this caption is a Cyrillic с; a Latin c looks the same but fails the
        // comparison.
        QCOMPARE(w.Label1->text(), QStringLiteral("сurrent account"));
        QCOMPARE(w.EditCurName->geometry(), QRect(24, 16, 225, 21));
        QVERIFY(w.EditCurName->isReadOnly());
        // isHidden() is true for a widget that was itself hidden; !isVisible() would also pass for
        // a child whose window is merely not on screen.
        QVERIFY(w.EditCurNameShadow->isHidden());
        QCOMPARE(w.EditCurNameShadow->geometry(), QRect(256, 16, 121, 21));
        QCOMPARE(w.Image2->geometry().top(), 4);
        // QRect::right() is left + width - 1, so this holds when the image ends flush with the
        // window: in a window 688 wide the last column is 687.
        QCOMPARE(w.Image3->geometry().right(), w.width() - 1);
    }

    void profileTab() {
        BrowserFixture f;
        f.create();
        TFBrowserAnalize& w = *f.window;
        QCOMPARE(w.Label6->text(), QStringLiteral("Profile manager"));
        QCOMPARE(w.Label6->pos(), QPoint(192, 16));
        QVERIFY(w.Label6->font().italic());
        QCOMPARE(w.LBprofile->geometry(), QRect(16, 40, 225, 297));
        QCOMPARE(w.EditNewName->geometry(), QRect(16, 344, 225, 21));
        QCOMPARE(w.Image1->geometry(), QRect(256, 40, 105, 161));
        QCOMPARE(w.Label3->text(), QStringLiteral("status:"));
        QCOMPARE(w.Label3->pos(), QPoint(272, 216));
        QCOMPARE(w.Label2->geometry(), QRect(254, 232, 107, 20));
        QCOMPARE(w.Label2->font().pixelSize(), 16);
        QVERIFY(w.Label2->font().bold());
        QCOMPARE(w.Label2->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(w.MemoHistory->geometry(), QRect(376, 40, 297, 329));
        QVERIFY(w.MemoHistory->isReadOnly());
        QCOMPARE(w.MemoHistory->toPlainText(), QStringLiteral("History:"));
        QVERIFY(w.MemoNewAcc->isHidden());

        const QString selectHint = QStringLiteral("Select account from left list and push this");
        const struct {
            QLabel* label;
            QString text;
            QPoint at;
            QString hint;
        } buttons[] = {
            {w.LabelSelect, "[ select ]", {248, 296}, selectHint},
            {w.LabelDelete, "[ delete ]", {248, 320}, selectHint},
            {w.LabelAdd,
             "[ add ]",
             {264, 344},
             QStringLiteral("Write some new account at left-bottom  field and push this")},
        };
        for (const auto& b : buttons) {
            QCOMPARE(b.label->text(), b.text);
            QCOMPARE(b.label->pos(), b.at);
            QCOMPARE(b.label->toolTip(), b.hint);
            QCOMPARE(b.label->cursor().shape(), Qt::PointingHandCursor);
            QVERIFY(b.label->font().bold() && b.label->font().italic());
        }
    }

    // The button labels take their own presses: a press runs the command once and goes no
    // further.
    void buttonLabelsTakeTheirPresses() {
        BrowserFixture f;
        f.create();
        // Qt hands a mouse press that a widget ignores on to its parent. Counting presses on the
        // label's parent therefore shows whether the label accepted them: 0 means none got
        // through. Returning false lets the events carry on, so the filter only watches.
        struct Counter : QObject {
            int presses = 0;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::MouseButtonPress) ++presses;
                return false;
            }
        } counter;
        f.window->LabelAdd->parentWidget()->installEventFilter(&counter);
        f.add("Bob");
        QCOMPARE(f.status(), QStringLiteral("Add"));
        QCOMPARE(f.window->LBprofile->count(), 1);
        QCOMPARE(counter.presses, 0);
        // With no name to add, the double click must leave Bob as the single entry.
        QTest::mouseDClick(f.window->LabelAdd, Qt::LeftButton);  // a name field now empty
        QCOMPARE(f.window->LBprofile->count(), 1);
    }

    void dataTab() {
        BrowserFixture f;
        f.create();
        TFBrowserAnalize& w = *f.window;
        QCOMPARE(w.LB_BrowData->geometry(), QRect(8, 8, 505, 353));
        QVERIFY(w.LB_BrowData->uniformItemSizes());
        // The view works on the window's own history list, not on a copy, so the game played below
        // shows up as a row without the view being refilled.
        QCOMPARE(w.LB_BrowData->model(), &w.historyList());
        f.playGame(10);
        QCOMPARE(w.LB_BrowData->model()->rowCount(), 1);
        QCOMPARE(w.LB_BrowData->model()->index(0, 0).data().toString(), f.data().first());
        QCOMPARE(w.Image4->size(), QSize(160, 353));
    }

    void helpText() {
        BrowserFixture f;
        f.create();
        const QStringList lines = f.window->Memo2->toPlainText().split(u'\n');
        QCOMPARE(lines.size(), 41);
        QCOMPARE(lines[0],
                 QStringLiteral("Перед вами новый модуль программы (появился с версии 1.0 "
                                "PROFESSIONAL)"));
        QCOMPARE(lines[9], QStringLiteral("данных. "));
        QCOMPARE(lines[14], QStringLiteral("*Data - Сюда грузятся все ваши данные и достижения"));
        QCOMPARE(lines[34], QStringLiteral("Важно:"));
        QCOMPARE(lines[38], QStringLiteral("- НЕ редактируйте вручную файл \"profile.ini\";"));
        for (int i : {3, 5, 6, 12, 13, 15, 16, 18, 19, 21, 22, 24, 25, 27, 28, 30, 31, 33, 39, 40})
            QCOMPARE(lines[i], QString());
        QVERIFY(!f.window->Memo2->isReadOnly());
        QCOMPARE(f.window->Memo2->font().pixelSize(), 13);
    }

    // A row gives the chart's number, its three captions, whether the legend shows, and the index
    // of its tab. Charts 4 and 5 both sit on tab 5. The legend is on just for charts 3 and 7, the
    // two that hold several series in series_data().
    void charts_data() {
        QTest::addColumn<int>("chart");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("bottom");
        QTest::addColumn<bool>("legend");
        QTest::addColumn<int>("tab");
        QTest::newRow("Chart3") << 3 << ""
                                << "APS Per All Time"
                                << "TheGames" << true << 2;
        QTest::newRow("Chart1") << 1 << "Accurace"
                                << "Percent (%)"
                                << "" << false << 3;
        QTest::newRow("Chart2") << 2 << "Capture"
                                << "Percent (%)"
                                << "" << false << 4;
        QTest::newRow("Chart4") << 4 << "Reaction"
                                << "Percent (%)"
                                << "" << false << 5;
        QTest::newRow("Chart5") << 5 << "Reaction Absolute"
                                << "Percent (%)"
                                << "" << false << 5;
        QTest::newRow("Chart6") << 6 << "Total Point"
                                << "Points"
                                << "" << false << 6;
        QTest::newRow("Chart7") << 7 << ""
                                << "Points"
                                << "" << true << 7;
    }
    void charts() {
        QFETCH(int, chart);
        QFETCH(QString, title);
        QFETCH(QString, left);
        QFETCH(QString, bottom);
        QFETCH(bool, legend);
        QFETCH(int, tab);
        BrowserFixture f;
        f.create();
        QChartView* view = f.window->Chart(chart);
        QCOMPARE(view->objectName(), QStringLiteral("Chart%1").arg(chart));
        QCOMPARE(f.window->findChild<QChartView*>(view->objectName()), view);
        // isAncestorOf() accepts a view nested at any depth in the page, so a layout or panel in
        // between does not matter.
        QVERIFY(f.window->PG->widget(tab)->isAncestorOf(view));
        QCOMPARE(view->chart()->title(), title);
        QCOMPARE(leftCaption(view->chart()), left);
        QCOMPARE(bottomCaption(view->chart()), bottom);
        // The legend is a graphics item, not a widget: its isVisible() does not depend on the
        // window being on screen.
        QCOMPARE(view->chart()->legend()->isVisible(), legend);
        QCOMPARE(view->chart()->axes(Qt::Vertical).first()->titleBrush().color(),
                 QColor(0x80, 0, 0));
        if (legend) {
            QCOMPARE(view->chart()->legend()->brush().color(), QColor(0xC0, 0xC0, 0xC0));
            QVERIFY(view->chart()->legend()->font().italic());
            QCOMPARE(view->chart()->legend()->font().pixelSize(), 12);
        }
    }

    void series_data() {
        QTest::addColumn<int>("series");
        QTest::addColumn<int>("chart");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QColor>("pointColour");
        // The position in the table is the series' number less one: entry 0 is Series1 on chart 3,
        // entry 10 is Series11 on chart 1, entry 15 is Series16, "Accure", on chart 7. Inserting
        // an entry in the middle renumbers those after it.
        const struct {
            int chart;
            const char* title;
            QRgb point;
        } table[] = {
            {3, "0/sec", 0xFF0000},  {3, "1/sec", 0x008000},    {3, "2/sec", 0xFFFF00},
            {3, "3/sec", 0x0000FF},  {3, "4/sec", 0xFFFFFF},    {3, "5/sec", 0x808080},
            {3, "6/sec", 0x800000},  {3, "7/sec", 0x800080},    {3, "8/sec", 0xA6CAF0},
            {3, "9/sec", 0x000000},  {1, "", 0xFF0000},         {2, "", 0xFF0000},
            {4, "", 0xFF0000},       {5, "", 0xFF0000},         {6, "", 0xFF0000},
            {7, "Accure", 0xFF0000}, {7, "Captured", 0x008000}, {7, "Reaction", 0x0000FF},
        };
        // The bound is written out, so it has to change together with the table: a new entry would
        // go untested, and a removed one would make the loop read past the end.
        for (int i = 0; i < 18; ++i) {
            QTest::addRow("Series%d", i + 1)
                << i + 1 << table[i].chart << QString::fromLatin1(table[i].title)
                << QColor::fromRgb(table[i].point);
        }
    }
    void series() {
        QFETCH(int, series);
        QFETCH(int, chart);
        QFETCH(QString, title);
        QFETCH(QColor, pointColour);
        BrowserFixture f;
        f.create();
        QLineSeries* s = f.window->Series(series);
        QCOMPARE(s->objectName(), QStringLiteral("Series%1").arg(series));
        // A series that was created but never added to a chart has a null chart() and fails here.
        QCOMPARE(s->chart(), f.window->Chart(chart)->chart());
        QCOMPARE(s->name(), title);
        QCOMPARE(s->pen().color(), pointColour);  // the line in the colour of its points
        QVERIFY(!s->pointsVisible());
        QVERIFY(!s->pointLabelsVisible());
    }
};

// The .moc file has to come after the class: it holds the meta-object code that Q_OBJECT calls
// for, and no header declares this class.
ZINKAT_TEST(BrowserLayoutTest)
#include "BrowserLayoutTest.moc"
