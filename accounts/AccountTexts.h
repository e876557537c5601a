#pragma once

#include <QCoreApplication>
#include <QString>

namespace accounts {

// What the account manager says: the status words on the "ProFile" tab and the question
// before a delete.

inline const QString kStatusSaving = QStringLiteral("Saving...");
inline const QString kStatusSaved = QStringLiteral("Saved");
inline const QString kStatusLoading = QStringLiteral("Loading...");
inline const QString kStatusLoaded = QStringLiteral("Loaded");
inline const QString kStatusWrongKey = QStringLiteral("WRONG key");
inline const QString kStatusDeleted = QStringLiteral("Deleted");
inline const QString kStatusAdded = QStringLiteral("Add");
// Words of our own: names the add command refuses, and a command that ended in the error box
// (rather than the word of an earlier step or command left standing).
inline const QString kStatusBadName = QStringLiteral("Bad name");
inline const QString kStatusExists = QStringLiteral("Exists");
inline const QString kStatusFailed = QStringLiteral("Failed");

// How a status word reads: a step done, a step going on, or a refusal or failure.
enum class StatusTone { Success, Progress, Failure };
inline StatusTone statusTone(const QString& word) {
    if (word == kStatusLoaded || word == kStatusSaved || word == kStatusDeleted ||
        word == kStatusAdded)
        return StatusTone::Success;
    if (word == kStatusLoading || word == kStatusSaving || word.isEmpty())
        return StatusTone::Progress;
    return StatusTone::Failure;
}

// Asked before the current account is deleted, with its games, in the language chosen when
// it is asked.
inline QString deleteCurrentQuestion(const QString& name, qsizetype games) {
    return QCoreApplication::translate("Accounts",
                                       "Удалить текущий аккаунт «%1»?\nСыгранных в нём игр: %2. "
                                       "Они будут удалены вместе с ним.")
        .arg(name, QString::number(games));
}

// The last line of the message of a save that failed.
inline QString gameKeptNote() {
    return QCoreApplication::translate("Accounts",
                                       "Игра сохранена в памяти и будет записана снова.");
}

}  // namespace accounts
