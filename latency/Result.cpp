/*
 * Turns a finished run into JSON text in two forms and keeps a short list of past runs in the
 * settings store. The command-line form is put together as text with figures rounded to three
 * places; the stored form goes through Qt's JSON classes and is the one that is read back.
 * keepResult loads the old list through keptResults, puts the new run in front and writes the list
 * again, so the name of a value is its place in the list, newest first.
 */
#include "latency/Result.h"

#include <QJsonDocument>
#include <QJsonObject>

#include "platform/Errors.h"
#include "platform/Registry.h"

namespace latency {

namespace {

// The reader and the writer both use this path under the LocalMachine root; a change here leaves
// the results kept so far behind.
const QString kKey = QStringLiteral("\\Software\\Morvane\\Zinkat\\LatencyTest");

// Milliseconds to the microsecond, which is finer than any trial can be timed.
QString ms(double value) {
    // QString::number writes a dot whatever the system's locale, which JSON needs: 4.16667 becomes
    // 4.167.
    return QString::number(value, 'f', 3);
}

QString summaryJson(const Summary& s) {
    // One call of arg with all the texts fills the places in a single pass, so the text put in is
    // not itself searched for places.
    return QStringLiteral("{\"p50\":%1,\"p95\":%2,\"p99\":%3,\"max\":%4}")
        .arg(ms(s.p50), ms(s.p95), ms(s.p99), ms(s.max));
}

// Medians of 6 and 4 ms give 1.500; with 0 as the second there is no ratio, and the word null
// keeps the line valid JSON.
QString ratioJson(double a, double b) {
    const std::optional<double> r = ratio(a, b);
    return r ? QString::number(*r, 'f', 3) : QStringLiteral("null");
}

// The names here must match those summaryFrom asks for, or the stored text is refused when it is
// read back.
QJsonObject summaryObject(const Summary& s) {
    return {{QStringLiteral("count"), s.count},
            {QStringLiteral("p50"), s.p50},
            {QStringLiteral("p95"), s.p95},
            {QStringLiteral("p99"), s.p99},
            {QStringLiteral("max"), s.max}};
}

// A key that is missing from the outer object arrives as an undefined value and is turned away by
// the first test.
std::optional<Summary> summaryFrom(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    for (const char* name : {"count", "p50", "p95", "p99", "max"})
        if (!o.value(QLatin1String(name)).isDouble()) return std::nullopt;
    Summary s;
    s.count = o.value(QStringLiteral("count")).toInt();
    s.p50 = o.value(QStringLiteral("p50")).toDouble();
    s.p95 = o.value(QStringLiteral("p95")).toDouble();
    s.p99 = o.value(QStringLiteral("p99")).toDouble();
    s.max = o.value(QStringLiteral("max")).toDouble();
    return s;
}

QString valueName(int index) {
    // Index 0 is the value "1", the newest result, and index 9 is "10".
    return QString::number(index + 1);
}

}  // namespace

QString toJsonLine(const Result& r) {
    return QStringLiteral(
               "{\"trials\":%1,\"refresh_ms\":%2,\"poll_ms\":%3,\"zinkat\":%4,\"widget\":%5,"
               "\"ratio\":{\"p50\":%6,\"p99\":%7}}")
        .arg(QString::number(r.trials), ms(r.refreshMs), ms(r.pollMs), summaryJson(r.zinkat),
             summaryJson(r.widget), ratioJson(r.zinkat.p50, r.widget.p50),
             ratioJson(r.zinkat.p99, r.widget.p99));
}

QString toStoredText(const Result& r) {
    // Qt::ISODate has no milliseconds, so the time comes back in whole seconds. The figures are
    // stored unrounded.
    const QJsonObject o{{QStringLiteral("when"), r.when.toString(Qt::ISODate)},
                        {QStringLiteral("trials"), r.trials},
                        {QStringLiteral("refresh_ms"), r.refreshMs},
                        {QStringLiteral("poll_ms"), r.pollMs},
                        {QStringLiteral("zinkat"), summaryObject(r.zinkat)},
                        {QStringLiteral("widget"), summaryObject(r.widget)}};
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact));
}

std::optional<Result> fromStoredText(const QString& text) {
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
    // Text that is not JSON gives a null document, which is no object either, so it ends here too.
    if (!doc.isObject()) return std::nullopt;
    const QJsonObject o = doc.object();
    const std::optional<Summary> zinkat = summaryFrom(o.value(QStringLiteral("zinkat")));
    const std::optional<Summary> widget = summaryFrom(o.value(QStringLiteral("widget")));
    Result r;
    r.when = QDateTime::fromString(o.value(QStringLiteral("when")).toString(), Qt::ISODate);
    // Only these parts are required. A missing refresh_ms or poll_ms reads as 0, which for the
    // refresh period already stands for unknown.
    if (!zinkat || !widget || !r.when.isValid() || !o.value(QStringLiteral("trials")).isDouble())
        return std::nullopt;
    r.trials = o.value(QStringLiteral("trials")).toInt();
    r.refreshMs = o.value(QStringLiteral("refresh_ms")).toDouble();
    r.pollMs = o.value(QStringLiteral("poll_ms")).toDouble();
    r.zinkat = *zinkat;
    r.widget = *widget;
    return r;
}

std::vector<Result> keptResults(const QString& storeFile) {
    std::vector<Result> results;
    if (storeFile.isEmpty()) return results;  // a run from the command line keeps nothing
    try {
        platform::Registry registry(storeFile, std::nullopt);
        registry.setRootKey(platform::RootKey::LocalMachine);
        if (!registry.keyExists(kKey) || !registry.openKey(kKey, false)) return results;
        for (int i = 0; i < kKeptResults; ++i) {
            // A gap is passed over and the list closes up: with the values 1, 2 and 4 present, the
            // last one becomes the third result.
            if (!registry.valueExists(valueName(i))) continue;
            try {
                if (auto r = fromStoredText(registry.readString(valueName(i))))
                    results.push_back(*r);
            } catch (const platform::LibraryError&) {
                // A value of another type is no result; the others still are.
            }
        }
    } catch (const platform::LibraryError&) {
        // An error of the store as a whole also drops what was read before it, so the caller never
        // gets a list cut short by a failing store.
        results.clear();
    }
    return results;
}

void keepResult(const QString& storeFile, const Result& result) {
    std::vector<Result> results = keptResults(storeFile);
    results.insert(results.begin(), result);
    // The new result is already in front, so the cut falls on the oldest: ten kept and one new
    // make eleven, and the last goes.
    if (results.size() > static_cast<std::size_t>(kKeptResults)) results.resize(kKeptResults);
    platform::Registry registry(storeFile, std::nullopt);
    registry.setRootKey(platform::RootKey::LocalMachine);
    if (!registry.openKey(kKey, true)) throw platform::RegistryError::setData(valueName(0));
    // Every value is written again because each older result moves down one place: what was "1" is
    // now "2".
    for (std::size_t i = 0; i < results.size(); ++i)
        registry.writeString(valueName(static_cast<int>(i)), toStoredText(results[i]));
}

}  // namespace latency
