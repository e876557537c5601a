#include "platform/FileReplacement.h"

#include <QSaveFile>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace platform {

bool replaceFileContent(const QString& path, QByteArrayView bytes,
                        std::optional<qint64> stopAfter) {
    QSaveFile file(path);
    // Unbuffered, so that every failed write shows in write()'s result: with a buffer, commit()
    // ignores a flush that fails and puts a cut or empty file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return false;
    const qint64 size = std::min<qint64>(bytes.size(), stopAfter.value_or(bytes.size()));
    if (file.write(bytes.data(), size) != size || stopAfter) return false;  // discarded unsaved
#ifdef Q_OS_UNIX
    // A disk that is full only shows when the bytes really reach it.
    if (::fsync(file.handle()) != 0) return false;
#endif
    return file.commit();
}

}  // namespace platform
