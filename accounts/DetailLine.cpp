#include "accounts/DetailLine.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "accounts/JsonReader.h"
#include "accounts/RecordLine.h"
#include "evaluation/Percentiles.h"
#include "game/GameState.h"

namespace accounts {

namespace {

void appendNumber(QByteArray& out, qint64 value) {
    char digits[24];
    int n = 0;
    const bool negative = value < 0;
    quint64 v = negative ? quint64(-(value + 1)) + 1 : quint64(value);
    do {
        digits[n++] = char('0' + v % 10);
        v /= 10;
    } while (v > 0);
    if (negative) out += '-';
    while (n > 0) out += digits[--n];
}

void appendText(QByteArray& out, const QString& text) {
    appendJsonText(out, text);
}

void appendDateTime(QByteArray& out, const QDateTime& at) {
    appendText(out, at.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")));
}

template <typename Row, typename Write>
void appendRows(QByteArray& out, const char* key, const std::vector<Row>& rows, Write write) {
    out += ",\"";
    out += key;
    out += "\":[";
    for (size_t i = 0; i < rows.size(); ++i) {
        if (i > 0) out += ',';
        out += '[';
        write(rows[i]);
        out += ']';
    }
    out += ']';
}

constexpr qint64 kIntMin = std::numeric_limits<qint32>::min();
constexpr qint64 kIntMax = std::numeric_limits<qint32>::max();
constexpr std::pair<qint64, qint64> kTarget{1, game::kTargetCount};
constexpr std::pair<qint64, qint64> kWave{1, 8};
constexpr std::pair<qint64, qint64> kAny{kIntMin, kIntMax};
constexpr std::pair<qint64, qint64> kAimKind{0, 2};  // move, press, release
constexpr qint64 kMsecsPerDay = 86'400'000;
const qint64 kWallEpochDay = QDate(1970, 1, 1).toJulianDay();

// "yyyy-MM-ddTHH:mm:ss.zzz" as wall-clock milliseconds.
std::optional<qint64> wallMsecsOfText(const QByteArray& text) {
    if (text.size() != 23 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || text[19] != '.')
        return std::nullopt;
    bool ok = true;
    const auto number = [&text, &ok](int from, int length) {
        int v = 0;
        for (int i = from; i < from + length; ++i) {
            if (text[i] < '0' || text[i] > '9') ok = false;
            v = v * 10 + (text[i] - '0');
        }
        return v;
    };
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const QTime time(number(11, 2), number(14, 2), number(17, 2), number(20, 3));
    if (!ok || !date.isValid() || !time.isValid()) return std::nullopt;
    return (date.toJulianDay() - kWallEpochDay) * kMsecsPerDay + time.msecsSinceStartOfDay();
}

// What a line says before and beside its events.
struct Head {
    qsizetype game = 0;
    QString dateText, timeText;
    qint64 startWallMs = 0, endWallMs = 0;
    std::array<qint32, kFieldCount> fields{};
};

// Reads a detail line: the head into head, each event row into events (appearance, capture,
// miss). False for anything that is not a detail line.
template <typename Events>
bool readDetail(QByteArrayView line, Head& head, Events& events) {
    JsonReader in(line);
    enum Key {
        Game,
        Date,
        Time,
        Start,
        End,
        Fields,
        Appearances,
        Captures,
        Misses,
        Path,  // the only key a line may leave out: lines of games before the aim path have none
        KeyCount
    };
    static const std::array<QByteArrayView, KeyCount> names{
        "game",   "date",        "time",     "start",  "end",
        "fields", "appearances", "captures", "misses", "path"};
    std::array<bool, KeyCount> seen{};
    QByteArray key, text;
    if (!in.take('{')) return false;
    do {
        if (!in.text(key) || !in.take(':')) return false;
        int k = 0;
        while (k < KeyCount && names[k] != key) ++k;
        if (k == KeyCount) {
            if (!in.skipValue()) return false;
            continue;
        }
        if (seen[k]) return false;
        seen[k] = true;
        bool ok = true;
        switch (Key(k)) {
            case Game: {
                qint64 row = 0;
                ok = in.integer(row, 1, std::numeric_limits<qsizetype>::max() / 2);
                head.game = qsizetype(row);
                break;
            }
            case Date:
            case Time:
                ok = in.text(text);
                (k == Date ? head.dateText : head.timeText) = QString::fromUtf8(text);
                break;
            case Start:
            case End: {
                ok = in.text(text);
                const auto at = ok ? wallMsecsOfText(text) : std::nullopt;
                ok = at.has_value();
                if (ok) (k == Start ? head.startWallMs : head.endWallMs) = *at;
                break;
            }
            case Fields: {
                ok = in.take('[');
                for (int f = 0; ok && f < kFieldCount; ++f) {
                    qint64 v = 0;
                    ok = (f == 0 || in.take(',')) && in.integer(v, 0, 999);
                    head.fields[f] = qint32(v);
                }
                ok = ok && in.take(']');
                break;
            }
            case Appearances:
                ok = in.rows<5>({kTarget, kWave, kAny, kAny, kAny},
                                [&](const auto& r) { events.appearance(r); });
                break;
            case Captures:
                ok = in.rows<6>({kTarget, kWave, kAny, kAny, kAny, kAny},
                                [&](const auto& r) { events.capture(r); });
                break;
            case Misses:
                ok = in.rows<4>({kWave, kAny, kAny, kAny}, [&](const auto& r) { events.miss(r); });
                break;
            case Path:
                ok =
                    in.rows<4>({kAimKind, kAny, kAny, kAny}, [&](const auto& r) { events.aim(r); });
                break;
            case KeyCount:
                break;
        }
        if (!ok) return false;
    } while (in.take(','));
    if (!in.take('}') || !in.atEnd()) return false;
    return std::all_of(seen.begin(), seen.begin() + Path, [](bool s) { return s; });
}

// The events in full.
struct AllEvents {
    game::GameEvents& e;
    void appearance(const std::array<qint64, 5>& r) {
        e.appearances.push_back({int(r[0]), int(r[1]), QPoint(int(r[2]), int(r[3])), qint32(r[4])});
    }
    void capture(const std::array<qint64, 6>& r) {
        e.captures.push_back(
            {int(r[0]), int(r[1]), QPoint(int(r[2]), int(r[3])), qint32(r[4]), qint32(r[5])});
    }
    void miss(const std::array<qint64, 4>& r) {
        e.misses.push_back({int(r[0]), QPoint(int(r[1]), int(r[2])), qint32(r[3])});
    }
    void aim(const std::array<qint64, 4>& r) {
        e.path.push_back({game::AimSample::Kind(r[0]), QPoint(int(r[1]), int(r[2])), qint32(r[3])});
    }
};

}  // namespace

QByteArray detailLine(const GameDetail& g) {
    const game::GameEvents& e = g.events;
    QByteArray out;
    out.reserve(320 + 24 * qsizetype(e.appearances.size() + e.captures.size() + e.misses.size()));
    out += "{\"game\":";
    appendNumber(out, g.game);
    out += ",\"date\":";
    appendText(out, g.dateText);
    out += ",\"time\":";
    appendText(out, g.timeText);
    out += ",\"start\":";
    appendDateTime(out, e.start);
    out += ",\"end\":";
    appendDateTime(out, g.end);
    out += ",\"fields\":[";
    for (int k = 0; k < kFieldCount; ++k) {
        if (k > 0) out += ',';
        appendNumber(out, g.fields[k]);
    }
    out += ']';
    const auto numbers = [&out](std::initializer_list<qint64> values) {
        bool first = true;
        for (qint64 v : values) {
            if (!first) out += ',';
            first = false;
            appendNumber(out, v);
        }
    };
    appendRows(out, "appearances", e.appearances, [&](const game::Appearance& a) {
        numbers({a.target, a.wave, a.centre.x(), a.centre.y(), a.startMs});
    });
    appendRows(out, "captures", e.captures, [&](const game::Capture& c) {
        numbers({c.target, c.wave, c.at.x(), c.at.y(), c.timeMs, c.reactionMs});
    });
    appendRows(out, "misses", e.misses, [&](const game::Miss& m) {
        numbers({m.wave, m.at.x(), m.at.y(), m.timeMs});
    });
    if (!e.path.empty())
        appendRows(out, "path", e.path, [&](const game::AimSample& a) {
            numbers({qint64(a.kind), a.at.x(), a.at.y(), a.timeMs});
        });
    out += '}';
    return out;
}

QDateTime GameSummary::start() const {
    return dateTimeOfWall(startWallMs);
}

QDateTime GameSummary::end() const {
    return dateTimeOfWall(endWallMs);
}

qint64 wallMsecsOf(const QDateTime& local) {
    return (local.date().toJulianDay() - kWallEpochDay) * kMsecsPerDay +
           local.time().msecsSinceStartOfDay();
}

QDateTime dateTimeOfWall(qint64 wallMsecs) {
    const qint64 day =
        wallMsecs >= 0 ? wallMsecs / kMsecsPerDay : -((-wallMsecs - 1) / kMsecsPerDay) - 1;
    return QDateTime(QDate::fromJulianDay(kWallEpochDay + day),
                     QTime::fromMSecsSinceStartOfDay(int(wallMsecs - day * kMsecsPerDay)));
}

std::optional<GameDetail> parseDetailLine(QByteArrayView line) {
    Head head;
    GameDetail g;
    AllEvents events{g.events};
    if (!readDetail(line, head, events)) return std::nullopt;
    g.game = head.game;
    g.dateText = head.dateText;
    g.timeText = head.timeText;
    g.events.start = dateTimeOfWall(head.startWallMs);
    g.end = dateTimeOfWall(head.endWallMs);
    g.fields = head.fields;
    return g;
}

GameSummary summaryOf(const GameDetail& game) {
    GameSummary s;
    s.game = game.game;
    s.startWallMs = wallMsecsOf(game.events.start);
    s.endWallMs = wallMsecsOf(game.end);
    s.fields = game.fields;
    s.appearances = qint32(game.events.appearances.size());
    s.captures = qint32(game.events.captures.size());
    s.misses = qint32(game.events.misses.size());
    std::vector<qint32> reactions;
    reactions.reserve(game.events.captures.size());
    for (const game::Capture& c : game.events.captures) reactions.push_back(c.reactionMs);
    s.medianReactionMs = evaluation::median(std::move(reactions));
    s.bestWave = evaluation::bestWave(game.events);
    return s;
}

void appendJsonText(QByteArray& out, const QString& text) {
    static const char hex[] = "0123456789abcdef";
    out += '"';
    for (char c : text.toUtf8()) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

bool describesRecordLine(const GameDetail& game, const QString& line) {
    return recordLine(game.fields, game.dateText, game.timeText) == line;
}

}  // namespace accounts
