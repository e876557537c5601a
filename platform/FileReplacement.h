#pragma once

#include <QByteArrayView>
#include <QString>
#include <functional>
#include <optional>

namespace platform {

// Puts bytes in place of the content of path. They go to a temporary file beside it, which takes
// the place of path only when every byte has been written and synced to the disk; a full disk, a
// file-size limit or a crash therefore leaves the old file as it was. Returns false when the
// content could not be put in place; no temporary file stays. The folder must exist.
// stopAfter (for tests) makes the write stop after that many bytes and fail, as a full disk would.
bool replaceFileContent(const QString& path, QByteArrayView bytes,
                        std::optional<qint64> stopAfter = std::nullopt);

// The same with the content given a piece at a time; next returns an empty piece at the end.
bool replaceFileContent(const QString& path, const std::function<QByteArrayView()>& next,
                        std::optional<qint64> stopAfter = std::nullopt);

// Why the last replaceFileContent of this thread that returned false failed, in the system's
// words ("No space left on device").
QString lastReplaceFailure();

}  // namespace platform
