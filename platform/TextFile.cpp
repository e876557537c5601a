#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/Errors.h"
#include "platform/FileReplacement.h"
#include "platform/Windows1251.h"

namespace platform {

namespace {
std::optional<qint64> failAfterBytes;  // set by the test hook for the next write only

// The text of the bytes: UTF-8 when they are valid UTF-8, else Windows-1251.
QString decode(QByteArrayView bytes, TextEncoding& encoding) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes = bytes.sliced(3);
    }
    // The mark is taken off once, above; a second one is the text's own character.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8(bytes);
    if (!utf8.hasError()) {
        encoding = TextEncoding::Utf8;
        return text;
    }
    encoding = TextEncoding::Windows1251;
    return decodeWindows1251(bytes);
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') continue;
        lines.append(text.mid(start, i - start));
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.append(text.mid(start));
    return lines;
}

// A player's own copy such as "profile.ini.backup" or "Bob.log.Before" has the same shape as a
// temporary file; a temporary's six random characters are almost never one word like that.
bool looksLikeAWord(QStringView six) {
    for (qsizetype i = 0; i < six.size(); ++i) {
        if (!six[i].isLetter()) return false;
        if (i > 1 && six[i].isUpper() != six[1].isUpper()) return false;
    }
    return true;
}

}  // namespace

namespace testing {
void failWritesAfterBytes(qint64 n) {
    failAfterBytes = n;
}
void resetWriteFailures() {
    failAfterBytes.reset();
}
}  // namespace testing

QStringList readLines(const QString& path, TextEncoding* encoding) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw FileOpenError(path);
    TextEncoding found = TextEncoding::Utf8;
    const QStringList lines = splitLines(decode(file.readAll(), found));
    if (encoding) *encoding = found;
    return lines;
}

QByteArray encodeText(const QString& text, TextEncoding encoding) {
    // Whatever is written must read back as the same text: a file that reads otherwise would
    // rename an account or cut a name.
    const auto readsBack = [&text](const QByteArray& bytes) {
        TextEncoding read{};
        return decode(bytes, read) == text;
    };
    if (encoding == TextEncoding::Windows1251) {
        // Not where the code page cannot hold a character, nor where its bytes would read as
        // other text: as UTF-8 ("Рђ" is the UTF-8 of "А") or with a mark taken off ("п»ї").
        const std::optional<QByteArray> bytes = encodeWindows1251(text);
        if (bytes && readsBack(*bytes)) return *bytes;
    }
    QByteArray utf8 = text.toUtf8();
    // A text that starts with the mark's own character keeps it behind a mark that reading
    // takes off.
    if (!readsBack(utf8)) utf8.prepend("\xEF\xBB\xBF");
    return utf8;
}

void writeLines(const QString& path, const QStringList& lines, TextEncoding encoding) {
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    // The temporary file lies beside the target; a missing folder is never made.
    writeBytes(path, encodeText(text, encoding));
}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw FileOpenError(path);
    return file.readAll();
}

bool isValidUtf8(QByteArrayView bytes) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = p + bytes.size();
    while (p < end) {
        // Plain ASCII eight bytes at a time: nearly every byte of a history.
        while (end - p >= 8) {
            quint64 word;
            std::memcpy(&word, p, 8);
            if (word & 0x8080808080808080ull) break;
            p += 8;
        }
        if (p == end) break;
        const unsigned char c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int more;
        unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            if (c == 0xE0) low = 0xA0;   // no overlong forms
            if (c == 0xED) high = 0x9F;  // no surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0) low = 0x90;
            if (c == 0xF4) high = 0x8F;  // nothing past U+10FFFF
        } else {
            return false;
        }
        if (end - p <= more) return false;
        if (p[1] < low || p[1] > high) return false;
        for (int i = 2; i <= more; ++i)
            if ((p[i] & 0xC0) != 0x80) return false;
        p += more + 1;
    }
    return true;
}

void writeBytes(const QString& path, QByteArrayView bytes) {
    if (!replaceFileContent(path, bytes, std::exchange(failAfterBytes, std::nullopt)))
        throw FileCreateError(path, lastReplaceFailure());
}

void writeChunks(const QString& path, const std::function<QByteArrayView()>& next) {
    if (!replaceFileContent(path, next, std::exchange(failAfterBytes, std::nullopt)))
        throw FileCreateError(path, lastReplaceFailure());
}

void removeStaleTemporaryFiles(const QString& folder, const QString& fileName) {
    const QRegularExpression temporary(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(fileName) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (entry.isSymLink() || !temporary.match(entry.fileName()).hasMatch()) continue;
        if (looksLikeAWord(entry.fileName().right(6))) continue;
        QFile::remove(entry.filePath());
    }
}

void removeStaleTemporariesOfAll(const QString& folder, const QString& suffix) {
    const QRegularExpression temporary(QRegularExpression::anchoredPattern(
        QStringLiteral("(.+") + QRegularExpression::escape(suffix) +
        QStringLiteral(")\\.[A-Za-z0-9]{6}")));
    const QDir dir(folder);
    QStringList written;
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QRegularExpressionMatch match = temporary.match(entry);
        if (match.hasMatch() && !written.contains(match.captured(1)))
            written.append(match.captured(1));
    }
    for (const QString& file : written) removeStaleTemporaryFiles(folder, file);
}

}  // namespace platform
