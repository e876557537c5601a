/*
 * Exports one account's history to a file without any window. It checks the format and the folder,
 * enters the data folder, loads the history and, where there is a games' database, the details of
 * the games, then writes CSV or JSON. Failures it detects and library errors end in fail, which
 * gives the exit code 1.
 */
#include "app/CommandLineExport.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <memory>

#include "accounts/Export.h"
#include "accounts/GameDetails.h"
#include "accounts/GamesDatabase.h"
#include "accounts/HistoryFile.h"
#include "platform/Errors.h"

namespace {

int fail(const QString& message) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

// Runs in the data folder and puts the working directory back.
class InFolder {
public:
    // previous_ is read in the initialiser list, before the body changes the directory.
    explicit InFolder(const QString& folder) : previous_(QDir::currentPath()) {
        entered_ = QDir::setCurrent(folder);
    }
    // Runs on every way out of the export once the guard exists, returns from the catch block
    // included.
    ~InFolder() { QDir::setCurrent(previous_); }
    bool entered() const { return entered_; }

private:
    QString previous_;
    bool entered_ = false;
};

}  // namespace

int exportFromCommandLine(const QString& dataFolder, const QString& format, const QString& account,
                          const QString& file) {
    if (format != QLatin1String("csv") && format != QLatin1String("json"))
        return fail(QStringLiteral("Unknown export format '%1': use csv or json.").arg(format));
    // The file is named from where the command was given, not from the data folder.
    const QString target = QDir::current().absoluteFilePath(file);
    if (!QFileInfo(dataFolder).isDir())
        return fail(QStringLiteral("No data folder %1").arg(dataFolder));
    // Needs its name: an unnamed guard would be destroyed at the end of this statement, and the
    // loading below would run in the old directory.
    const InFolder in(dataFolder);
    if (!in.entered())
        return fail(QStringLiteral("Cannot enter the data folder %1").arg(dataFolder));
    try {
        accounts::HistoryList history;
        if (accounts::LoadHistory(history, account) == accounts::LoadOutcome::Failed)
            return fail(QStringLiteral("The history of %1 fails its check: WRONG key? LogFile is "
                                       "damaged !!!")
                            .arg(account));
        // Stays null when there is no database file. details is then not filled, and the JSON
        // export hands a null pointer to details.game.
        std::unique_ptr<accounts::GamesDatabase> db;
        accounts::GameDetails details;
        if (QFileInfo(accounts::kGamesDatabaseFile).isFile()) {
            db = std::make_unique<accounts::GamesDatabase>(accounts::kGamesDatabaseFile,
                                                           accounts::GamesDatabase::ReadOnly::Yes);
            details.list(*db, account, history);
        }
        if (format == QLatin1String("csv"))
            accounts::exportHistoryCsv(history, target, details.summaries());
        else
            accounts::exportDetailsJson(
                account, details.size(), [&](qsizetype i) { return details.game(i, db.get()); },
                target);
        return 0;
    } catch (const platform::LibraryError& e) {
        return fail(e.message());
    }
}
