/*
 * Checks how a latency::Result becomes a JSON line, goes into stored text and back, and is kept in
 * a registry file. sample() builds the fixed result that the tests start from, varied by minute
 * and by one median. The tests that touch a store each make their own temporary folder, so they
 * share no state and can run in any order.
 */
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include "latency/Result.h"
#include "platform/Errors.h"
#include "platform/Registry.h"
#include "support/Files.h"
#include "support/TestRegistry.h"

using latency::Result;

namespace {

// The minute tells one result from another, and must stay within 0 to 59 for the time to be valid.
// fieldP50 changes the zinkat median alone.
Result sample(int minute, double fieldP50 = 1.125) {
    Result r;
    r.when = QDateTime(QDate(2026, 3, 14), QTime(12, minute));
    r.trials = 300;
    r.refreshMs = 1000.0 / 60;
    r.pollMs = 0.1;
    r.zinkat = {300, fieldP50, 1.5, 2.25, 3.0};
    r.widget = {300, 1.0, 1.25, 2.0, 4.5};
    return r;
}

// This must name the key that keepResult writes to; otherwise the values planted in
// passesOverWhatItCannotRead would miss the stored results.
const QString kKey = QStringLiteral("\\Software\\Morvane\\Zinkat\\LatencyTest");

}  // namespace

class ResultTest : public QObject {
    Q_OBJECT

private slots:
    void jsonLineForAReport() {
        // Figures are rounded to three decimals, so 1000 / 60 reads 16.667. Each ratio is zinkat
        // over widget: 1.125 / 1.0 and 2.25 / 2.0 both give 1.125.
        QCOMPARE(
            latency::toJsonLine(sample(0)),
            QStringLiteral("{\"trials\":300,\"refresh_ms\":16.667,\"poll_ms\":0.100,"
                           "\"zinkat\":{\"p50\":1.125,\"p95\":1.500,\"p99\":2.250,\"max\":3.000},"
                           "\"widget\":{\"p50\":1.000,\"p95\":1.250,\"p99\":2.000,\"max\":4.500},"
                           "\"ratio\":{\"p50\":1.125,\"p99\":1.125}}"));
        // Whatever reads it as JSON finds the figures where the line promises them.
        Result noWidget = sample(0);
        // An empty summary has medians of 0, which leaves the ratio nothing to divide by.
        noWidget.widget = {};
        const QJsonObject o =
            QJsonDocument::fromJson(latency::toJsonLine(noWidget).toUtf8()).object();
        QCOMPARE(o.value("zinkat").toObject().value("p99").toDouble(), 2.25);
        // isNull() is false for a missing key, so the line must still name p50 and give it null.
        QVERIFY(o.value("ratio").toObject().value("p50").isNull());
    }

    void storedTextComesBack() {
        const Result r = sample(7);
        const std::optional<Result> back = latency::fromStoredText(latency::toStoredText(r));
        QVERIFY(back);
        QCOMPARE(back->when, r.when);
        QCOMPARE(back->trials, 300);
        // Stored text has to keep more digits than the JSON line: 16.667 would not compare equal
        // to 1000 / 60.
        QCOMPARE(back->refreshMs, r.refreshMs);
        QCOMPARE(back->zinkat.p99, 2.25);
        QCOMPARE(back->widget.max, 4.5);
        QCOMPARE(back->widget.count, 300);
        for (const char* broken : {"", "[]", "{\"when\":\"x\"}", "{\"trials\":3}"})
            QVERIFY2(!latency::fromStoredText(QString::fromLatin1(broken)), broken);
    }

    void keepsTheLastTenNewestFirst() {
        QTemporaryDir dir;
        const QString store = dir.filePath("registry.json");
        QVERIFY(latency::keptResults(store).empty());
        // Minutes 0 to 11 are kept in turn. The two oldest drop out, leaving minute 11 in front,
        // with a median of 1.0 + 11 = 12, and minute 2 at the back.
        for (int i = 0; i < 12; ++i) latency::keepResult(store, sample(i, 1.0 + i));
        const std::vector<Result> kept = latency::keptResults(store);
        QCOMPARE(int(kept.size()), latency::kKeptResults);
        QCOMPARE(kept.front().when.time(), QTime(12, 11));
        QCOMPARE(kept.front().zinkat.p50, 12.0);
        QCOMPARE(kept.back().when.time(), QTime(12, 2));
    }

    void passesOverWhatItCannotRead() {
        QTemporaryDir dir;
        const QString store = dir.filePath("registry.json");
        latency::keepResult(store, sample(1));
        latency::keepResult(store, sample(2));
        {
            // The block ends this registry's life before keptResults reads the same store.
            platform::Registry registry(store, std::nullopt);
            registry.setRootKey(platform::RootKey::LocalMachine);
            QVERIFY(registry.openKey(kKey, true));
            // The names 1 and 2 hold the two results just kept. One gets text that is no result,
            // the other a value of the wrong type.
            registry.writeString("1", "not a result");
            registry.writeInteger("2", 5);
        }
        QVERIFY(latency::keptResults(store).empty());
        latency::keepResult(store, sample(3));
        const std::vector<Result> kept = latency::keptResults(store);
        QCOMPARE(int(kept.size()), 1);
        QCOMPARE(kept.front().when.time(), QTime(12, 3));
    }

    void aStoreThatCannotBeWrittenSaysSo() {
        QTemporaryDir dir;
        putFile(dir.filePath("file"), "a file, not a folder");
        // A regular file stands where the folder should be, so the write fails whatever rights the
        // user running the test has.
        const QString store = dir.filePath("file/registry.json");
        QVERIFY_THROWS_EXCEPTION(platform::LibraryError, latency::keepResult(store, sample(1)));
    }
};

ZINKAT_TEST(ResultTest)
#include "ResultTest.moc"
