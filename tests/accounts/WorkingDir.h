#pragma once

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <array>

#include "accounts/HistoryFile.h"
#include "accounts/RecordLine.h"
#include "platform/TextFile.h"

// A temporary working directory with an empty folder "log" and an empty "profile.ini", and a
// few helpers for the history files in it.
class WorkingDir {
public:
    WorkingDir() : previous_(QDir::currentPath()) {
        QDir::setCurrent(dir.path());
        QDir(dir.path()).mkdir(QStringLiteral("log"));
        platform::writeLines(QStringLiteral("profile.ini"), {});
    }
    ~WorkingDir() {
        platform::testing::resetWriteFailures();
        QDir::setCurrent(previous_);
    }
    WorkingDir(const WorkingDir&) = delete;
    WorkingDir& operator=(const WorkingDir&) = delete;

    QString storeFile() const { return dir.filePath(QStringLiteral("registry.json")); }

    static QByteArray bytes(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void writeBytes(const QString& path, const QByteArray& content) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(content);
    }

    // A record line with every field of the game the same, but field k = k + base; the
    // histogram cells stay small.
    static QString gameLine(int base, const QString& date = QStringLiteral("14.03.2026"),
                            const QString& time = QStringLiteral("12:00:00")) {
        std::array<qint32, accounts::kFieldCount> fields{};
        for (int k = 0; k < accounts::kFieldCount; ++k) fields[k] = base + k;
        return accounts::recordLine(fields, date, time);
    }

    // Saves an account's file as the program does: creation line, the games, integrity line.
    static void saveAccount(const QString& name, const QStringList& games) {
        accounts::HistoryList history;
        history.setLines(QStringList{accounts::creationLine(name)} + games);
        accounts::SaveHistory(history, name);
    }

    QTemporaryDir dir;

private:
    QString previous_;
};
