/*
 * Takes a file's stamp from a single stat call, so all its fields describe the same file.
 */
#include "platform/FileStamp.h"

#include <sys/stat.h>

#include <QFile>

namespace platform {

std::optional<FileStamp> fileStampOf(const QString& path) {
    struct stat info {};
    // Symbolic links are followed: the stamp is the target's.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return FileStamp{qint64(info.st_size),
                     qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec,
                     quint64(info.st_ino), quint64(info.st_dev)};
}

}  // namespace platform
