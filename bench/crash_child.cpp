// The child of the crash test (bench/crash.sh). "run" writes the player's files over and over, one
// step at a time, until the script kills it; "check", run after the kill, tells whether every file
// is whole: the version before the step that was under way or the version after it, never a mix.
//
//   crash_child setup KIND DIR   first versions of the files
//   crash_child run KIND DIR     steps until killed
//   crash_child check KIND DIR   one line: checked F lost L during W missing M orphans O
//                                adopted A strays S left T
//
// KIND: history (three accounts' history files saved with growing sizes), profile (the account
// list), registry (the settings store), accounts (add and delete through the account commands),
// database (games' ends of an account of 10,000 games with details, and an account with games
// added and deleted beside it, through the account commands and the games' database).
// DIR/data is the data folder; DIR/state holds the number of steps done before the last run, and
// DIR/journal gets "B k" before step k and "D k" once it is done, each line in one write.
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QVariant>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "accounts/AccountCommands.h"
#include "accounts/GamesDatabase.h"
#include "accounts/HistoryFile.h"
#include "accounts/IntegrityLine.h"
#include "accounts/RecordLine.h"
#include "bench/HeadlessAccountView.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Registry.h"
#include "platform/Sqlite.h"
#include "platform/TextFile.h"

namespace {

QString topDir;  // DIR; the data folder DIR/data is the working directory

// ---- state and journal

qint64 readState() {
    QFile file(topDir + QStringLiteral("/state"));
    if (!file.open(QIODevice::ReadOnly)) return 0;
    return file.readAll().trimmed().toLongLong();
}

void writeState(qint64 done) {
    QFile file(topDir + QStringLiteral("/state"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::exit(4);
    file.write(QByteArray::number(done) + '\n');
    QFile::remove(topDir + QStringLiteral("/journal"));
}

// One write per line, so a kill leaves whole lines only.
class Journal {
public:
    Journal() {
        const QByteArray path = QFile::encodeName(topDir + QStringLiteral("/journal"));
        fd_ = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd_ < 0) std::exit(4);
    }
    ~Journal() { ::close(fd_); }
    void note(char kind, qint64 step) {
        char line[32];
        const int n =
            std::snprintf(line, sizeof line, "%c %lld\n", kind, static_cast<long long>(step));
        if (::write(fd_, line, n) != n) std::exit(4);
    }

private:
    int fd_ = -1;
};

// What the journal tells about the last run: the steps it finished and the one it was in.
struct Progress {
    qint64 done = 0;
    std::optional<qint64> inFlight;
};

Progress readProgress() {
    Progress p{readState(), std::nullopt};
    QFile file(topDir + QStringLiteral("/journal"));
    if (!file.open(QIODevice::ReadOnly)) return p;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (line.size() < 3) continue;
        const qint64 step = line.mid(2).toLongLong();
        if (line[0] == 'B') {
            p.inFlight = step;
        } else if (line[0] == 'D') {
            p.done = step + 1;
            p.inFlight.reset();
        }
    }
    return p;
}

// ---- the tally of one check

struct Tally {
    int checked = 0;
    int lost = 0;
    int missing = 0;  // an account in the list without its history file
    int orphans = 0;  // a history file of no listed account
    int adopted = 0;  // orphans that an add of their name took back, games and all
    int strays = 0;   // files that a killed write left behind
    int left = 0;     // of those, files still there after the program's next start

    void lose(const QString& why) {
        ++lost;
        std::fprintf(stderr, "crash: lost %s\n", qUtf8Printable(why));
    }
};

QStringList fileLines(const QString& path) {
    return QFile::exists(path) ? platform::readLines(path) : QStringList();
}

// Files that no version of the player's files is: what a killed write left beside them.
QStringList strayFiles() {
    QStringList strays;
    const QStringList top{QStringLiteral("log"),
                          QStringLiteral("profile.ini"),
                          QStringLiteral("registry.json"),
                          accounts::kGamesDatabaseFile,
                          accounts::kGamesDatabaseFile + QStringLiteral("-wal"),
                          accounts::kGamesDatabaseFile + QStringLiteral("-shm")};
    for (const QString& entry : QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (!top.contains(entry)) strays << entry;
    }
    const auto files = QDir::Files | QDir::Hidden | QDir::System;
    for (const QString& entry : QDir(QStringLiteral("log")).entryList(files)) {
        // A history and the details of its games.
        if (!entry.endsWith(QStringLiteral(".log")) &&
            !entry.endsWith(QStringLiteral(".games.jsonl")))
            strays << QStringLiteral("log/") + entry;
    }
    return strays;
}

// The program's start as far as the data folder goes, which clears what a killed run left.
void startProgram() {
    HeadlessAccountView view;
    accounts::HistoryList history;
    platform::ManualClock clock;
    platform::Registry registry(QStringLiteral("registry.json"), std::nullopt);
    accounts::AccountCommands commands(view, history, clock, registry);
    try {
        commands.startUpLoad(false);
    } catch (const platform::LibraryError&) {
        // no account list in this scenario's folder
    }
}

// ---- history lines of our accounts

QString gameLine(int account, int game) {
    std::array<qint32, accounts::kFieldCount> f{};
    for (int k = 0; k < accounts::kFieldCount; ++k)
        f[k] = (game * 7 + k * 13 + account * 29) % 1000;
    f[4] %= 251;
    const QString time = QStringLiteral("%1:%2:%3")
                             .arg(game / 3600 % 24, 2, 10, QChar(u'0'))
                             .arg(game / 60 % 60, 2, 10, QChar(u'0'))
                             .arg(game % 60, 2, 10, QChar(u'0'));
    return accounts::recordLine(f, QStringLiteral("14.03.2026"), time);
}

QStringList historyLines(const QString& name, int account, int games) {
    QStringList lines{accounts::creationLine(name)};
    lines.reserve(games + 1);
    for (int g = 0; g < games; ++g) lines.append(gameLine(account, g));
    return lines;
}

// The file SaveHistory makes of these lines.
QStringList savedLines(const QString& name, QStringList lines) {
    const accounts::RecordList records = accounts::ParseHistory(lines);
    lines.append(
        accounts::ComputeIntegrityLine(records, lines.size(), static_cast<int>(name.size())));
    return lines;
}

void saveAccount(const QString& name, const QStringList& lines) {
    accounts::HistoryList history;
    history.setLines(lines);
    accounts::SaveHistory(history, name);
}

// The account's file is exactly these saved lines, and loads with its check passed.
bool holdsSaved(const QString& name, const QStringList& lines) {
    if (fileLines(accounts::historyFileName(name)) != savedLines(name, lines)) return false;
    accounts::HistoryList history;
    accounts::RecordList records;
    return accounts::LoadHistory(history, name, records) == accounts::LoadOutcome::Passed &&
           history.lines() == lines;
}

// ---- the scenarios

// The account commands over the data folder, as the program has them.
struct Program {
    Program() : registry(QStringLiteral("registry.json"), std::nullopt) {}
    void start() { commands.startUpLoad(true); }
    HeadlessAccountView view;
    accounts::HistoryList history;
    platform::ManualClock clock;
    platform::Registry registry;
    accounts::AccountCommands commands{view, history, clock, registry};
};

class Scenario {
public:
    virtual ~Scenario() = default;
    virtual void setup() = 0;
    [[noreturn]] virtual void run(qint64 done) = 0;
    // Checks the files against the steps done (and the one in flight); returns the steps the
    // files now hold.
    virtual qint64 check(const Progress& progress, Tally& tally) = 0;
};

// Three accounts saved in turn, each save 40 games longer, up to 16,000 games (about 1.2 MB).
class HistoryScenario : public Scenario {
public:
    void setup() override {
        QDir().mkdir(QStringLiteral("log"));
        for (int a = 0; a < kAccounts; ++a) saveAccount(kNames[a], linesAt(a, 0));
    }

    void run(qint64 done) override {
        Journal journal;
        QStringList lines[kAccounts];
        for (int a = 0; a < kAccounts; ++a) lines[a] = linesAt(a, versionOf(a, done));
        accounts::HistoryList history;
        for (qint64 k = done;; ++k) {
            const int a = static_cast<int>(k % kAccounts);
            const int games = gamesAt(a, versionOf(a, k) + 1);
            if (games > lines[a].size() - 1) {
                for (int g = static_cast<int>(lines[a].size()) - 1; g < games; ++g)
                    lines[a].append(gameLine(a, g));
            } else {
                lines[a] = historyLines(kNames[a], a, games);
            }
            history.setLines(lines[a]);
            journal.note('B', k);
            accounts::SaveHistory(history, kNames[a]);
            journal.note('D', k);
        }
    }

    qint64 check(const Progress& progress, Tally& tally) override {
        qint64 done = progress.done;
        bool newVersion = false;
        for (int a = 0; a < kAccounts; ++a) {
            ++tally.checked;
            const qint64 v = versionOf(a, done);
            const bool inFlight = progress.inFlight && *progress.inFlight % kAccounts == a;
            if (holdsSaved(kNames[a], linesAt(a, v))) continue;
            if (inFlight && holdsSaved(kNames[a], linesAt(a, v + 1))) {
                newVersion = true;
                continue;
            }
            tally.lose(QStringLiteral("history %1 (version %2%3, %4 lines on disk)")
                           .arg(kNames[a])
                           .arg(v)
                           .arg(inFlight ? QStringLiteral(" or the next") : QString())
                           .arg(fileLines(accounts::historyFileName(kNames[a])).size()));
            // The next run starts from the version it expects.
            saveAccount(kNames[a], linesAt(a, v));
        }
        return newVersion ? done + 1 : done;
    }

private:
    static constexpr int kAccounts = 3;
    static constexpr int kGamesPerSave = 40;
    static constexpr int kMaxGames = 16000;
    const QStringList kNames{QStringLiteral("Аня"), QStringLiteral("Bob"),
                             QStringLiteral("Сергей Петров")};

    // Games of account a after its v-th save; never none, so every save has an integrity line.
    static int gamesAt(int a, qint64 v) {
        return static_cast<int>((a * 5000 + v * kGamesPerSave) % kMaxGames) + 1;
    }
    // Saves of account a among steps 0 .. done - 1.
    static qint64 versionOf(int a, qint64 done) {
        return done > a ? (done - a + kAccounts - 1) / kAccounts : 0;
    }
    QStringList linesAt(int a, qint64 v) const { return historyLines(kNames[a], a, gamesAt(a, v)); }
};

// The account list written whole, from one name to 3,000.
class ProfileScenario : public Scenario {
public:
    void setup() override {
        QDir().mkdir(QStringLiteral("log"));
        platform::writeLines(kAccountFile, namesAt(0));
    }

    void run(qint64 done) override {
        Journal journal;
        for (qint64 k = done;; ++k) {
            const QStringList names = namesAt(k + 1);
            journal.note('B', k);
            platform::writeLines(kAccountFile, names);
            journal.note('D', k);
        }
    }

    qint64 check(const Progress& progress, Tally& tally) override {
        ++tally.checked;
        const QStringList onDisk = fileLines(kAccountFile);
        if (onDisk == namesAt(progress.done)) return progress.done;
        if (progress.inFlight && onDisk == namesAt(progress.done + 1)) return progress.done + 1;
        tally.lose(QStringLiteral("profile.ini (%1 names on disk)").arg(onDisk.size()));
        platform::writeLines(kAccountFile, namesAt(progress.done));
        return progress.done;
    }

private:
    const QString kAccountFile = QStringLiteral("profile.ini");

    static QStringList namesAt(qint64 v) {
        QStringList names;
        const int count = static_cast<int>(v * 9 % 3000) + 1;
        for (int i = 0; i < count; ++i) names << QStringLiteral("Игрок %1").arg(i);
        return names;
    }
};

// The settings store: the settings save of the program's end, then "Current" (ever longer
// names, up to 3,000 characters) and "BendFormValue" written in turn.
class RegistryScenario : public Scenario {
public:
    void setup() override {
        QDir().mkdir(QStringLiteral("log"));
        platform::Registry reg(kStore, std::nullopt);
        reg.setRootKey(platform::RootKey::LocalMachine);
        reg.openKey(kSettingsKey, true);
        const auto settings = settingsAt(0);
        for (auto it = settings.begin(); it != settings.end(); ++it) {
            if (it.value().typeId() == QMetaType::QString)
                reg.writeString(it.key(), it.value().toString());
            else
                reg.writeInteger(it.key(), it.value().toInt());
        }
        reg.openKey(accounts::kProfileKey, true);
        reg.writeString(accounts::kCurrentValue, currentAt(0));
    }

    void run(qint64 done) override {
        Journal journal;
        platform::Registry reg(kStore, std::nullopt);
        reg.setRootKey(platform::RootKey::LocalMachine);
        for (qint64 k = done;; ++k) {
            const bool current = k % 2 == 0;
            reg.openKey(current ? accounts::kProfileKey : kSettingsKey, false);
            journal.note('B', k);
            if (current)
                reg.writeString(accounts::kCurrentValue, currentAt(k + 1));
            else
                reg.writeInteger(QStringLiteral("BendFormValue"),
                                 settingsAt(k + 1)[QStringLiteral("BendFormValue")].toInt());
            journal.note('D', k);
        }
    }

    qint64 check(const Progress& progress, Tally& tally) override {
        ++tally.checked;
        const auto asides =
            QDir().entryList({QStringLiteral("registry.json.damaged-*")}, QDir::Files);
        QFile raw(kStore);
        QJsonParseError error{};
        const bool whole = raw.open(QIODevice::ReadOnly) &&
                           QJsonDocument::fromJson(raw.readAll(), &error).isObject() &&
                           error.error == QJsonParseError::NoError;
        raw.close();
        qint64 done = progress.done;
        if (!whole || !asides.isEmpty()) {
            tally.lose(QStringLiteral("registry.json (%1)")
                           .arg(whole ? QStringLiteral("put aside") : error.errorString()));
        } else {
            const auto stored = storedValues();
            if (progress.inFlight && stored != valuesAt(done) && stored == valuesAt(done + 1))
                ++done;
            else if (stored != valuesAt(done))
                tally.lose(QStringLiteral("registry.json (values neither old nor new)"));
        }
        if (tally.lost) {
            for (const QString& aside : asides) QFile::remove(aside);
            QFile::remove(kStore);
            setupAt(done);
        }
        return done;
    }

private:
    const QString kStore = QStringLiteral("registry.json");
    const QString kSettingsKey = QStringLiteral("\\Software\\Morvane\\Zinkat");

    // The values after the last step below done that wrote them.
    static QString currentAt(qint64 done) {
        const qint64 k = (done - 1) / 2 * 2;  // the last even step below done
        if (done <= 0) return QStringLiteral("DefaultUser");
        return QStringLiteral("Игрок %1 ").arg(k) + QString(static_cast<int>(k * 37 % 3000), u'x');
    }
    static QMap<QString, QVariant> settingsAt(qint64 done) {
        const qint64 k = done % 2 == 0 ? done - 1 : done - 2;  // the last odd step below done
        return {{QStringLiteral("Version"), QStringLiteral("1.0 PRO")},
                {QStringLiteral("VersionSys"), 10},
                {QStringLiteral("Build"), 918},
                {QStringLiteral("SoundFon"), 0},
                {QStringLiteral("SoundCaptured"), 1},
                {QStringLiteral("SoundMiss"), 1},
                {QStringLiteral("SoundReward"), 0},
                {QStringLiteral("BendForm"), 0},
                {QStringLiteral("BendFormValue"), k > 0 ? static_cast<int>(k % 151) : 120},
                {QStringLiteral("AutoPreLoadOnStart"), 1}};
    }
    static QMap<QString, QVariant> valuesAt(qint64 done) {
        auto values = settingsAt(done);
        values.insert(accounts::kCurrentValue, currentAt(done));
        return values;
    }

    // What the store gives back through the program's accessor; a value that cannot be read is
    // left out, so it cannot match.
    QMap<QString, QVariant> storedValues() const {
        QMap<QString, QVariant> values;
        platform::Registry reg(kStore, std::nullopt);
        reg.setRootKey(platform::RootKey::LocalMachine);
        const auto expected = valuesAt(0);
        if (reg.openKey(kSettingsKey, false)) {
            for (auto it = expected.begin(); it != expected.end(); ++it) {
                if (it.key() == accounts::kCurrentValue) continue;
                try {
                    if (it.value().typeId() == QMetaType::QString)
                        values.insert(it.key(), reg.readString(it.key()));
                    else
                        values.insert(it.key(), reg.readInteger(it.key()));
                } catch (const platform::RegistryError&) {
                }
            }
        }
        if (reg.openKey(accounts::kProfileKey, false)) {
            try {
                values.insert(accounts::kCurrentValue, reg.readString(accounts::kCurrentValue));
            } catch (const platform::RegistryError&) {
            }
        }
        return values;
    }

    void setupAt(qint64 done) {
        setup();
        platform::Registry reg(kStore, std::nullopt);
        reg.setRootKey(platform::RootKey::LocalMachine);
        reg.openKey(kSettingsKey, false);
        reg.writeInteger(QStringLiteral("BendFormValue"),
                         settingsAt(done)[QStringLiteral("BendFormValue")].toInt());
        reg.openKey(accounts::kProfileKey, false);
        reg.writeString(accounts::kCurrentValue, currentAt(done));
    }
};

// Add and delete through the account commands, as the "ProFile" tab runs them: six new accounts
// come and go beside two that have games and are never touched.
class AccountsScenario : public Scenario {
public:
    void setup() override {
        QDir().mkdir(QStringLiteral("log"));
        for (int s = 0; s < kKept.size(); ++s) saveAccount(kKept[s], keptLines(s));
        platform::writeLines(QStringLiteral("profile.ini"), kKept);
        platform::Registry reg(QStringLiteral("registry.json"), std::nullopt);
        reg.setRootKey(platform::RootKey::LocalMachine);
        reg.openKey(accounts::kProfileKey, true);
        reg.writeString(accounts::kCurrentValue, kKept[0]);
    }

    void run(qint64 done) override {
        Program program;
        program.start();
        if (program.view.names != listAt(done)) std::exit(3);
        Journal journal;
        for (qint64 k = done;; ++k) {
            const QString name = kComing[k % kComing.size()];
            const int row = static_cast<int>(program.view.names.indexOf(name));
            journal.note('B', k);
            if (row >= 0) {
                program.view.selected = row;
                program.commands.remove();
                if (program.view.status != QStringLiteral("Deleted")) std::exit(3);
            } else {
                program.view.editNewName = name;
                program.commands.add();
                if (program.view.status != QStringLiteral("Add")) std::exit(3);
            }
            journal.note('D', k);
        }
    }

    qint64 check(const Progress& progress, Tally& tally) override {
        const qint64 done = progress.done;
        const QStringList before = listAt(done);
        const QStringList after = listAt(done + 1);
        ++tally.checked;
        const QStringList onDisk = fileLines(QStringLiteral("profile.ini"));
        if (onDisk != before && !(progress.inFlight && onDisk == after))
            tally.lose(QStringLiteral("profile.ini (%1 names on disk)").arg(onDisk.size()));
        for (int s = 0; s < kKept.size(); ++s) {
            ++tally.checked;
            if (!holdsSaved(kKept[s], keptLines(s)))
                tally.lose(QStringLiteral("history %1").arg(kKept[s]));
        }
        for (const QString& name : kComing) {
            if (!QFile::exists(accounts::historyFileName(name))) continue;
            ++tally.checked;
            if (fileLines(accounts::historyFileName(name)) !=
                QStringList{accounts::creationLine(name)})
                tally.lose(QStringLiteral("history %1 (not its creation line)").arg(name));
        }

        // The list and the files as the program finds them at its next start.
        Program program;
        try {
            program.start();
        } catch (const platform::LibraryError& e) {
            tally.lose(QStringLiteral("start-up: %1").arg(e.message()));
        }
        const QStringList listed = program.view.names;
        for (const QString& name : listed) {
            if (!QFile::exists(accounts::historyFileName(name))) ++tally.missing;
        }
        // A file without its entry is still the player's when adding its name takes it back.
        for (const QString& file :
             QDir(QStringLiteral("log")).entryList({QStringLiteral("*.log")}, QDir::Files)) {
            const QString name = file.chopped(4);
            if (listed.contains(name)) continue;
            ++tally.orphans;
            const QStringList content = fileLines(accounts::historyFileName(name));
            program.view.editNewName = name;
            try {
                program.commands.add();
            } catch (const platform::LibraryError&) {
            }
            if (program.view.status == u"Add" &&
                fileLines(accounts::kAccountListFile).contains(name) &&
                fileLines(accounts::historyFileName(name)) == content)
                ++tally.adopted;
        }

        // Put the folder right for the next run: the list it holds, the files to match.
        const QStringList now = fileLines(QStringLiteral("profile.ini"));
        qint64 holds = done;
        if (progress.inFlight && now == after && now != before) holds = done + 1;
        const QStringList wanted = listAt(holds);
        if (now != wanted) platform::writeLines(QStringLiteral("profile.ini"), wanted);
        for (int s = 0; s < kKept.size(); ++s) {
            if (!holdsSaved(kKept[s], keptLines(s))) saveAccount(kKept[s], keptLines(s));
        }
        for (const QString& name : kComing) {
            const QString file = accounts::historyFileName(name);
            if (!wanted.contains(name)) {
                QFile::remove(file);
            } else if (fileLines(file) != QStringList{accounts::creationLine(name)}) {
                platform::writeLines(file, {accounts::creationLine(name)});
            }
        }
        return holds;
    }

private:
    const QStringList kKept{QStringLiteral("Аня"), QStringLiteral("Bob")};
    const QStringList kComing{QStringLiteral("Новичок 0"), QStringLiteral("Новичок 1"),
                              QStringLiteral("Новичок 2"), QStringLiteral("Новичок 3"),
                              QStringLiteral("Новичок 4"), QStringLiteral("Новичок 5")};

    QStringList keptLines(int s) const { return historyLines(kKept[s], 10 + s, 300 + 900 * s); }

    // The list after steps 0 .. done - 1: each step adds a new account, or deletes it when listed.
    QStringList listAt(qint64 done) const {
        QStringList names = kKept;
        for (qint64 k = 0; k < done; ++k) {
            const QString name = kComing[k % kComing.size()];
            if (!names.removeOne(name)) names.append(name);
        }
        return names;
    }
};

// Games' ends of an account of 10,000 games with details, the games' database written first and
// the history file after it, as the program does; every tenth step an account of three games is
// added beside it, and it is deleted at the step after. After a kill the database must pass its
// integrity check and, once the program's own next load has run, every game that reached the
// database or the history file must be in both, with its details.
class DatabaseScenario : public Scenario {
public:
    void setup() override {
        QDir().mkdir(QStringLiteral("log"));
        platform::writeLines(accounts::kAccountListFile, {kMain});
        platform::Registry reg(QStringLiteral("registry.json"), std::nullopt);
        reg.setRootKey(platform::RootKey::LocalMachine);
        reg.openKey(accounts::kProfileKey, true);
        reg.writeString(accounts::kCurrentValue, kMain);
        accounts::HistoryList history;
        history.append(accounts::creationLine(kMain));
        accounts::GamesDatabase db(accounts::kGamesDatabaseFile);
        int g = 0;
        db.importGames(kMain, [&](accounts::GameDetail& d) {
            if (g == kStartGames) return false;
            d = detailOf(g);
            history.append(accounts::recordLine(d.fields, d.dateText, d.timeText));
            d.game = ++g;
            return true;
        });
        accounts::SaveHistory(history, kMain);
    }

    void run(qint64 done) override {
        Program program;
        program.start();
        if (program.history.size() != kStartGames + 1 + mainGamesAt(done) &&
            program.history.size() != kStartGames + 2 + mainGamesAt(done))
            std::exit(3);
        Journal journal;
        const std::array<qint32, accounts::kFieldCount> fields{80, 75, 60, 40, 150, 5, 7, 3};
        for (qint64 k = done;; ++k) {
            journal.note('B', k);
            if (k % 10 == 8) {
                addSide(program);
            } else if (k % 10 == 9) {
                const int row = int(program.view.names.indexOf(kSide));
                if (row >= 0) {
                    program.view.selected = row;
                    program.commands.remove();
                    if (program.view.status != QStringLiteral("Deleted")) std::exit(3);
                }
            } else {
                program.clock.advance(185'000);
                program.commands.appendGameRecord(fields, eventsOf(int(k)));
                program.commands.saveFinishedGame();
            }
            journal.note('D', k);
        }
    }

    qint64 check(const Progress& progress, Tally& tally) override {
        ++tally.checked;
        {
            platform::sqlite::Database db(accounts::kGamesDatabaseFile,
                                          platform::sqlite::Database::Mode::ReadWrite);
            const QString result = db.singleText("PRAGMA integrity_check");
            if (result != QStringLiteral("ok")) tally.lose(QStringLiteral("database: ") + result);
        }
        const qsizetype inDatabase = gamesIn(kMain);
        const qsizetype inHistory = fileLines(accounts::historyFileName(kMain)).size() - 2;

        // The program's own next load.
        Program program;
        try {
            program.start();
        } catch (const platform::LibraryError& e) {
            tally.lose(QStringLiteral("start-up: %1").arg(e.message()));
        }
        const qsizetype games = program.history.size() - 1;
        const qsizetype detailed = program.commands.details().size();
        const qsizetype done = kStartGames + mainGamesAt(progress.done);
        const bool inFlight = progress.inFlight && *progress.inFlight % 10 < 8;
        ++tally.checked;
        if (games < std::max(inDatabase, inHistory))
            tally.lose(QStringLiteral("%1 games of %2 (database %3, history %4)")
                           .arg(std::max(inDatabase, inHistory) - games)
                           .arg(kMain)
                           .arg(inDatabase)
                           .arg(inHistory));
        if (games < done || games > done + (inFlight ? 1 : 0))
            tally.lose(QStringLiteral("%1 games of %2 where %3 were done")
                           .arg(games)
                           .arg(kMain)
                           .arg(done));
        if (detailed != games)
            tally.lose(
                QStringLiteral("details of %1 games of %2").arg(games - detailed).arg(kMain));
        if (fileLines(accounts::historyFileName(kMain)).size() - 2 != games)
            tally.lose(QStringLiteral("the restored history of %1 is not on disk").arg(kMain));
        // The account beside it: listed, its games are in both.
        if (program.view.names.contains(kSide)) {
            ++tally.checked;
            const qsizetype sideHistory = fileLines(accounts::historyFileName(kSide)).size() - 2;
            if (sideHistory != std::max<qsizetype>(0, gamesIn(kSide)) && gamesIn(kSide) != 0)
                tally.lose(QStringLiteral("%1: history %2, database %3")
                               .arg(kSide)
                               .arg(sideHistory)
                               .arg(gamesIn(kSide)));
        }
        // The steps the files now hold: a game in flight that landed counts as done.
        qint64 holds = progress.done;
        if (progress.inFlight && games == done + 1) holds = progress.done + 1;
        // Put the account beside it right for the next run: gone at a step of 8.
        if (holds % 10 == 9 || holds % 10 == 8) {
        } else if (const int row = int(program.view.names.indexOf(kSide)); row >= 0) {
            program.view.selected = row;
            program.commands.remove();
        }
        return holds;
    }

private:
    static constexpr int kStartGames = 10'000;
    const QString kMain = QStringLiteral("Игрок");
    const QString kSide = QStringLiteral("Гость");

    // The games of the main account after steps 0 .. done - 1.
    static qsizetype mainGamesAt(qint64 done) {
        return done / 10 * 8 + std::min<qint64>(done % 10, 8);
    }

    static qsizetype gamesIn(const QString& account) {
        accounts::GamesDatabase db(accounts::kGamesDatabaseFile);
        accounts::HistoryList history;
        if (!QFile::exists(accounts::historyFileName(account))) return -1;
        accounts::LoadHistory(history, account);
        accounts::GameDetails details;
        return details.list(db, account, history);
    }

    // A small game: a few events and a short aim path, different from game to game.
    static game::GameEvents eventsOf(int g) {
        game::GameEvents e;
        e.start = QDateTime(QDate(2026, 3, 14), QTime(12, 0)).addSecs(240 * (g % 1000));
        for (int i = 0; i < 12; ++i) {
            e.appearances.push_back(
                {i % 8 + 1, i % 8 + 1, QPoint(40 + i * 9, 60 + g % 50), 500 * i});
            if (i % 3 == 0)
                e.captures.push_back(
                    {i % 8 + 1, i % 8 + 1, QPoint(41 + i * 9, 61), 500 * i + 400, 400 + g % 90});
        }
        e.misses.push_back({2, QPoint(g % 600, 300), 9000});
        for (int t = 0; t < 200; ++t)
            e.path.push_back(
                {game::AimSample::Kind::Move, QPoint(100 + t, 200 + (t * g) % 7), 1000 + 4 * t});
        return e;
    }
    static accounts::GameDetail detailOf(int g) {
        accounts::GameDetail d;
        d.events = eventsOf(g);
        d.end = d.events.start.addSecs(185);
        d.dateText = QStringLiteral("14.03.2026");
        d.timeText = d.end.time().toString(QStringLiteral("HH:mm:ss"));
        for (int k = 0; k < accounts::kFieldCount; ++k) d.fields[k] = (g * 7 + k * 13) % 100;
        return d;
    }

    // The account beside the main one, with three games, as if they had been played on it.
    void addSide(Program& program) {
        if (program.view.names.contains(kSide)) return;
        program.view.editNewName = kSide;
        program.commands.add();
        if (program.view.status != QStringLiteral("Add")) std::exit(3);
        accounts::GamesDatabase& db = *program.commands.database();
        QStringList lines{accounts::creationLine(kSide)};
        for (int g = 0; g < 3; ++g) {
            accounts::GameDetail d = detailOf(g);
            d.game = g + 1;
            db.insertGame(kSide, d);
            lines.append(accounts::recordLine(d.fields, d.dateText, d.timeText));
        }
        saveAccount(kSide, lines);
    }
};

std::unique_ptr<Scenario> scenario(const QString& kind) {
    if (kind == u"database") return std::make_unique<DatabaseScenario>();
    if (kind == u"history") return std::make_unique<HistoryScenario>();
    if (kind == u"profile") return std::make_unique<ProfileScenario>();
    if (kind == u"registry") return std::make_unique<RegistryScenario>();
    if (kind == u"accounts") return std::make_unique<AccountsScenario>();
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: crash_child setup|run|check KIND DIR\n");
        return 2;
    }
    const QString mode = QString::fromLocal8Bit(argv[1]);
    const auto kind = scenario(QString::fromLocal8Bit(argv[2]));
    topDir = QDir(QString::fromLocal8Bit(argv[3])).absolutePath();
    if (!kind) return 2;
    QDir(topDir).mkpath(QStringLiteral("data"));
    QDir::setCurrent(topDir + QStringLiteral("/data"));
    try {
        if (mode == u"setup") {
            kind->setup();
            writeState(0);
        } else if (mode == u"run") {
            kind->run(readState());
        } else if (mode == u"check") {
            const Progress progress = readProgress();
            Tally tally;
            tally.strays = static_cast<int>(strayFiles().size());
            writeState(kind->check(progress, tally));
            // Counted once: what the next start leaves is removed before the next run.
            startProgram();
            const QStringList left = strayFiles();
            tally.left = static_cast<int>(left.size());
            for (const QString& file : left) {
                std::fprintf(stderr, "crash: left after the start: %s\n", qUtf8Printable(file));
                QFile::remove(file);
            }
            std::printf(
                "checked %d lost %d during %d missing %d orphans %d adopted %d strays %d left %d\n",
                tally.checked, tally.lost, progress.inFlight ? 1 : 0, tally.missing, tally.orphans,
                tally.adopted, tally.strays, tally.left);
        } else {
            return 2;
        }
    } catch (const platform::LibraryError& e) {
        std::fprintf(stderr, "crash: %s\n", e.what());
        return 1;
    }
    return 0;
}
