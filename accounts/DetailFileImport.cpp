#include "accounts/DetailFileImport.h"

#include <QFileInfo>

#include "accounts/HistoryFile.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"

namespace accounts {

QString detailFileName(const QString& name) {
    return QStringLiteral("log/") + name + QStringLiteral(".games.jsonl");
}

DetailImport importDetailFile(GamesDatabase& db, const QString& name) {
    DetailImport result;
    if (!isSafeAccountName(name) || db.hasImported(name)) return result;
    const QString file = detailFileName(name);
    QByteArray bytes;
    if (QFileInfo(file).isFile()) {
        try {
            bytes = platform::readBytes(file);
        } catch (const platform::FileOpenError&) {
            // Left for a later load: the file may be readable then.
            result.unreadable = true;
            return result;
        }
    }
    qsizetype from = 0;
    db.importGames(name, [&](GameDetail& game) {
        while (from < bytes.size()) {
            qsizetype to = bytes.indexOf('\n', from);
            if (to < 0) to = bytes.size();
            const QByteArrayView line(bytes.constData() + from, to - from);
            from = to + 1;
            if (line.trimmed().isEmpty()) continue;
            if (std::optional<GameDetail> read = parseDetailLine(line)) {
                game = std::move(*read);
                ++result.games;
                return true;
            }
            ++result.damaged;
        }
        return false;
    });
    result.done = true;
    return result;
}

}  // namespace accounts
