/*
 * Reads JSON in one forward pass, moving a cursor through bytes that the caller keeps alive. The
 * caller asks for what it expects next; each step skips blanks, then tells whether the item was
 * there. After a failed integer(), text(), skipValue() or rows() the cursor may stand inside the
 * item, so reading cannot simply go on from there.
 */
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cctype>
#include <utility>

namespace accounts {

// Kept by hand rather than QJsonDocument: on a real detail line it reads ten times faster.
// A reader of exactly the JSON a detail line needs: objects, arrays, texts and integers.
class JsonReader {
public:
    explicit JsonReader(QByteArrayView text) : p_(text.data()), end_(text.data() + text.size()) {}

    bool atEnd() {
        space();
        return p_ == end_;
    }
    // Moves past c only on a match, so a caller can try one character and then another.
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

    // Reads an optional minus and 1 to 15 digits: "-42," gives -42 and leaves the cursor on the
    // comma. A fraction is not taken: "1.5" gives 1 and the cursor stays on the point. value is
    // set even when it lies outside low to high.
    bool integer(qint64& value, qint64 low, qint64 high) {
        space();
        // A local cursor keeps the loop in registers: this is where a load spends its time.
        const char* p = p_;
        const bool negative = p != end_ && *p == '-';
        if (negative) ++p;
        const char* first = p;
        // Unsigned, so a very long run of digits wraps with a defined result before the length
        // check refuses it.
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
            // Plain bytes are appended a run at a time; a raw control byte, or the end of the
            // input before the closing quote, fails.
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
        // Bounds the recursion, and so the stack, whatever the input: values at depth 0 to 16
        // pass, a deeper one fails.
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
                // A value must follow each comma: in "[1,]" this call meets the bracket and fails.
                if (!skipValue(depth + 1)) return false;
            } while (take(','));
            return take(close);
        }
        // Numbers, true, false and null pass as a run of characters, their spelling unchecked; an
        // empty run fails.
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
            // Called as soon as a row is complete, so when a later row fails the earlier ones have
            // been handed over already.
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

}  // namespace accounts
