#include "accounts/DetailLine.h"

#include <algorithm>
#include <cctype>
#include <limits>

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

// A reader of exactly the JSON a detail line needs: objects, arrays, texts and integers.
class Reader {
public:
    explicit Reader(QByteArrayView text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool atEnd() {
        space();
        return p_ == end_;
    }
    bool take(char c) {
        space();
        if (p_ == end_ || *p_ != c) return false;
        ++p_;
        return true;
    }
    bool peek(char c) {
        space();
        return p_ != end_ && *p_ == c;
    }

    bool integer(qint64& value, qint64 low, qint64 high) {
        space();
        // A local cursor keeps the loop in registers: this is where a load spends its time.
        const char* p = p_;
        const bool negative = p != end_ && *p == '-';
        if (negative) ++p;
        const char* first = p;
        quint64 v = 0;
        while (p != end_ && quint8(*p - '0') <= 9) v = v * 10 + quint8(*p++ - '0');
        p_ = p;
        if (p == first || p - first > 15) return false;  // 15 digits: far beyond any time of a game
        value = negative ? -qint64(v) : qint64(v);
        return value >= low && value <= high;
    }

    // A text whose bytes are UTF-8; escapes as JSON has them.
    bool text(QByteArray& out) {
        out.clear();
        if (!take('"')) return false;
        for (;;) {
            const char* run = p_;
            while (p_ != end_ && *p_ != '"' && *p_ != '\\' &&
                   static_cast<unsigned char>(*p_) >= 0x20)
                ++p_;
            out.append(run, p_ - run);
            if (p_ == end_ || static_cast<unsigned char>(*p_) < 0x20) return false;
            if (*p_++ == '"') return true;
            if (p_ == end_) return false;
            const char e = *p_++;
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    if (end_ - p_ < 4) return false;
                    bool ok = false;
                    const uint code = QByteArrayView(p_, 4).toUInt(&ok, 16);
                    if (!ok) return false;
                    p_ += 4;
                    out += QString(QChar(char16_t(code))).toUtf8();
                    break;
                }
                default:
                    return false;
            }
        }
    }

    // A value of any kind, passed over.
    bool skipValue(int depth = 0) {
        if (depth > 16) return false;
        space();
        if (p_ == end_) return false;
        if (*p_ == '"') {
            QByteArray ignored;
            return text(ignored);
        }
        if (*p_ == '{' || *p_ == '[') {
            const char close = *p_ == '{' ? '}' : ']';
            ++p_;
            if (take(close)) return true;
            do {
                if (close == '}') {
                    QByteArray key;
                    if (!text(key) || !take(':')) return false;
                }
                if (!skipValue(depth + 1)) return false;
            } while (take(','));
            return take(close);
        }
        const char* first = p_;
        while (p_ != end_ && (std::isalnum(static_cast<unsigned char>(*p_)) || *p_ == '-' ||
                              *p_ == '+' || *p_ == '.'))
            ++p_;
        return p_ != first;
    }

    // [[n, n, ...], ...]: rows of width numbers, each within its bounds.
    template <size_t width, typename Add>
    bool rows(const std::array<std::pair<qint64, qint64>, width>& bounds, Add add) {
        if (!take('[')) return false;
        if (take(']')) return true;
        do {
            std::array<qint64, width> row;
            if (!take('[')) return false;
            for (size_t i = 0; i < width; ++i) {
                if (i > 0 && !take(',')) return false;
                if (!integer(row[i], bounds[i].first, bounds[i].second)) return false;
            }
            if (!take(']')) return false;
            add(row);
        } while (take(','));
        return take(']');
    }

private:
    void space() {
        const char* p = p_;
        while (p != end_ && (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n')) ++p;
        p_ = p;
    }

    const char* p_;
    const char* end_;
};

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
    Reader in(line);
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

bool matches(const std::array<qint32, kFieldCount>& fields, const QString& dateText,
             const QString& timeText, const QString& line) {
    return recordLine(fields, dateText, timeText) == line;
}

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

std::array<qint32, kFieldCount> storedFields(const QString& recordLine) {
    std::array<qint32, kFieldCount> fields{};
    for (int k = 0; k < kFieldCount; ++k) fields[k] = recordLine.mid(3 * k, 3).toInt();
    return fields;
}

bool describesRecordLine(const GameDetail& game, const QString& line) {
    return matches(game.fields, game.dateText, game.timeText, line);
}

}  // namespace accounts
