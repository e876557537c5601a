#include "accounts/AccountCommands.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "accounts/HistoryFile.h"
#include "accounts/RecordLine.h"
#include "platform/Errors.h"
#include "platform/QuestionBox.h"
#include "platform/TextFile.h"

namespace accounts {

AccountCommands::AccountCommands(AccountView& view, HistoryList& history, platform::Clock& clock,
                                 platform::Registry& registry)
    : view_(view), history_(history), clock_(clock), registry_(registry) {}

template <typename Steps>
void AccountCommands::reportingFailure(const Steps& steps) {
    try {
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

void AccountCommands::reportLoad(const QString& name, LoadOutcome outcome, bool writeCurrent) {
    switch (outcome) {
        case LoadOutcome::Short:
        case LoadOutcome::Passed: {
            // Details that are missing or do not fit the history are left out, with one line
            // in the log; they never stop the load.
            const QString detailNote = details_.load(name, history_).note(history_.size() - 1);
            if (writeCurrent) registry_.writeString(kCurrentValue, name);
            view_.setCurrentName(name);
            view_.setStatus(kStatusLoaded);
            logAccount(name, kStatusLoaded);
            if (!detailNote.isEmpty()) logAccount(name, detailNote);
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
    if (name.isEmpty() || history_.size() <= 1) return;
    view_.setStatus(kStatusSaving);
    logAccount(name, kStatusSaving);
    // The history first: a detail file that failed to be written lacks games the history holds,
    // which a load passes over, rather than holding games the history does not.
    WriteHistory(history_, name, historyEncoding_);
    details_.write(name);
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
    removeStaleDetailTemporaries();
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
    // keeps its files for the entry that stays. The details go first: a crash between the two
    // leaves a history without details, which loads as it always did.
    if (isSafeAccountName(name) && !names.contains(name)) {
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

void AccountCommands::appendGameRecord(const QStringList& shownFigures,
                                       const std::array<qint32, 10>& histogram) {
    const auto fields = gameFields(shownFigures, histogram);
    history_.append(recordLine(fields, clock_.shortDateText(), clock_.longTimeText()));
}

void AccountCommands::appendGameRecord(const QStringList& shownFigures,
                                       const std::array<qint32, 10>& histogram,
                                       const game::GameEvents& events) {
    GameDetail detail;
    detail.dateText = clock_.shortDateText();
    detail.timeText = clock_.longTimeText();
    detail.end = clock_.localNow();
    const QString line =
        recordLine(gameFields(shownFigures, histogram), detail.dateText, detail.timeText);
    history_.append(line);
    detail.game = history_.size() - 1;
    detail.fields = storedFields(line);
    detail.events = events;
    details_.append(detail);
}

void AccountCommands::saveFinishedGame() {
    const QString name = view_.currentName();
    if (name.isEmpty() || history_.size() <= 1) return;
    WriteHistory(history_, name, historyEncoding_);
    details_.write(name);
    // Kept, the game is charted with the others at once.
    view_.fillCharts(history_.records());
}

}  // namespace accounts
