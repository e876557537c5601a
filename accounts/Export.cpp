#include "accounts/Export.h"

#include "platform/TextFile.h"

namespace accounts {

namespace {

void appendCsvValue(QByteArray& out, const QString& value) {
    const QByteArray bytes = value.toUtf8();
    const bool quoted =
        bytes.contains(',') || bytes.contains('"') || bytes.contains('\r') || bytes.contains('\n');
    if (!quoted) {
        out += bytes;
        return;
    }
    out += '"';
    for (char c : bytes) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

void appendJsonNames(QByteArray& out, const char* key, const QStringList& names) {
    out += '"';
    out += key;
    out += "\":[";
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (i > 0) out += ',';
        appendJsonText(out, names[i]);
    }
    out += ']';
}

// "<date>  <time>" after the 54 digits and three blanks of a record line.
std::pair<QString, QString> dateAndTime(const QString& line) {
    const QString tail = line.mid(kParsedChars + 3);
    const qsizetype gap = tail.indexOf(QStringLiteral("  "));
    if (gap < 0) return {tail, QString()};
    return {tail.left(gap), tail.mid(gap + 2)};
}

}  // namespace

const QStringList& fieldNames() {
    static const QStringList names = [] {
        QStringList n{QStringLiteral("Accuracy"),        QStringLiteral("Captured"),
                      QStringLiteral("Reaction"),        QStringLiteral("Reaction absolute"),
                      QStringLiteral("Total Point"),     QStringLiteral("Action dynamic"),
                      QStringLiteral("Capture dynamic"), QStringLiteral("Reaction dynamic")};
        for (int i = 0; i < 9; ++i) n.append(QStringLiteral("Slots with %1 actions").arg(i));
        n.append(QStringLiteral("Slots with 9 or more actions"));
        return n;
    }();
    return names;
}

QByteArray historyCsv(const HistoryList& history) {
    QByteArray out;
    out.reserve(100 * (history.size() + 1));
    const QStringList header =
        QStringList{QStringLiteral("Date"), QStringLiteral("Time")} + fieldNames();
    for (qsizetype i = 0; i < header.size(); ++i) {
        if (i > 0) out += ',';
        appendCsvValue(out, header[i]);
    }
    out += "\r\n";
    for (qsizetype row = 1; row < history.size(); ++row) {
        const QString line = history.line(row);
        const auto [date, time] = dateAndTime(line);
        appendCsvValue(out, date);
        out += ',';
        appendCsvValue(out, time);
        for (qint32 value : storedFields(line)) {
            out += ',';
            out += QByteArray::number(value);
        }
        out += "\r\n";
    }
    return out;
}

QByteArray detailsJson(const GameDetails& details, const QString& accountName) {
    QByteArray out;
    qsizetype size = 512;
    for (qsizetype i = 0; i < details.size(); ++i) size += details.line(i).size() + 2;
    out.reserve(size);
    out += "{\"account\":";
    appendJsonText(out, accountName);
    out += ",\n";
    appendJsonNames(out, "fields", fieldNames());
    out += ",\n";
    appendJsonNames(out, "appearances", {"target", "wave", "x", "y", "startMs"});
    out += ",\n";
    appendJsonNames(out, "captures", {"target", "wave", "x", "y", "timeMs", "reactionMs"});
    out += ",\n";
    appendJsonNames(out, "misses", {"wave", "x", "y", "timeMs"});
    out += ",\n\"games\":[";
    for (qsizetype i = 0; i < details.size(); ++i) {
        out += i > 0 ? ",\n" : "\n";
        out += details.line(i);
    }
    out += "\n]}\n";
    return out;
}

void exportHistoryCsv(const HistoryList& history, const QString& path) {
    platform::writeBytes(path, historyCsv(history));
}

void exportDetailsJson(const GameDetails& details, const QString& accountName,
                       const QString& path) {
    platform::writeBytes(path, detailsJson(details, accountName));
}

}  // namespace accounts
