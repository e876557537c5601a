#include "platform/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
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
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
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

void writeLines(const QString& path, const QStringList& lines, TextEncoding encoding) {
    QString text;
    for (const QString& line : lines) text += line + QStringLiteral("\r\n");
    std::optional<QByteArray> bytes;
    if (encoding == TextEncoding::Windows1251) bytes = encodeWindows1251(text);
    // UTF-8 also where the code page cannot hold a character: better a file in another encoding
    // than a name that comes back as question marks.
    if (!bytes) bytes = text.toUtf8();

    // The temporary file lies beside the target; a missing folder is never made.
    if (!replaceFileContent(path, *bytes, std::exchange(failAfterBytes, std::nullopt)))
        throw FileCreateError(path);
}

void removeStaleTemporaryFiles(const QString& folder, const QString& fileName) {
    const QRegularExpression temporary(QRegularExpression::anchoredPattern(
        QRegularExpression::escape(fileName) + QStringLiteral("\\.[A-Za-z0-9]{6}")));
    const QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (entry.isSymLink() || !temporary.match(entry.fileName()).hasMatch()) continue;
        QFile::remove(entry.filePath());
    }
}

}  // namespace platform
