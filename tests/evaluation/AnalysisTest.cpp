/*
 * Checks the figures worked out from a game's events: percentiles, the table of waves, the best
 * wave, the spread of reactions and the map of the field. Most tests build a small event list by
 * hand and compare with numbers worked out beforehand, while one analyses a game from playGame()
 * and compares it with the counters of the game's state. The spread comes before the map and the
 * shades, because fieldMap, reactionShade and isSlow take it as an argument. The tests share no
 * state, so they may run in any order.
 */
#include <QTest>
#include <numeric>

#include "evaluation/GameAnalysis.h"
#include "evaluation/Percentiles.h"
#include "support/PlayedGame.h"
#include "support/TestRegistry.h"

using namespace evaluation;

namespace {

// Captures with the given reactions, each pressed at the given points in turn.
game::GameEvents withReactions(const std::vector<qint32>& reactions,
                               const std::vector<QPoint>& at = {QPoint(5, 5)}) {
    game::GameEvents e;
    // Capture i takes point i modulo the number of points, so the default single point serves all
    // captures and ten points pair one to one with ten reactions. The list of points must not be
    // empty, as the modulo would divide by zero.
    for (size_t i = 0; i < reactions.size(); ++i)
        e.captures.push_back({1, 1, at[i % at.size()], qint32(1000 * i), reactions[i]});
    return e;
}

// Per wave 1..8: how many appearances it had and how many of them were captured.
game::GameEvents wavesOf(const std::vector<std::pair<int, int>>& waves) {
    game::GameEvents e;
    // The position in the list gives the wave, so {0, 0} keeps the place of a wave without events.
    // The captures share one reaction of 300 ms, which leaves the counts alone to decide the
    // result.
    for (size_t w = 0; w < waves.size(); ++w) {
        const int wave = int(w) + 1;
        for (int i = 0; i < waves[w].first; ++i) e.appearances.push_back({1, wave, {}, 0});
        for (int i = 0; i < waves[w].second; ++i) e.captures.push_back({1, wave, {}, 0, 300});
    }
    return e;
}

}  // namespace

// Qt Test runs a slot such as percentiles() once for each row that percentiles_data() adds; the
// two are tied by name, so rename them together. The moc include at the end is needed because a
// class with Q_OBJECT is defined in a source file.
class AnalysisTest : public QObject {
    Q_OBJECT

private slots:
    // Nearest rank: the value at rank ceil(p / 100 * n).
    void percentiles_data() {
        QTest::addColumn<std::vector<qint32>>("values");
        QTest::addColumn<int>("p");
        QTest::addColumn<qint32>("expected");
        const std::vector<qint32> five{50, 15, 40, 20, 35};  // unsorted on purpose
        // Sorted, the five are 15, 20, 35, 40, 50. The 5th percentile has rank ceil(0.25) = 1, so
        // 15; the 30th has ceil(1.5) = 2, so 20.
        QTest::newRow("5th of five") << five << 5 << 15;
        QTest::newRow("30th of five") << five << 30 << 20;
        QTest::newRow("40th of five: exactly rank 2") << five << 40 << 20;
        QTest::newRow("50th of five") << five << 50 << 35;
        QTest::newRow("90th of five") << five << 90 << 50;
        QTest::newRow("100th of five") << five << 100 << 50;
        // The formula gives rank 0 here, which names no value; the lowest one is expected instead.
        QTest::newRow("0th is the smallest") << five << 0 << 15;
        std::vector<qint32> many(150);  // 10 to 159, shuffled
        // 37 and 150 have no common factor, so i * 37 modulo 150 takes each value from 0 to 149
        // once.
        for (int i = 0; i < 150; ++i) many[size_t(i)] = (i * 37) % 150 + 10;
        QTest::newRow("0th of 150 is the smallest") << many << 0 << 10;
        const std::vector<qint32> ten{900, 100, 800, 200, 700, 300, 600, 400, 500, 1000};
        // 10 % of ten is exactly rank 1, and 11 % gives ceil(1.1) = 2. The pair catches a rank
        // that rounding pushes one too high or too low.
        QTest::newRow("10th of ten") << ten << 10 << 100;
        QTest::newRow("11th of ten") << ten << 11 << 200;
        // Rank 5 is a value of the list, 500; the two middle values are not averaged to 550.
        QTest::newRow("median of ten: the lower middle") << ten << 50 << 500;
        QTest::newRow("90th of ten") << ten << 90 << 900;
        QTest::newRow("91st of ten") << ten << 91 << 1000;
        QTest::newRow("one value") << std::vector<qint32>{321} << 10 << 321;
        QTest::newRow("ties") << std::vector<qint32>{7, 7, 7, 9} << 75 << 7;
        QTest::newRow("negative") << std::vector<qint32>{-30, 10, -5} << 50 << -5;
        QTest::newRow("none") << std::vector<qint32>{} << 50 << 0;
    }
    void percentiles() {
        // QFETCH finds a column by its name, and the type must be the one given to addColumn.
        QFETCH(std::vector<qint32>, values);
        QFETCH(int, p);
        QFETCH(qint32, expected);
        QCOMPARE(percentile(values, p), expected);
        if (p == 50) QCOMPARE(median(values), expected);
    }

    // A played game: the waves add up to the game, and wave w showed its w targets 8 times each.
    void waveTableOfAPlayedGame() {
        const PlayedGame g = playGame();
        const GameAnalysis a = analyseGame(g.events);
        QCOMPARE(a.whole.appearances, g.state.SpawnCount);
        QCOMPARE(a.whole.captures, g.state.CapturedCount);
        QCOMPARE(a.whole.misses, g.state.MissCount);
        WaveRow sum;
        for (int w = 1; w <= kWaveCount; ++w) {
            const WaveRow& row = a.waves[w - 1];
            QCOMPARE(row.wave, w);
            // With 8 * w appearances in wave w, the eight waves add up to 8 * 36 = 288, the sum
            // checked after the loop.
            QCOMPARE(row.appearances, 8 * w);
            // Strictly between none and all, so the share below is neither 0 nor 100 and a
            // constant could not pass for it.
            QVERIFY(row.captures > 0 && row.captures < row.appearances);
            QVERIFY(row.misses > 0);
            QCOMPARE(row.captureShare, 100.0 * row.captures / row.appearances);
            QVERIFY(row.medianReactionMs > 0);
            sum.appearances += row.appearances;
            sum.captures += row.captures;
            sum.misses += row.misses;
        }
        QCOMPARE(sum.appearances, 288);
        QCOMPARE(sum.captures, a.whole.captures);
        QCOMPARE(sum.misses, a.whole.misses);
        QCOMPARE(a.reactions.count, a.whole.captures);
        QCOMPARE(a.reactions.medianMs, a.whole.medianReactionMs);
    }

    void waveTableByHand() {
        game::GameEvents e;
        // Wave 2 gets four appearances, three captures and one miss: a share of 3 / 4 = 75 % and a
        // median of 300 from 200, 300 and 400.
        for (int i = 0; i < 4; ++i) e.appearances.push_back({1, 2, {}, 0});
        e.appearances.push_back({3, 9, {}, 0});  // beyond the last wave: counts in wave 8
        e.captures = {{1, 2, {}, 0, 400}, {1, 2, {}, 0, 200}, {1, 2, {}, 0, 300}};
        e.misses = {{2, {}, 0}, {5, {}, 0}, {0, {}, 0}};  // wave 0 counts in wave 1
        const auto rows = waveTable(e);
        QCOMPARE(rows[1], (WaveRow{2, 4, 3, 1, 75.0, 300}));
        QCOMPARE(rows[7], (WaveRow{8, 1, 0, 0, 0.0, 0}));
        // A miss without an appearance still makes a row; its share is 0, where the plain quotient
        // would divide by zero.
        QCOMPARE(rows[4], (WaveRow{5, 0, 0, 1, 0.0, 0}));
        QCOMPARE(rows[0], (WaveRow{1, 0, 0, 1, 0.0, 0}));
        // The row of the whole game has wave number 0. It includes the events moved in from
        // outside the waves: 3 captures of 5 appearances are 60 %.
        QCOMPARE(gameRow(e), (WaveRow{0, 5, 3, 3, 60.0, 300}));
        QCOMPARE(gameRow({}), (WaveRow{}));
    }

    void bestWave_data() {
        QTest::addColumn<game::GameEvents>("events");
        QTest::addColumn<BestWave>("best");
        QTest::newRow("no events") << game::GameEvents{} << BestWave{};
        QTest::newRow("no captures, misses only") << [] {
            game::GameEvents e = wavesOf({{8, 0}, {16, 0}});
            e.misses = {{1, {}, 0}, {2, {}, 0}};
            return e;
        }() << BestWave{};
        QTest::newRow("equal shares: the later wave")
            << wavesOf({{8, 8}, {16, 16}, {24, 20}}) << BestWave{2, 1000};
        // The shares are 87.5, 75, 75 and 84.4 %, so wave 1 wins although wave 4 has more
        // captures.
        QTest::newRow("a higher share in an earlier wave")
            << wavesOf({{8, 7}, {16, 12}, {24, 18}, {32, 27}}) << BestWave{1, 875};
        // 4 of 64 is 62.5 per mille, which goes up to 63. Wave 2 has no appearances and must not
        // disturb the choice.
        QTest::newRow("tenths rounded half up")
            << wavesOf({{8, 0}, {0, 0}, {64, 4}}) << BestWave{3, 63};  // 6.25 %
        QTest::newRow("two of three") << wavesOf({{3, 2}}) << BestWave{1, 667};
        QTest::newRow("a wave beyond the last counts in wave 8") << [] {
            game::GameEvents e = wavesOf({{8, 4}});
            e.appearances.push_back({1, 9, {}, 0});
            e.captures.push_back({1, 9, {}, 0, 300});
            return e;
        }() << BestWave{8, 1000};
    }
    void bestWave() {
        QFETCH(game::GameEvents, events);
        QFETCH(BestWave, best);
        // The namespace is needed: inside the class the plain name finds this test slot, not the
        // function under test.
        QCOMPARE(evaluation::bestWave(events), best);
        // Its share is the one the table shows, to the tenth.
        if (best.wave > 0)
            QCOMPARE(QString::number(waveTable(events)[size_t(best.wave - 1)].captureShare, 'f', 1),
                     QString::number(best.sharePermille / 10.0, 'f', 1));
    }

    void reactionSpreadOfKnownReactions() {
        // 20 reactions 100, 150, ..., 1050 ms, shuffled; the slowest pressed twice.
        std::vector<qint32> r(20);
        // 2 to 21, times 50, gives 100 to 1050 in steps of 50.
        std::iota(r.begin(), r.end(), 2);
        for (qint32& v : r) v *= 50;
        // Moves 1050 to index 0. The copy appended below lands at index 20, so the two equally
        // slow captures differ in position only.
        std::swap(r[0], r[19]);
        std::swap(r[5], r[11]);
        r.push_back(1050);
        const ReactionSpread s = reactionSpread(withReactions(r));
        QCOMPARE(s.count, 21);
        QCOMPARE(s.fastestMs, 100);
        // Ranks come from 21 values: ceil(2.1) = 3 gives 200, ceil(10.5) = 11 gives 600 and
        // ceil(18.9) = 19 gives 1000.
        QCOMPARE(s.p10Ms, 200);     // rank 3 of 21
        QCOMPARE(s.medianMs, 600);  // rank 11
        QCOMPARE(s.p90Ms, 1000);    // rank 19
        QCOMPARE(s.slowestMs, 1050);
        QCOMPARE(s.slowestCapture, 0);  // the first of the two
        QCOMPARE(s.binWidthMs, 100);
        // Bins start at 0 ms, so the first, 0 to 99, is empty. Bin 1 holds 100 and 150, and the
        // last holds 1000 and 1050 twice.
        QCOMPARE(s.bins, (std::vector<qint32>{0, 2, 2, 2, 2, 2, 2, 2, 2, 2, 3}));
        QCOMPARE(std::accumulate(s.bins.begin(), s.bins.end(), 0), s.count);

        // The shade rises evenly from the 10th to the 90th percentile and stops at both ends: 600
        // gives (600 - 200) / 800 = 0.5, while 100 and 1050 lie outside and give 0 and 1.
        QCOMPARE(reactionShade(200, s), 0.0);
        QCOMPARE(reactionShade(100, s), 0.0);
        QCOMPARE(reactionShade(600, s), 0.5);
        QCOMPARE(reactionShade(1050, s), 1.0);
        // The 90th percentile itself already counts as slow.
        QVERIFY(isSlow(1000, s) && !isSlow(950, s));

        const ReactionSpread none = reactionSpread({});
        QCOMPARE(none.count, 0);
        // -1, since 0 would be the index of a real capture.
        QCOMPARE(none.slowestCapture, -1);
        QVERIFY(none.bins.empty());
        // Reactions all alike: none is slow, and the shade is the middle.
        const ReactionSpread alike = reactionSpread(withReactions({300, 300, 300}));
        // Here the 10th and 90th percentiles are equal, so the usual limit would make all three
        // slow and the shade would divide by a span of zero.
        QVERIFY(!isSlow(300, alike));
        QCOMPARE(reactionShade(300, alike), 0.5);
    }

    void fieldMapCountsMissesAndSlowCaptures() {
        game::GameEvents e =
            withReactions({100, 110, 120, 130, 140, 150, 160, 170, 180, 900}, {{10, 10},
                                                                               {10, 10},
                                                                               {10, 10},
                                                                               {10, 10},
                                                                               {10, 10},
                                                                               {10, 10},
                                                                               {10, 10},
                                                                               {10, 10},
                                                                               {10, 10},
                                                                               {600, 500}});
        // The second and third points lie outside the field and go to the nearest edge cell: (700,
        // 900) to column 9, row 7, and (-5, 70) to column 0, row 1.
        e.misses = {{1, {639, 524}, 0}, {1, {700, 900}, 0}, {1, {-5, 70}, 0}, {1, {65, 66}, 0}};
        const FieldMap map = fieldMap(e, reactionSpread(e));
        QCOMPARE(map.columns * map.rows, int(map.misses.size()));
        QCOMPARE(map.fieldWidth, game::kFieldWidth);
        QCOMPARE(map.fieldHeight, game::kFieldHeight);
        QCOMPARE(map.cellOf({10, 10}), QPoint(0, 0));
        QCOMPARE(map.cellOf({600, 500}), QPoint(9, 7));
        // The field of 641 by 526 does not divide evenly into 10 columns and 8 rows: a cell is
        // 64.1 by 65.75, so x = 64 and y = 65 are the last whole points of the first cell.
        QCOMPARE(map.cellOf({64, 65}), QPoint(0, 0));
        QCOMPARE(map.cellOf({65, 66}), QPoint(1, 1));
        // Of ten reactions the 90th percentile is the ninth, 180 ms: it and the tenth are slow.
        QCOMPARE(map.heat(0, 0), 1);
        QCOMPARE(map.slowCaptures[map.cellIndex(9, 7)], 1);
        QCOMPARE(map.misses[map.cellIndex(9, 7)], 2);  // one of them outside the field
        // Heat adds misses and slow captures: 2 + 1.
        QCOMPARE(map.heat(9, 7), 3);
        QCOMPARE(map.heat(0, 1), 1);
        QCOMPARE(map.heat(1, 1), 1);
        QCOMPARE(map.hottest, 3);
        // The cells cover the field without a gap.
        int width = 0, height = 0;
        for (int c = 0; c < map.columns; ++c) width += map.cellRect(c, 0).width();
        for (int r = 0; r < map.rows; ++r) height += map.cellRect(0, r).height();
        // Equal sums could hide a gap next to an overlap, so sampled points must also lie in the
        // rectangle of the cell that cellOf names. y = 300 falls in row 4.
        for (int x = 0; x < game::kFieldWidth; x += 13)
            QVERIFY(map.cellRect(map.cellOf({x, 300}).x(), 4).contains(x, 300));
        QCOMPARE(width, game::kFieldWidth);
        QCOMPARE(height, game::kFieldHeight);
        // QRect counts its last point as inside, so a field 641 wide ends at x = 640.
        QCOMPARE(map.cellRect(9, 7).bottomRight(), QPoint(640, 525));
    }
};

ZINKAT_TEST(AnalysisTest)
#include "AnalysisTest.moc"
