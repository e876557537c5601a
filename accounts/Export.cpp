#include "accounts/Export.h"

#include "accounts/RecordDate.h"
#include "accounts/RecordLine.h"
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

QByteArray historyCsv(const HistoryList& history, const std::vector<GameSummary>& detailed) {
    QByteArray out;
    out.reserve(120 * (history.size() + 1));
    const QStringList header = QStringList{QStringLiteral("Date"), QStringLiteral("Time")} +
                               fieldNames() + QStringList{QStringLiteral("Played (ISO 8601)")};
    RecordDateReader reader;
    size_t next = 0;  // the first detailed game not passed yet
    for (qsizetype i = 0; i < header.size(); ++i) {
        if (i > 0) out += ',';
        appendCsvValue(out, header[i]);
    }
    out += "\r\n";
    for (qsizetype row = 1; row < history.size(); ++row) {
        const QString line = history.line(row);
        const std::optional<RecordLineTexts> texts = recordLineTexts(line);
        const QString date = texts ? texts->date : line.mid(kParsedChars + 3);
        const QString time = texts ? texts->time : QString();
        appendCsvValue(out, date);
        out += ',';
        appendCsvValue(out, time);
        for (qint32 value : storedFields(line)) {
            out += ',';
            out += QByteArray::number(value);
        }
        while (next < detailed.size() && detailed[next].game < row) ++next;
        const std::optional<QDateTime> end = next < detailed.size() && detailed[next].game == row
                                                 ? std::optional(detailed[next].end())
                                                 : reader.readTail(history.recordTail(row));
        out += ',';
        if (end) out += end->toString(Qt::ISODate).toLatin1();
        out += "\r\n";
    }
    return out;
}

namespace {

// The document a piece at a time: its head, each game, its end.
class DetailsJsonPieces {
public:
    DetailsJsonPieces(const QString& accountName, qsizetype count, const DetailedGame& game)
        : name_(accountName), count_(count), game_(game) {}

    QByteArrayView next() {
        piece_.clear();
        if (next_ == -1) {
            piece_ += "{\"account\":";
            appendJsonText(piece_, name_);
            piece_ += ",\n";
            appendJsonNames(piece_, "fields", fieldNames());
            piece_ += ",\n";
            appendJsonNames(piece_, "appearances", {"target", "wave", "x", "y", "startMs"});
            piece_ += ",\n";
            appendJsonNames(piece_, "captures",
                            {"target", "wave", "x", "y", "timeMs", "reactionMs"});
            piece_ += ",\n";
            appendJsonNames(piece_, "misses", {"wave", "x", "y", "timeMs"});
            piece_ += ",\n";
            // kind: 0 a move, 1 a press, 2 a release of the left button
            appendJsonNames(piece_, "path", {"kind", "x", "y", "timeMs"});
            piece_ += ",\n\"games\":[";
            next_ = 0;
            return piece_;
        }
        while (next_ < count_) {
            const std::optional<GameDetail> g = game_(next_++);
            if (!g) continue;
            piece_ += written_++ > 0 ? ",\n" : "\n";
            piece_ += detailLine(*g);
            return piece_;
        }
        if (next_ == count_) {
            ++next_;
            piece_ += "\n]}\n";
            return piece_;
        }
        return {};
    }

private:
    QString name_;
    qsizetype count_;
    const DetailedGame& game_;
    qsizetype next_ = -1;  // -1: the head
    qsizetype written_ = 0;
    QByteArray piece_;
};

}  // namespace

QByteArray detailsJson(const QString& accountName, qsizetype count, const DetailedGame& game) {
    DetailsJsonPieces pieces(accountName, count, game);
    QByteArray out;
    for (QByteArrayView p = pieces.next(); !p.isEmpty(); p = pieces.next()) out += p;
    return out;
}

void exportHistoryCsv(const HistoryList& history, const QString& path,
                      const std::vector<GameSummary>& detailed) {
    platform::writeBytes(path, historyCsv(history, detailed));
}

void exportDetailsJson(const QString& accountName, qsizetype count, const DetailedGame& game,
                       const QString& path) {
    DetailsJsonPieces pieces(accountName, count, game);
    platform::writeChunks(path, [&] { return pieces.next(); });
}

}  // namespace accounts
