/*
 * These tests build game summaries by hand, or read them from a history file, and check how
 * groupSessions cuts them into sessions. What it returns then goes on to sessionTrend, for the
 * change per session, and to lastSessionEnds, for the first and last game of the newest session.
 * sessionGames supplies the summaries when they come from record lines, with detailed games put in
 * place of their lines. RecordDateReader is checked by itself with the texts such lines may hold.
 */
#include <QLocale>
#include <QTest>

#include "WorkingDir.h"
#include "accounts/HistoryFile.h"
#include "accounts/RecordDate.h"
#include "accounts/Sessions.h"
#include "support/TestRegistry.h"

using namespace accounts;

namespace {

// A game that begins some minutes after a moment and lasts three minutes.
GameSummary played(qint64 startMinute, qint32 totalPoint, qint32 medianReactionMs,
                   qint32 captures = 200) {
    GameSummary g;
    // Minutes count from 08:00 on 14 March 2026, so played(12, ...) runs from 08:12 to 08:15. Only
    // field 4 is given a value, the one totalPoint() returns.
    g.startWallMs = wallMsecsOf(QDateTime(QDate(2026, 3, 14), QTime(8, 0))) + 60'000 * startMinute;
    g.endWallMs = g.startWallMs + 180'000;
    g.fields[4] = totalPoint;
    g.medianReactionMs = medianReactionMs;
    g.captures = captures;
    return g;
}

}  // namespace

class SessionsTest : public QObject {
    Q_OBJECT

private slots:
    // More than an hour from the end of one game to the start of the next opens a session.
    void gapsBetweenGames_data() {
        QTest::addColumn<qint64>("gapMsecs");
        QTest::addColumn<int>("sessions");
        QTest::newRow("a minute") << qint64(60'000) << 1;
        QTest::newRow("exactly an hour") << qint64(3'600'000) << 1;
        QTest::newRow("an hour and a millisecond") << qint64(3'600'001) << 2;
        QTest::newRow("a day") << qint64(86'400'000) << 2;
    }
    void gapsBetweenGames() {
        QFETCH(qint64, gapMsecs);
        QFETCH(int, sessions);
        GameSummary first = played(0, 100, 500);
        GameSummary second = first;
        // The gap runs from the first game's end, not its start. At 3'600'000 ms the games still
        // share a session, and one millisecond more parts them.
        second.startWallMs = first.endWallMs + gapMsecs;
        second.endWallMs = second.startWallMs + 180'000;
        QCOMPARE(int(groupSessions({first, second}).size()), sessions);
    }

    void sessionsOfAnAccount() {
        // Three sessions: a morning of four games, one game at noon, an evening of three.
        const std::vector<GameSummary> games{
            played(0, 100, 620),   played(4, 120, 600),    played(8, 90, 640),
            played(12, 130, 580),  played(240, 150, 0, 0),  // no capture: its reaction is left out
            played(600, 160, 560), played(604, 140, 540),  played(608, 170, 520)};
        const std::vector<Session> s = groupSessions(games);
        QCOMPARE(int(s.size()), 3);
        // first and last are positions in the list of games, both inclusive: the morning holds
        // games 0 to 3.
        QCOMPARE(std::pair(s[0].first, s[0].last), std::pair(qsizetype(0), qsizetype(3)));
        QCOMPARE(s[0].games, 4);
        QCOMPARE(s[0].start, QDateTime(QDate(2026, 3, 14), QTime(8, 0)));
        QCOMPARE(s[0].end, QDateTime(QDate(2026, 3, 14), QTime(8, 15)));
        QCOMPARE(s[0].medianTotalPoint, 100);  // of 90, 100, 120, 130: the lower middle
        // Sorted, the reactions are 580, 600, 620 and 640, so the lower middle is 600.
        QCOMPARE(s[0].medianReactionMs, 600);
        QCOMPARE(s[0].totalPointChange, 0);
        QCOMPARE(s[1].games, 1);
        QCOMPARE(s[1].medianTotalPoint, 150);
        // The only game at noon has no captures, so 0 here means that no reaction is known, not a
        // very fast one.
        QCOMPARE(s[1].medianReactionMs, 0);
        QCOMPARE(s[2].medianTotalPoint, 160);
        QCOMPARE(s[2].medianReactionMs, 540);
        // The change is taken between the medians of neighbouring sessions: 160 - 150 = 10.
        QCOMPARE(s[2].totalPointChange, 10);
        QCOMPARE(s[2].reactionChangeMs, 0);  // the session before has no reaction
        QCOMPARE(s[1].gamesWithCaptures, 0);
        QCOMPARE(s[1].totalPointChange, 50);

        const SessionTrend trend = sessionTrend(s);
        QCOMPARE(trend.totalPointPerSession, 30.0);   // 100, 150, 160
        // Session 1 has no reaction and is left out, yet sessions 0 and 2 stay two steps apart:
        // (540 - 600) / 2 = -30, not -60.
        QCOMPARE(trend.reactionMsPerSession, -30.0);  // 600 and 540, sessions 0 and 2

        const auto ends = lastSessionEnds(games, s);
        QVERIFY(ends.has_value());
        QCOMPARE(ends->first.totalPoint(), 160);
        QCOMPARE(ends->last.totalPoint(), 170);
    }

    // A history without details, as every account from before them: its games are grouped by
    // their record lines' dates and times, their reactions unknown.
    void sessionsOfAHistoryWithoutDetails() {
        // This must come before the copy: its constructor switches to the temporary directory and
        // makes the folder "log" that the relative target needs.
        WorkingDir wd;
        QFile::copy(QFINDTESTDATA("fixtures/Ivan.log"), QStringLiteral("log/Ivan.log"));
        HistoryList history;
        QCOMPARE(LoadHistory(history, QStringLiteral("Ivan")), LoadOutcome::Passed);
        const std::vector<GameSummary> games = sessionGames(history, {});
        QCOMPARE(games.size(), size_t(5));
        QVERIFY(!games[0].detailed);
        QCOMPARE(games[2].end(), QDateTime(QDate(2026, 3, 15), QTime(19, 21, 2)));
        // The records begin with one that is no game, so game 4 is record 5.
        QCOMPARE(games[4].totalPoint(), history.records()[5].field[4]);
        const std::vector<Session> sessions = groupSessions(games);
        QCOMPARE(sessions.size(), size_t(3));
        QCOMPARE(sessions[0].games, 2);
        QCOMPARE(sessions[1].games, 1);
        QCOMPARE(sessions[2].games, 2);
        QCOMPARE(sessions[2].gamesWithCaptures, 0);

        // A game with details stands in for its record line.
        GameSummary detailed = games[1];
        // The copy keeps the times of games[1], which tie it to the second record line, so the
        // list stays at five games instead of growing to six.
        detailed.detailed = true;
        detailed.captures = 150;
        detailed.medianReactionMs = 420;
        const std::vector<GameSummary> mixed = sessionGames(history, {detailed});
        QCOMPARE(mixed.size(), size_t(5));
        QVERIFY(mixed[1].detailed && !mixed[0].detailed && !mixed[2].detailed);
        // The other game of this session has no known reaction, so the median is taken over the
        // one value 420.
        QCOMPARE(groupSessions(mixed)[0].medianReactionMs, 420);
    }

    // The dates and times record lines may hold, written on systems of other languages.
    void recordLineDates_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QDateTime>("read");
        const QDateTime at(QDate(2026, 3, 14), QTime(14, 3, 11));
        QTest::newRow("Russian") << "14.03.2026"
                                 << "14:03:11" << at;
        QTest::newRow("C") << "14 Mar 2026"
                           << "14:03:11" << at;
        QTest::newRow("this system")
            << QLocale::system().toString(at.date(), QLocale::ShortFormat)
            << QLocale::system().toString(at.time(), QStringLiteral("HH:mm:ss")) << at;
        QTest::newRow("twelve hours") << "14.03.2026"
                                      << "2:03:11 PM" << at;
        QTest::newRow("midnight in twelve hours")
            << "14.03.2026"
            << "12:00:05 AM" << QDateTime(QDate(2026, 3, 14), QTime(0, 0, 5));
        QTest::newRow("no date") << "14/77/2026"
                                 << "14:03:11" << QDateTime();
        QTest::newRow("no time") << "14.03.2026"
                                 << "25:03:11" << QDateTime();
        QTest::newRow("a word") << "14.03.2026"
                                << "noon" << QDateTime();
    }
    void recordLineDates() {
        QFETCH(QString, date);
        QFETCH(QString, time);
        QFETCH(QDateTime, read);
        RecordDateReader reader;
        // A text that cannot be read gives no value. value_or turns that into the invalid
        // QDateTime that the last three rows expect.
        QCOMPARE(reader.read(date, time).value_or(QDateTime()), read);
        QCOMPARE(reader.read(date, time).value_or(QDateTime()), read);  // once more, from memory
    }

    void noGamesNoSessions() {
        QVERIFY(groupSessions({}).empty());
        QVERIFY(!lastSessionEnds({}, {}).has_value());
        QCOMPARE(sessionTrend({}).totalPointPerSession, 0.0);
        const std::vector<GameSummary> one{played(0, 80, 700)};
        const auto s = groupSessions(one);
        // A trend needs at least two sessions, and a single one gives 0.0.
        QCOMPARE(sessionTrend(s).totalPointPerSession, 0.0);
        QCOMPARE(lastSessionEnds(one, s)->first.startWallMs,
                 lastSessionEnds(one, s)->last.startWallMs);
    }
};

ZINKAT_TEST(SessionsTest)
#include "SessionsTest.moc"
