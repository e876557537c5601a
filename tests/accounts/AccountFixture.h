#pragma once

#include <QFile>
#include <QTest>

#include "WorkingDir.h"
#include "accounts/AccountCommands.h"
#include "bench/HeadlessAccountView.h"
#include "platform/Clock.h"
#include "platform/Registry.h"
#include "support/PlayedGame.h"
#include "support/RecordedFigures.h"

// The account commands on plain controls in a temporary working directory, with the saved
// fixture history of "Ivan" (five games) in its folder "log" and listed.
struct AccountFixture {
    AccountFixture()
        : clock(QDateTime(QDate(2026, 3, 16), QTime(19, 5, 12))),
          registry(wd.storeFile(), std::nullopt),
          commands(view, history, clock, registry) {
        QFile::copy(QFINDTESTDATA("fixtures/Ivan.log"), QStringLiteral("log/Ivan.log"));
        QFile::setPermissions(QStringLiteral("log/Ivan.log"), QFile::ReadOwner | QFile::WriteOwner);
        platform::writeLines(QStringLiteral("profile.ini"), {QStringLiteral("Ivan")});
        view.names = {QStringLiteral("Ivan")};
    }

    void select(const QString& name) {
        view.selected = int(view.names.indexOf(name));
        commands.select();
    }
    // A game's end: its record line and its events, and the account's files written. The eight
    // figures shown are base to base + 7, the histogram's cells 0 to 9.
    void finishGame(const game::GameEvents& events, int base = 50) {
        clock.advance(200'000);
        evaluation::RecordedFigures record{};
        for (int k = 0; k < 8; ++k) record[size_t(k)] = base + k;
        for (int i = 0; i < 10; ++i) record[size_t(8 + i)] = i;
        commands.appendGameRecord(accounts::recordFields(figuresRecording(record)), events);
        commands.saveFinishedGame();
        commands.finishWrites();  // the history file is written beside the window's thread
    }
    QString logLine(const QString& name, const QString& what) const {
        return clock.longTimeText() + QStringLiteral(" Account[ ") + name + QStringLiteral(" ] ") +
               what;
    }

    WorkingDir wd;
    platform::ManualClock clock;
    platform::Registry registry;
    HeadlessAccountView view;
    accounts::HistoryList history;
    accounts::AccountCommands commands;
};
