/*
 * Exports an account's history and games, and saves chart pictures, by using the browser window's
 * own buttons and actions. A SaveFileAnswer made beforehand stands in for the save dialog and
 * records its captions and suggested paths. The tests then compare what is on disk, in the log and
 * in the error box. Each test builds its own fixture, so no account or file carries over to the
 * next.
 */
#include <QChartView>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <set>

#include "BrowserFixture.h"
#include "accounts/Export.h"
#include "accounts/ui/SessionsTab.h"
#include "platform/ui/SaveFileDialog.h"
#include "support/Files.h"
#include "support/PlayedGame.h"
#include "support/TestRegistry.h"

namespace {

// Ann, current, with two games that have their details.
void twoGames(BrowserFixture& f) {
    // Ann has to be added and selected before the games are appended, so that they go to her
    // account.
    f.create();
    f.add(QStringLiteral("Ann"));
    f.select(QStringLiteral("Ann"));
    const PlayedGame played = playGame();
    // The two records differ only in field 4, 150 and then 170, and share the same events.
    for (qint32 point : {150, 170})
        f.window->AppendGameRecord(figuresRecording({70, 60, 50, 40, point, 1, 2, 3}),
                                   played.events);
}

// Hidden files are listed too, so a leftover whose name begins with a dot would also fail the
// comparisons.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden);
}

}  // namespace

class BrowserExportTest : public QObject {
    Q_OBJECT

private slots:
    void exportThroughTheDialog_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("history as CSV") << "LabelExportHistory"
                                        << "Ann.csv";
        QTest::newRow("games as JSON") << "LabelExportDetails"
                                       << "Ann.games.json";
    }
    void exportThroughTheDialog() {
        QFETCH(QString, button);
        QFETCH(QString, suggested);
        QTemporaryDir out;
        BrowserFixture f;
        twoGames(f);
        // The name has no extension, and the folder must later hold exactly "saved": the chosen
        // path is used as it stands.
        const QString path = out.filePath(QStringLiteral("saved"));
        // Must exist before the press, because the press is what opens the dialog.
        platform::SaveFileAnswer answer(path);
        f.press(f.window->findChild<QWidget*>(button));
        QCOMPARE(answer.captions().size(), 1);
        QCOMPARE(QFileInfo(answer.suggestedPaths().first()).fileName(), suggested);
        const QByteArray expected =
            button == QStringLiteral("LabelExportHistory")
                ? accounts::historyCsv(f.window->historyList())
                : accounts::detailsJson("Ann", f.window->details().size(),
                                        [&](qsizetype i) { return f.window->detailedGame(i); });
        // The expected bytes come from the export functions themselves, so this check keeps two
        // empty results from passing as equal.
        QVERIFY(expected.count('\n') >= 3);  // a header and both games
        QCOMPARE(contentOf(path), expected);
        QCOMPARE(filesIn(out.path()), QStringList{QStringLiteral("saved")});
        QVERIFY(f.log().last().contains(QStringLiteral(" сохранен")));
        QVERIFY(f.log().last().endsWith(QStringLiteral(" в ") + path));
        QCOMPARE(f.errors.messages(), QStringList());
    }

    // The buttons act on the current account: without one they are off.
    void exportNeedsAnAccount() {
        BrowserFixture f;
        f.create();
        auto* history = f.window->LabelExportHistory;
        auto* details = f.window->LabelExportDetails;
        QVERIFY(!history->isEnabled() && !details->isEnabled());
        f.add(QStringLiteral("Ann"));
        f.select(QStringLiteral("Ann"));
        QVERIFY(history->isEnabled() && details->isEnabled());
        // Removing the current account must turn the buttons off again, not only its absence at
        // the start.
        f.remove(QStringLiteral("Ann"));
        QVERIFY(!history->isEnabled() && !details->isEnabled());
    }

    // A folder that cannot hold the file: one message naming it, nothing written anywhere, the
    // account as it was. A cancelled dialog writes nothing either.
    void exportThatCannotBeWritten_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("history as CSV") << "LabelExportHistory";
        QTest::newRow("games as JSON") << "LabelExportDetails";
    }
    void exportThatCannotBeWritten() {
        QFETCH(QString, button);
        QTemporaryDir out;
        // A plain file is used as the parent folder, so creating the export fails whatever rights
        // the user running the test has.
        const QString notAFolder = out.filePath(QStringLiteral("notes.txt"));
        putFile(notAFolder, "kept");
        BrowserFixture f;
        twoGames(f);
        // Taken after the games are played, so any difference later comes from the export alone.
        const QStringList log = f.log();
        const QString path = notAFolder + QStringLiteral("/Ann.csv");
        {
            platform::SaveFileAnswer answer(path);
            f.press(f.window->findChild<QWidget*>(button));
        }
        QCOMPARE(f.errors.messages(), QStringList{QStringLiteral("Cannot create file ") + path});
        QCOMPARE(contentOf(notAFolder), QByteArray("kept"));
        QCOMPARE(filesIn(out.path()), QStringList{QStringLiteral("notes.txt")});
        QCOMPARE(f.log(), log);
        // One line more than the two games played.
        QCOMPARE(f.window->historyList().size(), 3);
        // Cleared so that the check after the cancelled dialog sees only messages of that second
        // press.
        f.errors.clear();
        {
            // Braces are needed: with parentheses around QString() this would declare a function.
            platform::SaveFileAnswer cancel{QString()};
            f.press(f.window->findChild<QWidget*>(button));
            // Shows that the dialog did open, so the unchanged folder is due to the cancel and not
            // to a dead button.
            QCOMPARE(cancel.captions().size(), 1);
        }
        QCOMPARE(f.errors.messages(), QStringList());
        QCOMPARE(filesIn(out.path()), QStringList{QStringLiteral("notes.txt")});
        QCOMPARE(f.log(), log);
    }

    // Every chart of the browser saves its picture at twice its size.
    void chartsSavePictures() {
        QTemporaryDir out;
        BrowserFixture f;
        twoGames(f);
        f.select(QStringLiteral("Ann"));
        // Each tab as a player opens it: a tab makes its charts when it is first chosen.
        for (int i = 0; i < f.window->PG->count(); ++i) f.window->PG->setCurrentIndex(i);
        const QList<QChartView*> views = f.window->findChildren<QChartView*>();
        QCOMPARE(views.size(), 7 + 2);  // and those of the sessions and the records
        for (QChartView* view : views)
            QVERIFY2(view->findChild<QAction*>(QStringLiteral("SavePicture")),
                     qPrintable(view->objectName()));
        for (QChartView* view : {f.window->Chart(6), f.window->sessionsTab()->SessionChart}) {
            // The page must be the current one for its chart to be laid out; this relies on the
            // chart's parent being the tab page itself.
            f.window->PG->setCurrentWidget(view->parentWidget());
            // Lets pending layout and resize events run, so that the view has its final size when
            // the picture is taken.
            QApplication::processEvents();
            const QString path = out.filePath(view->objectName() + QStringLiteral(".png"));
            platform::SaveFileAnswer answer(path);
            view->findChild<QAction*>(QStringLiteral("SavePicture"))->trigger();
            const QImage picture(path);
            // A view of 400 by 300 must give 800 by 600; a file that is missing or unreadable
            // loads as a null image of size 0 by 0 and fails here.
            QCOMPARE(picture.size(), view->size() * 2);
            // One pixel in sixteen is sampled, every fourth in each direction; a single colour
            // would mean a blank picture.
            std::set<QRgb> colours;
            for (int y = 0; y < picture.height(); y += 4)
                for (int x = 0; x < picture.width(); x += 4) colours.insert(picture.pixel(x, y));
            QVERIFY(colours.size() > 1);
        }
        QCOMPARE(f.errors.messages(), QStringList());
    }
};

ZINKAT_TEST(BrowserExportTest)
#include "BrowserExportTest.moc"
