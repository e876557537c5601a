#pragma once

#include <QString>
#include <optional>

namespace platform {

// What tells one version of a file from another without reading it: size, time of the last
// change to the nanosecond, and which file it is (a file put in its place is another one).
struct FileStamp {
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint64 inode = 0;
    quint64 device = 0;
    bool operator==(const FileStamp&) const = default;
};

// Empty when there is no such file.
std::optional<FileStamp> fileStampOf(const QString& path);

}  // namespace platform
