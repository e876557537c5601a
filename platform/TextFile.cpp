#include "platform/TextFile.h"

#include <QFile>
#include <QSaveFile>
#include <optional>
#include <utility>

#include "platform/Errors.h"

namespace platform {

namespace {
std::optional<qint64> failAfterBytes;  // set by the test hook for the next write only
}  // namespace

namespace testing {
void failWritesAfterBytes(qint64 n) {
    failAfterBytes = n;
}
void resetWriteFailures() {
    failAfterBytes.reset();
}
}  // namespace testing

QStringList readLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw FileOpenError(path);
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
    const QString text = QString::fromUtf8(bytes);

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

void writeLines(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) bytes += line.toUtf8() + "\r\n";

    // QSaveFile writes beside the target and renames only on commit; it never makes the folder.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) throw FileCreateError(path);
    if (const auto cutOff = std::exchange(failAfterBytes, std::nullopt)) {
        file.write(bytes.left(*cutOff));
        file.cancelWriting();
    } else if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
    }
    if (!file.commit()) throw FileCreateError(path);
}

}  // namespace platform
