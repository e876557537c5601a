#include "accounts/AccountCommands.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "accounts/HistoryFile.h"
#include "accounts/HistoryFileBytes.h"
#include "accounts/IntegrityLine.h"
#include "accounts/RecordLine.h"
#include "platform/ErrorBox.h"
#include "platform/Errors.h"
#include "platform/QuestionBox.h"
#include "platform/Sqlite.h"
#include "platform/TextFile.h"

namespace accounts {

AccountCommands::AccountCommands(AccountView& view, HistoryList& history, platform::Clock& clock,
                                 platform::Registry& registry)
    : view_(view), history_(history), clock_(clock), registry_(registry) {}

template <typename Steps>
void AccountCommands::reportingFailure(const Steps& steps) {
    try {
        // The command may read or write the history files: the write of a game's end first.
        finishWrites();
        steps();
    } catch (...) {
        view_.setStatus(kStatusFailed);
        throw;
    }
}

void AccountCommands::startUpLoad(bool autoPreLoadOnStart) {
    reportingFailure([&] { startUpLoadSteps(autoPreLoadOnStart); });
}

void AccountCommands::select() {
    reportingFailure([this] { selectSteps(); });
}

void AccountCommands::remove() {
    reportingFailure([this] { removeSteps(); });
}

void AccountCommands::add() {
    reportingFailure([this] { addSteps(); });
}

void AccountCommands::openProfileKey() {
    registry_.setRootKey(platform::RootKey::LocalMachine);
    registry_.openKey(kProfileKey, true);
}

void AccountCommands::logAccount(const QString& name, const QString& what) {
    view_.appendLog(clock_.longTimeText() + QStringLiteral(" Account[ ") + name +
                    QStringLiteral(" ] ") + what);
}

QString databaseFailure(const platform::sqlite::Error& e) {
    return QStringLiteral("Cannot write the games' database %1\n%2")
        .arg(kGamesDatabaseFile, e.reason());
}

bool AccountCommands::databaseIsThere() const {
    return database_ || QFileInfo::exists(kGamesDatabaseFile) ||
           QFileInfo::exists(kGamesDatabaseFile + QStringLiteral("-wal"));
}

GamesDatabase* AccountCommands::database() {
    if (database_) return database_.get();
    if (newerDatabase_) return nullptr;
    try {
        try {
            database_ = std::make_unique<GamesDatabase>(kGamesDatabaseFile);
        } catch (const DamagedDatabase& e) {
            // A file that no database can be read from holds nothing that can be saved: it goes
            // aside, for the player or a tool to look at, and the games start a new one. The
            // history files hold every game's figures and are never touched by this.
            database_.reset();
            const QString aside = moveDamagedAside(kGamesDatabaseFile, clock_.localNow());
            platform::showErrorBox(
                aside.isEmpty()
                    ? e.message()
                    : e.message() + QStringLiteral("\nIt was moved aside as %1; a new one is made.")
                                        .arg(aside));
            if (aside.isEmpty()) return nullptr;
            database_ = std::make_unique<GamesDatabase>(kGamesDatabaseFile);
        }
    } catch (const NewerDatabase& e) {
        newerDatabase_ = true;
        platform::showErrorBox(e.message());
    } catch (const DamagedDatabase& e) {
        platform::showErrorBox(e.message());
    } catch (const platform::sqlite::Error& e) {
        platform::showErrorBox(databaseFailure(e));
    }
    return database_.get();
}

std::optional<GameDetail> AccountCommands::detailedGame(qsizetype i) {
    try {
        return details_.game(i, database());
    } catch (const platform::sqlite::Error& e) {
        platform::showErrorBox(databaseFailure(e));
        return std::nullopt;
    }
}

void AccountCommands::finishWrites() {
    historyWriter_.finish();
}

void AccountCommands::writeGames(const QString& name, bool mayDefer) {
    // The database first: it is the journal of every game. A game it holds after the history's
    // last line is put back into the history at the next load, so a kill between the two
    // writes loses nothing.
    QStringList failures;
    bool stored = false;
    if (details_.unstored() > 0) {
        if (GamesDatabase* db = database()) {
            try {
                details_.store(*db, name);
                stored = true;
            } catch (const platform::sqlite::Error& e) {
                failures.append(databaseFailure(e));
            }
        } else if (!newerDatabase_) {
            failures.append(
                QStringLiteral("Cannot write the games' database %1").arg(kGamesDatabaseFile));
        }
    }
    // Only a game the database holds may wait for its history line: any other would be lost
    // by a kill before the write.
    const bool newestStored =
        stored && details_.size() > 0 && details_.summaries().back().game == history_.size() - 1;
    if (mayDefer && newestStored && isSafeAccountName(name)) {
        writeHistoryBeside(name);
        return;
    }
    finishWrites();
    try {
        WriteHistory(history_, name, historyEncoding_);
    } catch (const platform::FileCreateError& e) {
        // The history's message comes first: it is the one the player knows.
        failures.prepend(e.reason().isEmpty() ? e.message() : e.message() + u'\n' + e.reason());
    }
    if (!failures.isEmpty()) throw GameNotSaved(failures.join(u'\n') + u'\n' + gameKeptNote());
}

void AccountCommands::writeHistoryBeside(const QString& name) {
    const QString file = historyFileName(name);
    if (history_.isKeptIn(file)) return;
    // The integrity line is made here, from the lists as they are now, and so is a copy of
    // their fields; the file's bytes are made and written beside.
    const QString integrity = ComputeIntegrityLine(history_, static_cast<int>(name.size()));
    const quint64 revision = history_.revision();
    historyWriter_.write(
        file,
        [lines = history_.stored(), integrity, encoding = historyEncoding_] {
            return historyFileBytes(lines, integrity, encoding);
        },
        [this, file, revision](const QString& failure) {
            if (!failure.isEmpty()) {
                platform::showErrorBox(failure + u'\n' + gameKeptNote());
            } else if (history_.revision() == revision) {
                // A save of the same lines may skip the rewrite.
                history_.noteKeptIn(file);
            }
        });
}

void AccountCommands::reportLoad(const QString& name, LoadOutcome outcome, bool writeCurrent) {
    switch (outcome) {
        case LoadOutcome::Short:
        case LoadOutcome::Passed: {
            // The details never stop a load: without the database the games load without them.
            DetailLoad details;
            // Nothing to read where neither the database nor an old detail file is there.
            const bool detailsThere = databaseIsThere() || QFileInfo::exists(detailFileName(name));
            if (GamesDatabase* db = detailsThere ? database() : nullptr) {
                try {
                    details = details_.load(*db, name, history_);
                } catch (const platform::sqlite::Error& e) {
                    details_.clear();
                    platform::showErrorBox(databaseFailure(e));
                }
            }
            if (writeCurrent) registry_.writeString(kCurrentValue, name);
            view_.setCurrentName(name);
            view_.setStatus(kStatusLoaded);
            logAccount(name, kStatusLoaded);
            for (const QString& note : details.notes()) logAccount(name, note);
            if (details.restored > 0) {
                // Restored games are in the history file at once; a write that fails now is
                // told and tried again at the next save, the games staying in memory.
                outcome = LoadOutcome::Passed;
                platform::runHandler([&] { WriteHistory(history_, name, historyEncoding_); });
            }
            if (outcome == LoadOutcome::Passed) view_.fillCharts(history_.records());
            break;
        }
        case LoadOutcome::Failed:
            details_.clear();
            view_.setStatus(kStatusWrongKey);
            view_.appendLog(clock_.longTimeText() +
                            QStringLiteral(" WRONG key? LogFile is damaged !!!"));
            break;
    }
}

void AccountCommands::saveCurrent() {
    const QString name = view_.currentName();
    finishWrites();
    if (name.isEmpty() || history_.size() <= 1) return;
    view_.setStatus(kStatusSaving);
    logAccount(name, kStatusSaving);
    writeGames(name);
    history_.clear();
    details_.clear();
    view_.setStatus(kStatusSaved);
    logAccount(name, kStatusSaved);
    view_.setCurrentName(QString());
}

void AccountCommands::startUpLoadSteps(bool autoPreLoadOnStart) {
    // Only one program runs on a data folder, so a temporary file is what a killed run left.
    platform::removeStaleTemporaryFiles(QStringLiteral("."), kAccountListFile);
    removeStaleHistoryTemporaries();
    // Opened, checked and, when damaged, moved aside at once, before any game needs it. A folder
    // without one makes it when a game first needs it: making it at start would hold the first
    // window for the disk's syncs.
    if (databaseIsThere()) database();
    QString name;
    if (autoPreLoadOnStart) {
        openProfileKey();
        // A missing value reads as no account, as the registry accessor reads it.
        if (registry_.valueExists(kCurrentValue)) name = registry_.readString(kCurrentValue);
        view_.setShadowName(name);
    }
    view_.setAccountNames(platform::readLinesPerLine(kAccountListFile, &listEncoding_));
    if (!autoPreLoadOnStart || name.isEmpty()) return;
    history_.clear();
    logAccount(name, kStatusLoading);
    const LoadOutcome outcome = LoadHistory(history_, name, &historyEncoding_);
    reportLoad(name, outcome, false);
}

void AccountCommands::selectSteps() {
    view_.setStatus(QString());
    openProfileKey();
    saveCurrent();
    registry_.writeString(kCurrentValue, QString());
    view_.setCurrentName(QString());
    history_.clear();
    details_.clear();
    view_.clearCharts();  // nothing of the previous account stays on show
    view_.setStatus(kStatusLoading);
    const int row = view_.selectedAccount();
    const QStringList names = view_.accountNames();
    if (row < 0 || row >= names.size()) throw platform::ListIndexError(row);
    const QString name = names[row];
    logAccount(name, kStatusLoading);
    historyEncoding_ = readHistoryInto(history_, name);
    view_.setShadowName(name);
    const LoadOutcome outcome = checkHistory(history_, name);
    reportLoad(name, outcome, true);
}

void AccountCommands::removeSteps() {
    const int row = view_.selectedAccount();
    QStringList names = view_.accountNames();
    if (row < 0 || row >= names.size()) throw platform::ListIndexError(row);
    const QString name = names[row];
    // The current account goes with its games: asked once, and refused, nothing changes.
    if (name == view_.currentName() && !platform::askQuestion(deleteCurrentQuestion(
                                           name, std::max<qsizetype>(0, history_.size() - 1))))
        return;
    names.removeAt(row);
    // The list goes first: a crash before the file is removed leaves a file of a name no longer
    // listed, which a later add of the name takes back; never an entry without its file. When
    // the list cannot be written, nothing has changed.
    platform::writeLinesPerLine(kAccountListFile, names, listEncoding_);
    if (name == view_.currentName()) {
        // Games of that account not saved yet go with it.
        view_.setCurrentName(QString());
        history_.clear();
        details_.clear();
        view_.clearCharts();
    }
    // A name that would leave the folder "log" names no history of ours; a name listed twice
    // keeps its files for the entry that stays. The details go first, in one transaction: a
    // crash before the history file goes leaves a history without details, which loads as it
    // always did. When the database cannot remove them, the files stay too.
    if (isSafeAccountName(name) && !names.contains(name)) {
        GamesDatabase* db = database();
        // Games left behind would come back into an account added later under the name.
        if (!db)
            throw platform::LibraryError(
                QStringLiteral("Cannot write the games' database %1").arg(kGamesDatabaseFile));
        try {
            db->removeAccount(name);
        } catch (const platform::sqlite::Error& e) {
            throw platform::LibraryError(databaseFailure(e));
        }
        QFile::remove(detailFileName(name));
        QFile::remove(historyFileName(name));
    }
    view_.removeAccountName(row);
    view_.setStatus(kStatusDeleted);
}

void AccountCommands::addSteps() {
    const QString name = view_.newName();
    if (name.isEmpty()) return;
    if (!isSafeAccountName(name) || !fitsFileNameLimit(name)) {
        view_.setStatus(kStatusBadName);
        return;
    }
    QStringList names = view_.accountNames();
    if (names.contains(name)) {
        view_.setStatus(kStatusExists);
        return;
    }
    // The history file goes first, so that no entry of the list is ever without its file. A
    // file that is there without an entry was cut off from the list by a crash in an add or a
    // delete: it becomes the account again, games and all, and is never overwritten.
    const QString file = historyFileName(name);
    const bool unlisted = QFileInfo(file).isFile();
    if (!unlisted) {
        const QStringList lines{creationLine(name)};
        view_.setNewAccountLines(lines);
        platform::writeLines(file, lines);  // a new file is UTF-8
    }
    names.append(name);
    try {
        platform::writeLinesPerLine(kAccountListFile, names, listEncoding_);
    } catch (const platform::FileCreateError&) {
        if (!unlisted) QFile::remove(file);  // a failed add leaves nothing behind
        throw;
    }
    view_.appendAccountName(name);
    view_.setNewName(QString());
    view_.setStatus(kStatusAdded);
}

void AccountCommands::exitSave() {
    saveCurrent();
}

void AccountCommands::appendGameRecord(const std::array<qint32, kFieldCount>& fields,
                                       const game::GameEvents& events) {
    GameDetail detail;
    detail.dateText = clock_.shortDateText();
    detail.timeText = clock_.longTimeText();
    detail.end = clock_.localNow();
    const QString line = recordLine(fields, detail.dateText, detail.timeText);
    history_.append(line);
    detail.game = history_.size() - 1;
    detail.fields = storedFields(line);
    detail.events = events;
    details_.append(detail);
}

void AccountCommands::appendKeptGame(const QString& line, std::optional<GameDetail> detail) {
    history_.append(line);
    if (!detail) return;
    detail->game = history_.size() - 1;
    details_.append(*detail);
}

void AccountCommands::saveFinishedGame() {
    const QString name = view_.currentName();
    if (name.isEmpty() || history_.size() <= 1) return;
    // Kept or not, the game is charted with the others at once.
    try {
        writeGames(name, true);
    } catch (const GameNotSaved&) {
        view_.fillCharts(history_.records());
        throw;
    }
    view_.fillCharts(history_.records());
}

}  // namespace accounts
