#include "accounts/DetailLine.h"

#include <cctype>
#include <limits>

#include "accounts/RecordLine.h"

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
        const bool negative = p_ != end_ && *p_ == '-';
        if (negative) ++p_;
        const char* first = p_;
        qint64 v = 0;
        while (p_ != end_ && *p_ >= '0' && *p_ <= '9') {
            if (p_ - first >= 15) return false;  // far beyond any time of a game
            v = v * 10 + (*p_++ - '0');
        }
        if (p_ == first) return false;
        value = negative ? -v : v;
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
        while (p_ != end_ && (*p_ == ' ' || *p_ == '\t' || *p_ == '\r' || *p_ == '\n')) ++p_;
    }

    const char* p_;
    const char* end_;
};

constexpr qint64 kIntMin = std::numeric_limits<qint32>::min();
constexpr qint64 kIntMax = std::numeric_limits<qint32>::max();
constexpr std::pair<qint64, qint64> kTarget{1, game::kTargetCount};
constexpr std::pair<qint64, qint64> kWave{1, 8};
constexpr std::pair<qint64, qint64> kAny{kIntMin, kIntMax};

// "yyyy-MM-ddTHH:mm:ss.zzz", local.
std::optional<QDateTime> dateTimeOf(const QByteArray& text) {
    if (text.size() != 23 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':' || text[19] != '.')
        return std::nullopt;
    const auto number = [&text](int from, int length, bool& ok) {
        int v = 0;
        for (int i = from; i < from + length; ++i) {
            if (text[i] < '0' || text[i] > '9') ok = false;
            v = v * 10 + (text[i] - '0');
        }
        return v;
    };
    bool ok = true;
    const QDate date(number(0, 4, ok), number(5, 2, ok), number(8, 2, ok));
    const QTime time(number(11, 2, ok), number(14, 2, ok), number(17, 2, ok), number(20, 3, ok));
    if (!ok || !date.isValid() || !time.isValid()) return std::nullopt;
    return QDateTime(date, time);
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
    out += '}';
    return out;
}

std::optional<GameDetail> parseDetailLine(QByteArrayView line) {
    Reader in(line);
    GameDetail g;
    game::GameEvents& e = g.events;
    enum Key { Game, Date, Time, Start, End, Fields, Appearances, Captures, Misses, KeyCount };
    static const std::array<QByteArrayView, KeyCount> names{
        "game", "date", "time", "start", "end", "fields", "appearances", "captures", "misses"};
    std::array<bool, KeyCount> seen{};
    QByteArray key, text;
    if (!in.take('{')) return std::nullopt;
    do {
        if (!in.text(key) || !in.take(':')) return std::nullopt;
        int k = 0;
        while (k < KeyCount && names[k] != key) ++k;
        if (k == KeyCount) {
            if (!in.skipValue()) return std::nullopt;
            continue;
        }
        if (seen[k]) return std::nullopt;
        seen[k] = true;
        bool ok = true;
        switch (Key(k)) {
            case Game: {
                qint64 row = 0;
                ok = in.integer(row, 1, std::numeric_limits<qsizetype>::max() / 2);
                g.game = qsizetype(row);
                break;
            }
            case Date:
                ok = in.text(text);
                g.dateText = QString::fromUtf8(text);
                break;
            case Time:
                ok = in.text(text);
                g.timeText = QString::fromUtf8(text);
                break;
            case Start:
            case End: {
                ok = in.text(text);
                const auto at = ok ? dateTimeOf(text) : std::nullopt;
                ok = at.has_value();
                if (ok) (k == Start ? e.start : g.end) = *at;
                break;
            }
            case Fields: {
                ok = in.take('[');
                for (int f = 0; ok && f < kFieldCount; ++f) {
                    qint64 v = 0;
                    ok = (f == 0 || in.take(',')) && in.integer(v, 0, 999);
                    g.fields[f] = qint32(v);
                }
                ok = ok && in.take(']');
                break;
            }
            case Appearances:
                ok = in.rows<5>({kTarget, kWave, kAny, kAny, kAny}, [&](const auto& r) {
                    e.appearances.push_back(
                        {int(r[0]), int(r[1]), QPoint(int(r[2]), int(r[3])), qint32(r[4])});
                });
                break;
            case Captures:
                ok = in.rows<6>({kTarget, kWave, kAny, kAny, kAny, kAny}, [&](const auto& r) {
                    e.captures.push_back({int(r[0]), int(r[1]), QPoint(int(r[2]), int(r[3])),
                                          qint32(r[4]), qint32(r[5])});
                });
                break;
            case Misses:
                ok = in.rows<4>({kWave, kAny, kAny, kAny}, [&](const auto& r) {
                    e.misses.push_back({int(r[0]), QPoint(int(r[1]), int(r[2])), qint32(r[3])});
                });
                break;
            case KeyCount:
                break;
        }
        if (!ok) return std::nullopt;
    } while (in.take(','));
    if (!in.take('}') || !in.atEnd()) return std::nullopt;
    for (bool s : seen)
        if (!s) return std::nullopt;
    return g;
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
    return recordLine(game.fields, game.dateText, game.timeText) == line;
}

}  // namespace accounts
