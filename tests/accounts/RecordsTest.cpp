/*
 * Tests the records of an account: its bests, its streaks of days, its goal days, the news at the
 * end of a game and the Russian texts that show them. Short game texts are turned into a history
 * and a list of detailed games, sessionGames joins the two, and Records is filled from the result.
 * The same games are also added one at a time and loaded straight from the history, and the three
 * ways must agree. Days are whole numbers, so neighbouring days differ by one, and times are
 * wall-clock milliseconds without a time zone.
 */
#include <QTest>

#include "accounts/HistoryList.h"
#include "accounts/RecordLine.h"
#include "accounts/RecordTexts.h"
#include "accounts/Records.h"
#include "accounts/Sessions.h"
#include "support/TestRegistry.h"

using namespace accounts;

namespace {

// A history written from compact games, one a text: "[D|X] yyyy-MM-dd HH:mm:ss TP ACC CAP [MS]".
// A plain game has only its record line; D also has details (with a median reaction MS) and X
// has details while its record line's date is one no format reads.
struct Fixture {
    HistoryList history;
    std::vector<GameSummary> detailed;
};

// Fills f in place and returns nothing because QVERIFY2 contains a plain return, which a function
// with a result could not use.
void buildFixture(Fixture& f, const QStringList& games) {
    QStringList lines{creationLine(QStringLiteral("Anna"))};
    for (const QString& text : games) {
        QStringList p = text.split(u' ');
        // takeFirst removes the letter, so p[0] is the date and p[1] the time with or without it.
        const QString kind = p.first() == u"D" || p.first() == u"X" ? p.takeFirst() : QString();
        const QDateTime end = QDateTime::fromString(p[0] + u'T' + p[1], Qt::ISODate);
        QVERIFY2(end.isValid(), qPrintable(text));
        std::array<qint32, kFieldCount> fields{};
        // The text gives Total Point, accuracy and captures in that order, while the record keeps
        // them in fields 4, 0 and 1.
        fields[4] = p[2].toInt();
        fields[0] = p[3].toInt();
        fields[1] = p[4].toInt();
        // The question marks keep the width of a date but no format reads them, so the day of an X
        // game can come only from its details.
        const QString date =
            kind == u"X" ? QStringLiteral("??.??.????") : end.date().toString(u"dd.MM.yyyy");
        lines << recordLine(fields, date, end.time().toString(u"HH:mm:ss"));
        if (!kind.isEmpty()) {
            GameSummary g;
            // The line has just been added and row 0 is the creation line, so the first game gets
            // row 1. This number ties the details to their record line.
            g.game = lines.size() - 1;
            // Wall-clock times straight from the texts: no time zone of the test machine counts.
            g.endWallMs = wallMsecsOf(end);
            g.startWallMs = g.endWallMs - 185'000;
            g.fields = fields;
            g.captures = 100;
            // value(5) is an empty text when MS is left out, and that reads as 0.
            g.medianReactionMs = p.value(5).toInt();
            f.detailed.push_back(g);
        }
    }
    f.history.setLines(lines);
}

// Takes dates such as "2026-03-09". Empty dates in the table belong to streaks of 0 days, for
// which this is not called.
Day day(const char* isoDate) {
    return dayOf(QDate::fromString(QString::fromLatin1(isoDate), Qt::ISODate));
}

}  // namespace

class RecordsTest : public QObject {
    Q_OBJECT

private slots:
    // Histories against the bests, the streaks and the goal days they give.
    void histories_data() {
        QTest::addColumn<QStringList>("games");
        QTest::addColumn<QString>("today");
        QTest::addColumn<int>("goal");
        QTest::addColumn<int>("bestTotalPoint");
        QTest::addColumn<int>("bestRow");
        QTest::addColumn<int>("bestAccuracy");
        QTest::addColumn<int>("bestReactionMs");  // 0: none
        QTest::addColumn<int>("streak");
        QTest::addColumn<QString>("streakFrom");
        QTest::addColumn<int>("longest");
        QTest::addColumn<QString>("longestFrom");
        QTest::addColumn<int>("goalDays");

        // 1 to 3 March is the longest streak with three days, 5 and 6 March make two, and 9 March
        // stands alone as the current one. Only 2 March has two games, so the goal of 2 is met
        // once. The best Total Point is 150 in row 2, while the best accuracy, 90, comes from row
        // 3.
        QTest::newRow("days with gaps")
            << QStringList{"2026-03-01 10:00:00 120 80 70", "2026-03-02 10:00:00 150 85 72",
                           "2026-03-02 11:00:00 140 90 71", "2026-03-03 21:00:00 110 70 60",
                           "2026-03-05 09:00:00 130 75 65", "2026-03-06 09:00:00 100 60 50",
                           "2026-03-09 12:00:00 149 88 80"}
            << "2026-03-09" << 2 << 150 << 2 << 90 << 0 << 1 << "2026-03-09" << 3 << "2026-03-01"
            << 1;
        // The streak of 7 and 8 March still counts on the 9th, because that day can still be
        // played.
        QTest::newRow("today not played yet: yesterday's streak lives")
            << QStringList{"2026-03-07 10:00:00 50 50 50", "2026-03-08 23:00:00 60 50 50"}
            << "2026-03-09" << 1 << 60 << 2 << 50 << 0 << 2 << "2026-03-07" << 2 << "2026-03-07"
            << 2;
        // The 8th passed without a game, so the current streak is 0 while the longest stays 2. A
        // goal of 0 gives no goal days although two days were played.
        QTest::newRow("a day without a game is over: the streak ended")
            << QStringList{"2026-03-06 10:00:00 50 50 50", "2026-03-07 10:00:00 60 50 50"}
            << "2026-03-09" << 0 << 60 << 2 << 50 << 0 << 0 << "" << 2 << "2026-03-06" << 0;
        // Two seconds apart, yet two calendar days and so a streak of two.
        QTest::newRow("just before and just after midnight")
            << QStringList{"2026-03-01 23:59:59 80 60 60", "2026-03-02 00:00:01 90 60 60"}
            << "2026-03-02" << 1 << 90 << 2 << 60 << 0 << 2 << "2026-03-01" << 2 << "2026-03-01"
            << 2;
        // A game with details counts by its end in the database, even where its record line's
        // date reads in no format.
        QTest::newRow("details over an unreadable date")
            << QStringList{"2026-03-01 22:00:00 80 60 60", "X 2026-03-02 00:02:00 95 61 60 430"}
            << "2026-03-02" << 1 << 95 << 2 << 61 << 430 << 2 << "2026-03-01" << 2 << "2026-03-01"
            << 2;
        // Europe/Berlin: 29 March has 23 hours, 25 October 25; each is still one day.
        QTest::newRow("summer time begins and ends")
            << QStringList{"D 2026-03-28 23:30:00 100 70 70 500",
                           "D 2026-03-29 01:59:00 101 70 70 480",
                           "D 2026-03-29 03:01:00 102 70 70 490",
                           "D 2026-03-30 00:30:00 103 70 70 470",
                           "D 2026-10-25 02:30:00 90 70 70 460",
                           "D 2026-10-25 02:35:00 91 70 70 455",
                           "D 2026-10-26 00:10:00 92 70 70 520"}
            << "2026-10-26" << 2 << 103 << 4 << 70 << 455 << 2 << "2026-10-25" << 3 << "2026-03-28"
            << 2;
        // Twelve games on one day at 08:00 to 19:00. Games 4 and 9, counted from 0, both reach
        // 200, and the earlier one, row 5, stays the best. Accuracy rises from 60 to 71. The goal
        // of 10 is met on this day and not on the next, which has one game.
        QStringList many;
        for (int i = 0; i < 12; ++i)
            many << QStringLiteral("2026-03-05 %1:00:00 %2 %3 70")
                        .arg(8 + i, 2, 10, QLatin1Char('0'))
                        .arg(i == 4 || i == 9 ? 200 : 100 + i)
                        .arg(60 + i);
        many << "2026-03-06 10:00:00 100 50 50";
        QTest::newRow("one day with many games: the first of equal bests counts")
            << many << "2026-03-06" << 10 << 200 << 5 << 71 << 0 << 2 << "2026-03-05" << 2
            << "2026-03-05" << 1;
        // 4 March is played after the 5th and 6th and still joins them into a streak of three that
        // starts on the 4th: days count by date, not by the order of play.
        QTest::newRow("the clock set back between games")
            << QStringList{"2026-03-05 10:00:00 100 50 50", "2026-03-06 10:00:00 100 50 50",
                           "2026-03-04 10:00:00 120 50 50", "2026-03-09 10:00:00 100 50 50"}
            << "2026-03-09" << 1 << 120 << 3 << 50 << 0 << 1 << "2026-03-09" << 3 << "2026-03-04"
            << 4;
        // Without games each best has value 0 and row 0, which no game can have because row 0 is
        // the creation line.
        QTest::newRow("no games") << QStringList{} << "2026-03-09" << 1 << 0 << 0 << 0 << 0 << 0
                                  << "" << 0 << "" << 0;
    }
    void histories() {
        QFETCH(QStringList, games);
        QFETCH(QString, today);
        QFETCH(int, goal);
        QFETCH(int, bestTotalPoint);
        QFETCH(int, bestRow);
        QFETCH(int, bestAccuracy);
        QFETCH(int, bestReactionMs);
        QFETCH(int, streak);
        QFETCH(QString, streakFrom);
        QFETCH(int, longest);
        QFETCH(QString, longestFrom);
        QFETCH(int, goalDays);
        Fixture f;
        buildFixture(f, games);
        const std::vector<GameSummary> kept = sessionGames(f.history, f.detailed);
        Records r;
        r.load(kept);
        const Day now = day(today.toLatin1());

        // The creation line is a row of the history but not a game.
        QCOMPARE(r.games(), games.size());
        QCOMPARE(r.best(BestFigure::TotalPoint).value, bestTotalPoint);
        QCOMPARE(r.best(BestFigure::TotalPoint).game, bestRow);
        QCOMPARE(r.best(BestFigure::Accuracy).value, bestAccuracy);
        QCOMPARE(r.best(BestFigure::Reaction).value, bestReactionMs);
        QCOMPARE(r.best(BestFigure::Reaction).has(), bestReactionMs > 0);
        const Streak s = r.currentStreak(now);
        QCOMPARE(s.days, streak);
        if (streak > 0) {
            QCOMPARE(s.first, day(streakFrom.toLatin1()));
            // Both ends belong to the streak: three days from day 100 end on day 102.
            QCOMPARE(s.first + s.days - 1, s.last);
        }
        QCOMPARE(r.longestStreak().days, longest);
        if (longest > 0) QCOMPARE(r.longestStreak().first, day(longestFrom.toLatin1()));
        QCOMPARE(r.goalDays(goal), goalDays);
        // A goal of 0 means no goal, not one that each day meets.
        QCOMPARE(r.goalDays(0), 0);

        // Game by game, as games end, and straight from the history list, the records come out
        // the same as from one load of the games.
        Records step, direct;
        // Adding must leave the bests, days and streaks up to date after each game, also when a
        // game belongs to an earlier day than the one before it.
        for (const GameSummary& g : kept) step.add(g);
        direct.load(f.history, f.detailed);
        for (const Records* other : {&step, &direct}) {
            QCOMPARE(other->games(), r.games());
            QCOMPARE(other->days(), r.days());
            QCOMPARE(other->longestStreak(), r.longestStreak());
            QCOMPARE(other->currentStreak(now), s);
            for (int k = 0; k < kBestFigureCount; ++k)
                QCOMPARE(other->best(BestFigure(k)), r.best(BestFigure(k)));
        }

        // The chart's days: every one of the last 30, days without games as zero.
        const std::vector<PlayDay> last = r.lastDays(now, 30);
        // Thirty days with today as the last one, so the first is now - 29.
        QCOMPARE(int(last.size()), 30);
        QCOMPARE(last.back().day, now);
        qint32 inLast = 0;
        for (size_t i = 0; i < last.size(); ++i) {
            QCOMPARE(last[i].day, now - 29 + Day(i));
            QCOMPARE(last[i].games, r.gamesOn(last[i].day));
            inLast += last[i].games;
        }
        // The sum can match only if no game is older than the chart. The front day is the
        // earliest, and later than now - 30 means inside. In the summer time row the first game
        // lies in March and today in October, so the check is left out.
        if (!games.isEmpty() && r.days().front().day > now - 30) QCOMPARE(inLast, games.size());
    }

    // What a game's end says: a best beaten, or come within 2 % of (equal included), and
    // nothing below that or for a figure without a best yet.
    void newsOfAGame_data() {
        QTest::addColumn<int>("figure");
        QTest::addColumn<int>("best");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("news");  // 0 none, 1 near, 2 set
        const int tp = int(BestFigure::TotalPoint), ms = int(BestFigure::Reaction);
        QTest::newRow("Total Point beaten") << tp << 181 << 187 << 2;
        QTest::newRow("Total Point equalled") << tp << 181 << 181 << 1;
        // 2 % of 200 is 4, so 196 is just near enough and 195 is not.
        QTest::newRow("Total Point 2 % below") << tp << 200 << 196 << 1;
        QTest::newRow("Total Point just over 2 % below") << tp << 200 << 195 << 0;
        QTest::newRow("a best of 0 is not come near") << tp << 0 << 0 << 0;
        // For the reaction a lower value is better, so the margin lies above the best: 400 plus 2
        // % is 408.
        QTest::newRow("reaction faster") << ms << 400 << 399 << 2;
        QTest::newRow("reaction 2 % slower") << ms << 400 << 408 << 1;
        QTest::newRow("reaction just over 2 % slower") << ms << 400 << 409 << 0;
        // Waves as waveValue gives them: the share in tenths of a percent, then the wave.
        const int wave = int(BestFigure::Wave);
        // 10005 is 1000 tenths of a percent, or 100.0 %, in wave 5. With the wave as the last
        // digit, the higher of two equal shares is the one from the later wave.
        QTest::newRow("wave: the same share in a later wave") << wave << 10005 << 10006 << 2;
        QTest::newRow("wave: the same share in an earlier wave") << wave << 10005 << 10004 << 1;
        QTest::newRow("wave: a higher share in an earlier wave") << wave << 9008 << 9501 << 2;
        // Nearness compares the shares without the wave digit: 980 tenths is exactly 98 % of 1000,
        // 979 falls short.
        QTest::newRow("wave: 98.0 % against 100 %") << wave << 10005 << 9808 << 1;
        QTest::newRow("wave: 97.9 % against 100 %") << wave << 10005 << 9798 << 0;
    }
    void newsOfAGame() {
        QFETCH(int, figure);
        QFETCH(int, best);
        QFETCH(int, value);
        QFETCH(int, news);
        const auto f = BestFigure(figure);
        GameSummary first;
        first.game = 1;
        first.endWallMs = wallMsecsOf(QDateTime(QDate(2026, 12, 14), QTime(20, 0)));
        first.captures = 100;
        // Copied before the figure under test is set, so the two games differ only in row, day and
        // that figure.
        GameSummary second = first;
        second.game = 2;
        // One day in milliseconds, so the day stored with the old best can be told from the day of
        // the second game.
        second.endWallMs += 86'400'000;
        if (f == BestFigure::Reaction) {
            first.medianReactionMs = best, second.medianReactionMs = value;
            // Both games get the same Total Point, so this figure gives the same news whichever
            // reaction is tested.
            first.fields[4] = second.fields[4] = 100;
        } else if (f == BestFigure::Wave) {
            // The table holds waves as coded numbers; the games need them as a wave and its share.
            first.bestWave = bestWaveOfValue(best), second.bestWave = bestWaveOfValue(value);
        } else {
            first.fields[4] = best, second.fields[4] = value;
            first.medianReactionMs = second.medianReactionMs = 500;
        }
        Records r;
        QVERIFY(r.add(first).empty());  // the first game of an account beats nothing
        std::vector<BestNews> got = r.add(second);
        // Equalling a best is news too, so the figures that are the same in both games may report
        // themselves. Only news of the tested figure is kept.
        std::erase_if(got, [f](const BestNews& n) { return n.figure != f; });
        QCOMPARE(int(got.size()), news == 0 ? 0 : 1);
        if (news) {
            QCOMPARE(got[0].set, news == 2);
            QCOMPARE(got[0].value, value);
            // The news carries the best as it was before this game: its value, its row 1 and its
            // day.
            QCOMPARE(got[0].before, (Best{best, 1, dayOfWall(first.endWallMs)}));
        }
        // Coming near or equalling does not replace a best; the value and row of the first game
        // stay.
        QCOMPARE(r.best(f).value, news == 2 ? value : best);
        QCOMPARE(r.best(f).game, news == 2 ? 2 : 1);
    }

    // A game without captures, or without details, has no reaction nor best wave and makes no
    // best of them.
    void noReactionNorWaveWithoutCaptures() {
        GameSummary g;
        g.game = 1;
        g.captures = 0;
        QVERIFY(!figureOf(g, BestFigure::Reaction));
        QVERIFY(!figureOf(g, BestFigure::Wave));
        g.captures = 5;
        g.medianReactionMs = 300;
        g.bestWave = {3, 875};
        // Captures, reaction and wave are all present now, and the missing details alone rule the
        // two figures out.
        g.detailed = false;
        QVERIFY(!figureOf(g, BestFigure::Reaction));
        QVERIFY(!figureOf(g, BestFigure::Wave));
        g.detailed = true;
        QCOMPARE(figureOf(g, BestFigure::Reaction), 300);
        // 875 tenths in wave 3 become 875 * 10 + 3 = 8753; bestWaveOfValue takes the number apart
        // again.
        QCOMPARE(figureOf(g, BestFigure::Wave), 8753);
        QCOMPARE(bestWaveOfValue(8753), (evaluation::BestWave{3, 875}));
    }

    // Russian counts take the form their number asks for.
    void countsInRussian_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("days");
        QTest::addColumn<QString>("games");
        // The last digit decides: 1 takes день and игра, 2 to 4 take дня and игры, the rest дней
        // and игр. Numbers ending in 11 to 14 are the exception and take the last form, so 21 goes
        // with 1, but 11 and 111 go with 5.
        QTest::newRow("1") << 1 << "1 день подряд"
                           << "1 игра";
        QTest::newRow("2") << 2 << "2 дня подряд"
                           << "2 игры";
        QTest::newRow("5") << 5 << "5 дней подряд"
                           << "5 игр";
        QTest::newRow("11") << 11 << "11 дней подряд"
                            << "11 игр";
        QTest::newRow("12") << 12 << "12 дней подряд"
                            << "12 игр";
        QTest::newRow("21") << 21 << "21 день подряд"
                            << "21 игра";
        QTest::newRow("104") << 104 << "104 дня подряд"
                             << "104 игры";
        QTest::newRow("111") << 111 << "111 дней подряд"
                             << "111 игр";
    }
    void countsInRussian() {
        QFETCH(int, n);
        QFETCH(QString, days);
        QFETCH(QString, games);
        // A streak of n days from day 0 ends on day n - 1; the text depends on the count.
        QCOMPARE(streakText(Streak{n, 0, n - 1}), days);
        QCOMPARE(gamesText(n), games);
        // daysText is the streak's text without its last word and the blank before it.
        QCOMPARE(daysText(n), days.chopped(QStringLiteral(" подряд").size()));
    }

    void linesOfRecords() {
        // Kept as a day number, so dec14 - 1 is 13 December and dec14 + 2 the 16th.
        const Day dec14 = dayOf(QDate(2026, 12, 14));
        // A beaten best is shown with the old value in brackets, one merely come near with the
        // best that still stands. Dates appear without the year.
        QCOMPARE(bestsLine({{BestFigure::TotalPoint, 187, {181, 3, dec14}, true},
                            {BestFigure::Reaction, 405, {400, 2, dec14 - 1}, false}}),
                 QStringLiteral("Новый рекорд, Total Point: 187 (был 181, 14.12) · "
                                "реакция (медиана): 405 мс, рядом с рекордом 400 мс (13.12)"));
        // 10006 reads as 100.0 % in wave 6 and 8751 as 87.5 % in wave 1.
        QCOMPARE(bestsLine({{BestFigure::Wave, 10006, {8751, 2, dec14}, true}}),
                 QStringLiteral("Новый рекорд, лучшая волна: 100.0 % в волне 6 (был 87.5 % в "
                                "волне 1, 14.12)"));
        QCOMPARE(bestsLine({}), QString());

        Records r;
        GameSummary g;
        g.game = 1;
        g.endWallMs = wallMsecsOf(QDateTime(QDate(2026, 12, 13), QTime(9, 0)));
        r.add(g);
        // The second game falls on 14 December, which makes a streak of two days with one game on
        // the last.
        g.game = 2;
        g.endWallMs += 86'400'000;
        r.add(g);
        // One game of the goal of 5 has been played on that day.
        QCOMPARE(accountLine(QStringLiteral("Bob"), r, dec14, 5),
                 QStringLiteral("Bob · 2 дня подряд · 1 / 5 сегодня"));
        // The 15th passed without a game, so the streak is over by the 16th, and with a goal of 0
        // only the name is left.
        QCOMPARE(accountLine(QStringLiteral("Bob"), r, dec14 + 2, 0), QStringLiteral("Bob"));
        // Without an account name the line is empty, even though the records have games.
        QCOMPARE(accountLine(QString(), r, dec14, 5), QString());
    }
};

ZINKAT_TEST(RecordsTest)
#include "RecordsTest.moc"
