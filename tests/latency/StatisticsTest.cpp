/*
 * Checks the figures drawn from raw trial times: percentiles, the ratio of two values and the
 * histogram's bins. The table-driven tests pair a _data method, which names the columns and fills
 * the rows, with a method that fetches them by the same names. Expected values follow from the
 * nearest-rank rule, so they can be worked out by hand.
 */
#include <QTest>
#include <numeric>
#include <vector>

#include "latency/Statistics.h"
#include "support/TestRegistry.h"

using latency::Summary;

// Lets QTest carry the vector in a data column. It has to stand outside any namespace and before
// the first use of the type.
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

// In 1, 2, ... n each value equals its own rank, so an expected percentile is simply the rank.
std::vector<double> oneTo(int n) {
    std::vector<double> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 1.0);
    return v;
}

}  // namespace

class StatisticsTest : public QObject {
    Q_OBJECT

private slots:
    void summary_data() {
        QTest::addColumn<std::vector<double>>("samples");
        QTest::addColumn<double>("p50");
        QTest::addColumn<double>("p95");
        QTest::addColumn<double>("p99");
        QTest::addColumn<double>("max");
        // No samples give zeros, not an error.
        QTest::newRow("none") << std::vector<double>{} << 0.0 << 0.0 << 0.0 << 0.0;
        QTest::newRow("one") << std::vector<double>{2.5} << 2.5 << 2.5 << 2.5 << 2.5;
        // Nearest rank: the p-th percentile of 1..100 is p itself.
        QTest::newRow("1 to 100") << oneTo(100) << 50.0 << 95.0 << 99.0 << 100.0;
        // 300 trials, as a run has: rank ceil(0.99 * 300) = 297.
        QTest::newRow("1 to 300") << oneTo(300) << 150.0 << 285.0 << 297.0 << 300.0;
        // An even count takes the lower middle, a sample that was seen, not a mean of two.
        QTest::newRow("four, unsorted")
            << std::vector<double>{4, 1, 3, 2} << 2.0 << 4.0 << 4.0 << 4.0;
        // One slow trial in twenty is the p99 but not the p95; one in two hundred only the max.
        std::vector<double> oneIn20(19, 1.0);
        // The slow trial is rank 20 of 20. The p95 takes rank ceil(0.95 * 20) = 19, still 1.0, and
        // the p99 takes ceil(19.8) = 20, which is 9.0.
        oneIn20.push_back(9.0);
        QTest::newRow("one slow in twenty") << oneIn20 << 1.0 << 1.0 << 9.0 << 9.0;
        std::vector<double> oneIn200(199, 1.0);
        // Here the p99 takes rank 0.99 * 200 = 198 and the slow trial is rank 200, so the max
        // alone shows it.
        oneIn200.push_back(9.0);
        QTest::newRow("one slow in two hundred") << oneIn200 << 1.0 << 1.0 << 1.0 << 9.0;
    }
    void summary() {
        QFETCH(std::vector<double>, samples);
        QFETCH(double, p50);
        QFETCH(double, p95);
        QFETCH(double, p99);
        QFETCH(double, max);
        const Summary s = latency::summarize(samples);
        QCOMPARE(s.count, int(samples.size()));
        QCOMPARE(s.p50, p50);
        QCOMPARE(s.p95, p95);
        QCOMPARE(s.p99, p99);
        QCOMPARE(s.max, max);
    }

    void ratio_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<bool>("defined");
        QTest::addColumn<double>("expected");
        QTest::newRow("equal") << 1.0 << 1.0 << true << 1.0;
        QTest::newRow("a tenth more") << 1.1 << 1.0 << true << 1.1;
        QTest::newRow("half") << 0.5 << 1.0 << true << 0.5;
        // A divisor of zero or below gives no ratio. The 0.0 expected in these two rows is never
        // compared.
        QTest::newRow("nothing to divide by") << 1.0 << 0.0 << false << 0.0;
        QTest::newRow("negative") << 1.0 << -1.0 << false << 0.0;
    }
    void ratio() {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(bool, defined);
        QFETCH(double, expected);
        const std::optional<double> r = latency::ratio(a, b);
        QCOMPARE(r.has_value(), defined);
        if (defined) QVERIFY(qAbs(*r - expected) < 1e-12);
    }

    void histogramCoversTheTailAndCountsEveryTrial() {
        // The field's p95 is rank 95 of 100, so 1.0; the single 40.0 does not stretch the bins.
        std::vector<double> field(99, 1.0);
        field.push_back(40.0);  // beyond the bins: counted in the last one
        std::vector<double> widget{0.0, 0.95, 1.05, 2.0};
        const latency::Histogram h = latency::histogram(field, widget, 30);
        QCOMPARE(int(h.first.size()), 30);
        QCOMPARE(int(h.second.size()), 30);
        // The higher p95 is 2.0 (the widget's): bins of 3.0 / 30 = 0.1.
        QCOMPARE(h.binMs, 0.1);
        // The sums prove that no trial is dropped, not even one past the last bin.
        QCOMPARE(std::accumulate(h.first.begin(), h.first.end(), 0), 100);
        QCOMPARE(std::accumulate(h.second.begin(), h.second.end(), 0), 4);
        // A trial falls in the bin of its time over 0.1 ms: 1.0 goes to bin 10, while 40.0 would
        // be bin 400 and is held at 29.
        QCOMPARE(h.first[10], 99);
        QCOMPARE(h.first[29], 1);
        // By the same division 0.0, 0.95, 1.05 and 2.0 land in bins 0, 9, 10 and 20.
        QCOMPARE(h.second[0], 1);
        QCOMPARE(h.second[9], 1);
        QCOMPARE(h.second[10], 1);
        QCOMPARE(h.second[20], 1);
    }

    void histogramBinsAreRound_data() {
        QTest::addColumn<double>("p95");
        QTest::addColumn<double>("binMs");
        // The width before rounding is 1.5 * p95 / 30, and it goes up, not to the nearest, so that
        // the bins still reach past the p95. A width that is already round, as here, must stay.
        QTest::newRow("0.4 ms") << 0.4 << 0.02;    // 0.6 / 30 = 0.02 exactly
        QTest::newRow("1.2 ms") << 1.2 << 0.1;     // 0.06 -> 0.1
        QTest::newRow("3 ms") << 3.0 << 0.2;       // 0.15 -> 0.2
        QTest::newRow("4.2 ms") << 4.2 << 0.25;    // 0.21 -> 0.25
        QTest::newRow("16.7 ms") << 16.7 << 1.0;   // 0.835 -> 1
        QTest::newRow("nothing") << 0.0 << 0.005;  // at least 0.1 ms over the bins
    }
    void histogramBinsAreRound() {
        QFETCH(double, p95);
        QFETCH(double, binMs);
        // With one sample on each side the p95 is that sample itself, so the row sets it directly.
        const latency::Histogram h = latency::histogram({p95}, {p95}, 30);
        QVERIFY2(qAbs(h.binMs - binMs) < 1e-9, qPrintable(QString::number(h.binMs)));
    }
};

ZINKAT_TEST(StatisticsTest)
#include "StatisticsTest.moc"
