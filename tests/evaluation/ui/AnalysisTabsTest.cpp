/*
 * Checks that the statistics window shows the analysis of a game on its tabs for waves, reactions
 * and the map, and that its charts and map can be saved as pictures. One game is played and
 * analysed before the first test, and the tests read it without changing it, making their own
 * window or map view. Data goes in through ShowGameAnalysis and, for the other charts,
 * showFigures; the tests then reach the widgets through built() and charts(). Expected texts and
 * values are mostly derived from the same analysis, so the checks concern the display and not the
 * arithmetic.
 */
#include <QBarSeries>
#include <QChartView>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <set>

#include "evaluation/GameAnalysis.h"
#include "evaluation/GameFigures.h"
#include "evaluation/ui/FieldMapView.h"
#include "evaluation/ui/ReactionsTab.h"
#include "evaluation/ui/UStatistic.h"
#include "evaluation/ui/WavesTab.h"
#include "platform/ErrorBox.h"
#include "platform/ui/FigureTable.h"
#include "platform/ui/SaveFileDialog.h"
#include "support/Files.h"
#include "support/PlayedGame.h"
#include "support/TestRegistry.h"

namespace {

// Copies the bars into a list, so that one comparison covers both their number and their values.
QList<qreal> barValues(const QBarSet* set) {
    QList<qreal> values;
    for (int i = 0; i < set->count(); ++i) values.append(set->at(i));
    return values;
}

// The texts of one row of the wave table, as the row of the analysis should read.
QStringList rowTexts(const evaluation::WaveRow& w) {
    // Wave 0 marks the row of the whole game. A row without captures shows a dash, since a median
    // of 0 would read like a real reaction.
    return {w.wave == 0 ? QStringLiteral("все") : QString::number(w.wave),
            QString::number(w.appearances),
            QString::number(w.captures),
            QString::number(w.misses),
            QString::number(w.captureShare, 'f', 1),
            w.captures > 0 ? QString::number(w.medianReactionMs) : QStringLiteral("-")};
}

QStringList shownRow(const QTableWidget* table, int row) {
    QStringList texts;
    for (int c = 0; c < table->columnCount(); ++c) texts << platform::figureAt(table, row, c);
    return texts;
}

// A mark is a vertical line from the axis up to a height that depends on the chart, so the height
// is only required to be positive. A failed check leaves this helper alone; the calling test is
// marked as failed but runs on.
void checkMarker(QLineSeries* line, qint32 ms, const QString& name) {
    QCOMPARE(line->count(), 2);
    QCOMPARE(line->at(0), QPointF(ms, 0));
    QCOMPARE(line->at(1).x(), qreal(ms));
    QVERIFY(line->at(1).y() > 0);
    QCOMPARE(line->name(), name);
}

// The widgets a player can save as pictures: every chart of the window and the map.
QList<QWidget*> pictures(TFStatistic& w) {
    // findChildren sees only charts that already exist, so tabs that are filled on first use must
    // be built before this call.
    QList<QWidget*> all;
    for (QChartView* view : w.findChildren<QChartView*>()) all << view;
    all << w.TabMap;
    return all;
}

// The sheet of the window that holds the widget.
QWidget* sheetOf(TFStatistic& w, QWidget* widget) {
    // isAncestorOf is false for the widget itself, hence the separate comparison for a widget that
    // is a sheet of its own.
    for (int i = 0; i < w.PageControl1->count(); ++i)
        if (w.PageControl1->widget(i) == widget || w.PageControl1->widget(i)->isAncestorOf(widget))
            return w.PageControl1->widget(i);
    return nullptr;
}

// Samples every third pixel both ways, enough to tell a drawn picture from a blank one. An image
// that could not be loaded has no pixels and gives 0.
int colours(const QImage& image) {
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) seen.insert(image.pixel(x, y));
    return int(seen.size());
}

}  // namespace

// The tabs "Waves", "Reactions" and "Map" after a game played on virtual time.
class AnalysisTabsTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this once before the other tests. If a check fails here the others are not
    // run, so they can rely on a game with plenty of captures and misses.
    void initTestCase() {
        played_ = playGame();
        analysis_ = evaluation::analyseGame(played_.events);
        QVERIFY(analysis_.whole.captures > 100);
        QVERIFY(analysis_.whole.misses > 10);
    }

    // The insides of the tabs Waves and Reactions are made the first time the tab is shown,
    // showing the game shown before.
    void analysisTabsAreMadeWhenFirstShown() {
        TFStatistic w;
        // The analysis arrives while the tabs are still empty, so the window must keep it until
        // they are built.
        w.ShowGameAnalysis(played_.events, analysis_);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QVERIFY(!w.TabWaves->findChild<QTableWidget*>());
        QVERIFY(!w.TabReactions->findChild<QChartView*>());
        w.PageControl1->setCurrentWidget(w.TabWaves);
        auto* table = w.TabWaves->findChild<QTableWidget*>(QStringLiteral("WaveTable"));
        QVERIFY(table);
        QVERIFY(table->isVisible());
        // Rows 0 to 7 are the waves; row 8 is the whole game.
        QCOMPARE(shownRow(table, 8), rowTexts(analysis_.whole));
        // Opening one tab must not build the other.
        QVERIFY(!w.TabReactions->findChild<QChartView*>());
        w.PageControl1->setCurrentWidget(w.TabReactions);
        auto* chart = w.TabReactions->findChild<QChartView*>(QStringLiteral("ReactionChart"));
        QVERIFY(chart);
        QVERIFY(chart->isVisible());
        // built() must return the chart made when the tab was shown and not make a second one.
        QCOMPARE(w.TabReactions->built().ReactionChart, chart);
        QCOMPARE(w.TabReactions->built().HistogramBars->count(),
                 qsizetype(analysis_.reactions.bins.size()));
    }

    void wavesShowEveryWave() {
        TFStatistic w;
        w.ShowGameAnalysis(played_.events, analysis_);
        // built() fills the tab even though this window is never shown.
        const WavesTab::Insides& t = w.TabWaves->built();
        QCOMPARE(t.WaveTable->rowCount(), 9);
        QList<qreal> shares;
        QList<QPointF> medians;
        for (int i = 0; i < evaluation::kWaveCount; ++i) {
            const evaluation::WaveRow& row = analysis_.waves[size_t(i)];
            QCOMPARE(shownRow(t.WaveTable, i), rowTexts(row));
            shares << row.captureShare;
            // The horizontal position is the row index, so wave 1 stands at 0 like the first bar.
            // A wave without captures gets no point, as a 0 would drag the line down.
            if (row.captures > 0) medians << QPointF(i, row.medianReactionMs);
        }
        QCOMPARE(shownRow(t.WaveTable, 8), rowTexts(analysis_.whole));
        QCOMPARE(barValues(t.CaptureShareBars), shares);
        QCOMPARE(t.MedianLine->points(), medians);
        // Every median stands inside the axis of the line.
        QValueAxis* axis = nullptr;
        // The line has a horizontal and a vertical axis attached; their orientation tells them
        // apart.
        for (QAbstractAxis* a : t.MedianLine->attachedAxes())
            if (a->orientation() == Qt::Vertical) axis = qobject_cast<QValueAxis*>(a);
        QVERIFY(axis);
        for (const QPointF& p : medians) QVERIFY(axis->min() <= p.y() && p.y() <= axis->max());
    }

    void reactionsShowTheSpread() {
        TFStatistic w;
        w.ShowGameAnalysis(played_.events, analysis_);
        const ReactionsTab::Insides& t = w.TabReactions->built();
        const evaluation::ReactionSpread& s = analysis_.reactions;
        QList<qreal> bins;
        for (qint32 n : s.bins) bins << n;
        QCOMPARE(barValues(t.HistogramBars), bins);
        checkMarker(t.P10Line, s.p10Ms, QStringLiteral("10% %1 мс").arg(s.p10Ms));
        checkMarker(t.MedianLine, s.medianMs, QStringLiteral("медиана %1 мс").arg(s.medianMs));
        checkMarker(t.P90Line, s.p90Ms, QStringLiteral("90% %1 мс").arg(s.p90Ms));
        checkMarker(t.SlowestLine, s.slowestMs,
                    QStringLiteral("медленнейшая %1 мс").arg(s.slowestMs));
        // The axis in milliseconds spans the bars exactly, so the marks stand over their bars.
        QValueAxis* ms = nullptr;
        for (QAbstractAxis* a : t.MedianLine->attachedAxes())
            if (a->orientation() == Qt::Horizontal) ms = qobject_cast<QValueAxis*>(a);
        QVERIFY(ms);
        QCOMPARE(ms->min(), 0.0);
        // Eleven bins of 100 ms, for example, must give an axis from 0 to 1100. An axis with
        // rounded limits would shift the marks against the bars.
        QCOMPARE(ms->max(), qreal(s.bins.size() * size_t(s.binWidthMs)));
        for (const QString& text :
             {QStringLiteral("%1 мс").arg(s.fastestMs), QStringLiteral("%1 мс").arg(s.medianMs),
              QStringLiteral("%1 мс").arg(s.slowestMs), QString::number(s.count)})
            QVERIFY2(t.ReactionFigures->text().contains(text), qPrintable(text));
    }

    void mapHoldsEveryPress() {
        TFStatistic w;
        w.ShowGameAnalysis(played_.events, analysis_);
        const FieldMapView& map = *w.TabMap;
        const auto& captures = played_.events.captures;
        QCOMPARE(map.dots().size(), captures.size());
        // Dot i must belong to capture i, so the order is checked along with the values.
        for (size_t i = 0; i < captures.size(); ++i) {
            QCOMPARE(map.dots()[i].at, captures[i].at);
            QCOMPARE(map.dots()[i].shade,
                     evaluation::reactionShade(captures[i].reactionMs, analysis_.reactions));
        }
        QCOMPARE(map.crosses().size(), played_.events.misses.size());
        for (size_t i = 0; i < map.crosses().size(); ++i)
            QCOMPARE(map.crosses()[i], played_.events.misses[i].at);
        QCOMPARE(map.heat().misses, analysis_.map.misses);
        QCOMPARE(map.heat().slowCaptures, analysis_.map.slowCaptures);
        // Fast green, slow red.
        QCOMPARE(FieldMapView::dotColour(0), QColor(0, 255, 0));
        QCOMPARE(FieldMapView::dotColour(1), QColor(255, 0, 0));
    }

    // The field keeps its shape, as large as the tab lets it, wherever the tab is.
    void mapFitsTheField_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("the tab") << QSize(537, 470);
        QTest::newRow("wide") << QSize(1200, 400);
        QTest::newRow("tall") << QSize(300, 900);
    }
    void mapFitsTheField() {
        QFETCH(QSize, size);
        // The view stands alone and is never shown, so its geometry must follow from its size
        // alone.
        FieldMapView map;
        map.resize(size);
        const QRectF field = map.fieldRect();
        QVERIFY(QRectF(map.rect()).contains(field));
        QVERIFY(qAbs(field.width() / field.height() - 641.0 / 526.0) < 1e-9);
        // Only one side can limit the field. At 1200 by 400 a field 400 high is about 487 wide, so
        // the height has to be used; at 300 by 900 it is the width.
        QVERIFY(field.width() > size.width() * 0.95 || field.height() > size.height() * 0.8);
        QCOMPARE(map.toWidget(QPoint(0, 0)), field.topLeft());
        // (641, 526) lies one step past the last point (640, 525) and so maps to the outer corner
        // of the field.
        QCOMPARE(map.toWidget(QPoint(641, 526)), field.bottomRight());
    }

    // A game without a capture or a miss: zeros, no median, no marks, nothing on the map.
    void gameWithoutPresses() {
        TFStatistic w;
        // The full game goes in first, so that anything left over from it would show up in the
        // checks below.
        w.ShowGameAnalysis(played_.events, analysis_);
        game::GameEvents none;
        // The appearances are kept, so the row of the whole game still shows 288 targets with
        // nothing captured.
        none.appearances = played_.events.appearances;
        const evaluation::GameAnalysis empty = evaluation::analyseGame(none);
        w.ShowGameAnalysis(none, empty);
        QCOMPARE(shownRow(w.TabWaves->built().WaveTable, 8),
                 (QStringList{"все", "288", "0", "0", "0.0", "-"}));
        QVERIFY(w.TabWaves->built().MedianLine->points().isEmpty());
        const ReactionsTab::Insides& reactions = w.TabReactions->built();
        // No bars, and below no points in the marks: a mark at 0 ms would claim a reaction that
        // never happened.
        QCOMPARE(reactions.HistogramBars->count(), 0);
        for (QLineSeries* line :
             {reactions.P10Line, reactions.MedianLine, reactions.P90Line, reactions.SlowestLine})
            QCOMPARE(line->count(), 0);
        QVERIFY(w.TabMap->dots().empty());
        QVERIFY(w.TabMap->crosses().empty());
    }

    // "Save picture..." on every chart and on the map: a PNG at twice the size, not blank.
    void picturesAtTwiceTheirSize() {
        QTemporaryDir dir;
        platform::ErrorRecorder errors;
        TFStatistic w;
        w.showFigures(evaluation::evaluateFigures(played_.state));
        w.ShowGameAnalysis(played_.events, analysis_);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        // These three calls make the charts that are otherwise created late; without them
        // pictures() would miss some.
        w.charts();
        w.TabWaves->built();
        w.TabReactions->built();
        const QList<QWidget*> all = pictures(w);
        // Seven charts from charts(), two from the tabs Waves and Reactions, and the map. A new
        // chart has to be added to this count.
        QCOMPARE(all.size(), 7 + 2 + 1);
        for (QWidget* widget : all) {
            const QString name = widget->objectName();
            // The sheet must be the current one and its events processed before the size is read,
            // so that the layout has given the widget its final size.
            w.PageControl1->setCurrentWidget(sheetOf(w, widget));
            QApplication::processEvents();
            QCOMPARE(widget->contextMenuPolicy(), Qt::ActionsContextMenu);
            auto* save = widget->findChild<QAction*>(QStringLiteral("SavePicture"));
            QVERIFY2(save, qPrintable(name));
            QCOMPARE(save->text(), QStringLiteral("Сохранить картинку..."));
            // With this menu policy Qt builds the menu from actions(). Being a child of the widget
            // is not enough for the action to appear there.
            QVERIFY(widget->actions().contains(save));
            // The object name becomes the file name, so two widgets with the same name would
            // overwrite each other's picture and the file count at the end would fall short.
            const QString path = dir.filePath(name + QStringLiteral(".png"));
            // Has to exist before the action is triggered, as it supplies the path to the save
            // dialog and records what the dialog was given.
            platform::SaveFileAnswer answer(path);
            save->trigger();
            QCOMPARE(answer.captions(), QStringList{QStringLiteral("Сохранить картинку")});
            QVERIFY(answer.suggestedPaths().first().endsWith(QStringLiteral(".png")));
            const QImage picture(path);
            QVERIFY2(!picture.isNull(), qPrintable(name));
            // A widget of 537 by 470 must give a picture of 1074 by 940 pixels.
            QCOMPARE(picture.size(), widget->size() * 2);
            QVERIFY2(colours(picture) > 1, qPrintable(name));
        }
        QCOMPARE(errors.messages(), QStringList());
        // Only the pictures: no temporary file is left beside them.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), all.size());
    }

    // The chart that zooms in by a dragged rectangle zooms out from its menu.
    void zoomedChartZoomsOutFromItsMenu() {
        TFStatistic w;
        w.showFigures(evaluation::evaluateFigures(played_.state));
        w.show();
        w.PageControl1->setCurrentWidget(w.TabSheet2);
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QChartView* zooming = w.charts().Chart1;
        const QList<QAction*> menu = zooming->actions();
        QCOMPARE(menu.size(), 2);
        QCOMPARE(menu[0]->text(), QStringLiteral("Вернуть масштаб"));
        QCOMPARE(menu[1]->objectName(), QStringLiteral("SavePicture"));
        // Zooms by code in place of a dragged rectangle. The check after it matters: without a
        // zoom in place, the last check would pass even if the menu did nothing.
        zooming->chart()->zoomIn(QRectF(50, 20, 100, 60));
        QVERIFY(zooming->chart()->isZoomed());
        menu[0]->trigger();
        QVERIFY(!zooming->chart()->isZoomed());
        // Charts that do not zoom have the picture alone.
        QCOMPARE(w.charts().Chart2->actions().size(), 1);
    }

    // A folder that cannot hold the file: one message naming it, nothing left behind; a
    // cancelled dialog writes nothing.
    void pictureThatCannotBeSaved() {
        QTemporaryDir dir;
        // A path below a plain file can never be created, whatever rights the user has, so the
        // failure does not depend on folder permissions.
        const QString notAFolder = dir.filePath(QStringLiteral("notes.txt"));
        putFile(notAFolder, "kept");
        platform::ErrorRecorder errors;
        TFStatistic w;
        w.ShowGameAnalysis(played_.events, analysis_);
        auto* save = w.TabReactions->built().ReactionChart->findChild<QAction*>("SavePicture");
        QVERIFY(save);
        const QString path = notAFolder + QStringLiteral("/Spread.png");
        {
            // The braces end this answer before the next one is made for the cancelled dialog.
            platform::SaveFileAnswer answer(path);
            save->trigger();
        }
        QCOMPARE(errors.messages(), QStringList{QStringLiteral("Cannot create file ") + path});
        QCOMPARE(contentOf(notAFolder), QByteArray("kept"));
        // Hidden files are listed too, so a temporary file with a hidden name would also be
        // noticed.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("notes.txt")});
        // Drops the expected message, so that the check after the cancelled dialog sees new ones
        // only.
        errors.clear();
        {
            platform::SaveFileAnswer cancel{QString()};
            save->trigger();
            // One caption proves that the dialog did open, so the missing file is due to the
            // cancelling.
            QCOMPARE(cancel.captions().size(), 1);
        }
        QCOMPARE(errors.messages(), QStringList());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    }

private:
    // Set once in initTestCase and only read afterwards. analysis_ is computed from the events of
    // played_, so the two must be replaced together.
    PlayedGame played_;
    evaluation::GameAnalysis analysis_;
};

ZINKAT_TEST(AnalysisTabsTest)
#include "AnalysisTabsTest.moc"
