#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <memory>

#include "accounts/AccountTexts.h"
#include "accounts/GameDetails.h"
#include "accounts/GamesDatabase.h"
#include "accounts/HistoryFile.h"
#include "accounts/HistoryList.h"
#include "accounts/HistoryRecord.h"
#include "accounts/HistoryWriter.h"
#include "game/GameEvents.h"
#include "platform/Clock.h"
#include "platform/Registry.h"
#include "platform/Sqlite.h"
#include "platform/TextFile.h"

namespace accounts {

// What the account commands read and write on the browser's "ProFile" tab.
class AccountView {
public:
    virtual ~AccountView() = default;
    virtual QString currentName() const = 0;  // EditCurName; empty: no account is current
    virtual void setCurrentName(const QString& name) = 0;
    virtual void setShadowName(const QString& name) = 0;  // EditCurNameShadow
    virtual void setStatus(const QString& word) = 0;      // Label2
    virtual void appendLog(const QString& line) = 0;      // MemoHistory
    virtual QStringList accountNames() const = 0;         // LBprofile
    virtual void setAccountNames(const QStringList& names) = 0;
    virtual void appendAccountName(const QString& name) = 0;
    virtual void removeAccountName(int row) = 0;
    virtual int selectedAccount() const = 0;  // -1 when no entry is selected
    virtual QString newName() const = 0;      // EditNewName
    virtual void setNewName(const QString& name) = 0;
    virtual void setNewAccountLines(const QStringList& lines) = 0;  // MemoNewAcc
    virtual void fillCharts(const RecordList& records) = 0;
    virtual void clearCharts() = 0;
};

inline const QString kProfileKey = QStringLiteral("\\Software\\Morvane\\Zinkat\\profile");
inline const QString kCurrentValue = QStringLiteral("Current");
inline const QString kAccountListFile = QStringLiteral("profile.ini");

// The account manager: start-up load, select, delete, add and exit save, with the status word
// and the log lines of every step. Errors of the library propagate to the handler wrapper; a
// command they end shows "Failed". Deleting the current account asks first
// (platform::askQuestion).
class AccountCommands {
public:
    AccountCommands(AccountView& view, HistoryList& history, platform::Clock& clock,
                    platform::Registry& registry);

    void startUpLoad(bool autoPreLoadOnStart);
    void select();
    void remove();
    void add();
    void exitSave();
    void saveCurrent();

    // The record line of a finished game, appended to the history list; saved only with an
    // account that is current. Its detail, with the game's events, goes into the games' details
    // beside it.
    void appendGameRecord(const std::array<qint32, kFieldCount>& fields,
                          const game::GameEvents& events);
    // Keeps the current account's games at the end of a game: first the games' database takes
    // the new game (one transaction), then the history file is written; the lists stay in
    // memory as they are, and the games are charted with the new one. Without a current
    // account, or without a game in the list, it does nothing. A failed write throws one
    // GameNotSaved that tells both failures, and keeps the games in memory for the next save.
    // Once the database holds the game, the history file is written beside the window's thread
    // (its next load would take the game back from the database): a failure of that write is
    // shown in the error box when it ends, with the same message.
    void saveFinishedGame();
    // A game played while no account was current, kept afterwards by the account now current:
    // its record line as it was written then, and its detail, appended as a game's end appends
    // them; saveFinishedGame() then keeps it.
    void appendKeptGame(const QString& line, std::optional<GameDetail> detail);
    // Waits for a history file's write that runs beside the window's thread, and shows its
    // failure. Every other command and the exit wait for it first.
    void finishWrites();

    const RecordList& records() const { return history_.records(); }
    // The details of the games of the current account (of the games since, without one), in
    // the order of the history. They are loaded, saved and dropped with the history list.
    const GameDetails& details() const { return details_; }
    // The games' database of the data folder ("games.sqlite"), opened the first time it is
    // needed; none while it cannot be opened (that was told in the error box, and the next use
    // tries again). A damaged database is moved aside, with one message, and a new one made.
    GamesDatabase* database();
    // Whether the folder holds a database (or this run has one open): a start or a load reads
    // one only then, and one is made when a game first needs it.
    bool databaseIsThere() const;
    // Game i of details() in full.
    std::optional<GameDetail> detailedGame(qsizetype i);

private:
    // Runs a command's steps; a command that ends in an error says so in the status word
    // before the error goes on to the error box.
    template <typename Steps>
    void reportingFailure(const Steps& steps);
    void startUpLoadSteps(bool autoPreLoadOnStart);
    void selectSteps();
    void removeSteps();
    void addSteps();
    void openProfileKey();
    void logAccount(const QString& name, const QString& what);
    void reportLoad(const QString& name, LoadOutcome outcome, bool writeCurrent);
    // The two writes of a save, the database first; throws GameNotSaved when either failed.
    // With mayDefer, the history file is written by historyWriter_ when the database holds the
    // newest game.
    void writeGames(const QString& name, bool mayDefer = false);
    void writeHistoryBeside(const QString& name);

    AccountView& view_;
    HistoryList& history_;
    platform::Clock& clock_;
    platform::Registry& registry_;
    GameDetails details_;
    std::unique_ptr<GamesDatabase> database_;
    bool newerDatabase_ = false;  // told once; its games are left alone
    // Each file is written back in the encoding it was read in: the account list, and the
    // history file of the current account.
    platform::LineEncodings listEncoding_;  // the list line by line
    platform::TextEncoding historyEncoding_ = platform::TextEncoding::Utf8;
    // Last, so that it ends first: its pending write still finds the lists.
    HistoryWriter historyWriter_;
};

// "Cannot write the games' database games.sqlite" and why.
QString databaseFailure(const platform::sqlite::Error& e);

// A save that could not keep everything: the first failure's message first ("Cannot create file
// log/NAME.log"), each with the system's reason, then that the game is kept and will be saved
// again.
class GameNotSaved : public platform::LibraryError {
public:
    using LibraryError::LibraryError;
};

}  // namespace accounts
