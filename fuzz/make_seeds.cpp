// Makes the seed corpus of the fuzz targets from files the program's own code writes: a store
// after the settings save, an account list and history files after adds, a select, three games
// and the exit save. Usage: fuzz_seeds CORPUS_DIR (fuzz/corpus).
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

#include "accounts/AccountCommands.h"
#include "accounts/GameBlob.h"
#include "bench/HeadlessAccountView.h"
#include "platform/Clock.h"
#include "platform/Registry.h"
#include "platform/TextFile.h"
#include "support/AimPaths.h"
#include "support/PlayedGame.h"

namespace {

QByteArray bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString& corpus, const QString& target, const QString& name,
         const QByteArray& content) {
    QDir().mkpath(corpus + u'/' + target);
    QFile file(corpus + u'/' + target + u'/' + name);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
        std::fprintf(stderr, "cannot write %s\n", qUtf8Printable(file.fileName()));
        std::exit(1);
    }
}

void settingsSave(platform::Registry& reg) {
    reg.setRootKey(platform::RootKey::LocalMachine);
    reg.openKey(QStringLiteral("\\Software\\Morvane\\Zinkat"), true);
    reg.writeString(QStringLiteral("Version"), QStringLiteral("1.0 PRO"));
    reg.writeInteger(QStringLiteral("VersionSys"), 10);
    reg.writeInteger(QStringLiteral("Build"), 918);
    for (const char* name : {"SoundFon", "SoundCaptured", "SoundMiss", "SoundReward", "BendForm"})
        reg.writeInteger(QString::fromLatin1(name), name[0] == 'S' ? 1 : 0);
    reg.writeInteger(QStringLiteral("BendFormValue"), 120);
    reg.writeInteger(QStringLiteral("AutoPreLoadOnStart"), 1);
}

// Commands of the accounts target: add (0), select (1), delete (2), game (3), restart (4).
QByteArray add(const QByteArray& name) {
    return QByteArray(1, 0x06) + char(name.size()) + name;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: fuzz_seeds CORPUS_DIR\n");
        return 2;
    }
    const QString corpus = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    QDir().mkdir(QStringLiteral("log"));
    platform::writeLines(QStringLiteral("profile.ini"), {});

    platform::Registry reg(QStringLiteral("registry.json"), 2400);
    platform::ManualClock clock(QDateTime(QDate(2026, 3, 14), QTime(9, 41, 7)));
    HeadlessAccountView view;
    accounts::HistoryList history;
    accounts::AccountCommands commands(view, history, clock, reg);
    commands.startUpLoad(true);
    for (const QString& name : {QStringLiteral("Аня"), QStringLiteral("Bob")}) {
        view.editNewName = name;
        commands.add();
    }
    put(corpus, QStringLiteral("history_file"), QStringLiteral("new_account.log"),
        bytes(QStringLiteral("log/Bob.log")));
    view.selected = 0;
    commands.select();
    const game::GameEvents events = playGame(clock.localNow()).events;
    for (int game = 0; game < 3; ++game) {
        std::array<qint32, accounts::kFieldCount> fields{0, 0, 0, 0, 0, 0, 0, 0, 3, 5, 8, 4, 2, 1};
        for (int k = 0; k < 8; ++k) fields[size_t(k)] = 40 + 7 * game + k;
        commands.appendGameRecord(fields, events);
        clock.advance(200'000);
    }
    commands.exitSave();
    settingsSave(reg);

    const QByteArray saved = bytes(QStringLiteral("log/Аня.log"));
    put(corpus, QStringLiteral("history_file"), QStringLiteral("three_games.log"), saved);
    put(corpus, QStringLiteral("record_line"), QStringLiteral("three_games.log"), saved);
    put(corpus, QStringLiteral("registry"), QStringLiteral("registry.json"),
        bytes(QStringLiteral("registry.json")));
    const QByteArray list = bytes(QStringLiteral("profile.ini"));
    // The list, then: add "Cat", select row 2, two games, restart, delete row 1, select row 0.
    put(corpus, QStringLiteral("accounts"), QStringLiteral("list_and_commands"),
        list + '\0' + add("Cat") + "\x01\x02" + "\x03" + QByteArray(18, 30) + "\x03" +
            QByteArray(18, 45) + "\x04" + "\x02\x01" + QByteArray("\x01\x00", 2));
    // No list: add two, select, a game, restart without autoload, select again.
    put(corpus, QStringLiteral("accounts"), QStringLiteral("commands_only"),
        add("Ann") + add("Ёж") + "\x01\x01" + "\x03" + QByteArray(18, 20) + "\x05" + "\x01\x01");
    // Blobs: a game without events, a game played on the rules, and its first 20 seconds with
    // the aim paths of a mouse at 125 and 1,000 Hz.
    put(corpus, QStringLiteral("game_blob"), QStringLiteral("empty"), accounts::encodeGameBlob({}));
    game::GameEvents played = playGame().events;
    played.start = QDateTime();
    put(corpus, QStringLiteral("game_blob"), QStringLiteral("played"),
        accounts::encodeGameBlob(played));
    for (const int hz : {125, 1000}) {
        game::GameEvents part = played;
        const auto late = [](const auto& row) { return row.timeMs > 20'000; };
        std::erase_if(part.captures, late);
        std::erase_if(part.misses, late);
        std::erase_if(part.appearances,
                      [](const game::Appearance& a) { return a.startMs > 20'000; });
        part.path = aim_paths::pathFor(part, hz);
        put(corpus, QStringLiteral("game_blob"), QStringLiteral("first_20s_%1hz").arg(hz),
            accounts::encodeGameBlob(part));
    }
    std::printf("seeds written to %s\n", qUtf8Printable(corpus));
    return 0;
}
