#include "platform/FileReplacement.h"

#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace platform {

namespace {
thread_local QString failure;

bool failed(const QString& reason) {
    failure = reason;
    return false;
}

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}
}  // namespace

QString lastReplaceFailure() {
    return failure;
}

bool replaceFileContent(const QString& path, QByteArrayView bytes,
                        std::optional<qint64> stopAfter) {
    bool given = false;
    return replaceFileContent(
        path,
        [&]() -> QByteArrayView {
            if (given) return {};
            given = true;
            return bytes;
        },
        stopAfter);
}

bool replaceFileContent(const QString& path, const std::function<QByteArrayView()>& next,
                        std::optional<qint64> stopAfter) {
    QSaveFile file(path);
    // Unbuffered, so that every failed write shows in write()'s result: with a buffer, commit()
    // ignores a flush that fails and puts a cut or empty file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failed(file.errorString());
    qint64 written = 0;
    for (QByteArrayView piece = next(); !piece.isEmpty(); piece = next()) {
        qint64 size = piece.size();
        if (stopAfter) size = std::min(size, *stopAfter - written);
        if (file.write(piece.data(), size) != size)
            return failed(systemReason(errno));  // discarded unsaved
        written += size;
        if (size < piece.size()) return failed(systemReason(ENOSPC));  // as a full disk would
    }
    if (stopAfter) return failed(systemReason(ENOSPC));
#ifdef Q_OS_UNIX
    // A disk that is full only shows when the bytes really reach it.
    if (::fsync(file.handle()) != 0) return failed(systemReason(errno));
#endif
    if (!file.commit()) return failed(file.errorString());
    return true;
}

}  // namespace platform
