// The account manager under a sequence of commands decoded from the input, run headless on a
// temporary data folder. The input is the account list file's bytes, a zero byte, then the
// commands (without a zero byte there is no account list file and all of it is commands); each
// command is one byte, its kind by the byte modulo 6, with its arguments in the bytes after it:
//   0 add, a length byte and that many bytes of the name     1 select, a row byte
//   2 delete, a row byte                                     3 a game, 18 bytes of its figures
//   4 end the program and start it again                     5 the same, without autoload
// After every command: nothing outside the folder "log" changed but the account list and the
// store; every history file is an account's of the list and passes its check; an add that
// succeeded wrote the account and the list, a refused one changed nothing; a restart loads the
// current account with the games it had.
#include <QStringList>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>

#include "FuzzCheck.h"
#include "FuzzDir.h"
#include "accounts/AccountCommands.h"
#include "accounts/GamesDatabase.h"
#include "accounts/HistoryFile.h"
#include "accounts/RecordLine.h"
#include "bench/HeadlessAccountView.h"
#include "evaluation/GameFigures.h"
#include "platform/Clock.h"
#include "platform/Errors.h"
#include "platform/Registry.h"
#include "platform/TextFile.h"

namespace {

constexpr int kMaxCommands = 64;  // the checks read every file after each command
const QString kAccountList = QStringLiteral("profile.ini");
const QByteArray kCanary = QByteArrayLiteral("not the program's");

class Input {
public:
    Input(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    bool atEnd() const { return at_ >= size_; }
    uint8_t byte() { return atEnd() ? 0 : data_[at_++]; }
    QString name() {
        const size_t length = std::min<size_t>(byte(), size_ - std::min(at_, size_));
        const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data_ + at_),
                                               static_cast<qsizetype>(length));
        at_ += length;
        return text;
    }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

// The program's account manager over the data folder, from its start-up load.
struct Program {
    explicit Program(bool autoload) {
        try {
            commands.startUpLoad(autoload);
        } catch (const platform::FileOpenError&) {
            // a missing account list or history file: shown, and the program runs on
        }
    }
    HeadlessAccountView view;
    accounts::HistoryList history;
    platform::ManualClock clock;
    platform::Registry registry{QStringLiteral("registry.json"), std::nullopt};
    accounts::AccountCommands commands{view, history, clock, registry};
};

// Equal lists, or both shown before the check fails.
bool sameList(const QStringList& actual, const QStringList& expected) {
    if (actual == expected) return true;
    std::fprintf(stderr, "lists differ:\n  actual   %s\n  expected %s\n",
                 qUtf8Printable(actual.join(u'|')), qUtf8Printable(expected.join(u'|')));
    return false;
}

// The account list is read as the program reads it, each line in its own encoding (a list that
// mixes UTF-8 and Windows-1251 lines keeps both); a history file is one encoding throughout.
QStringList fileLines(const QString& path) {
    if (!QFile::exists(path)) return QStringList{QStringLiteral("<none>")};
    if (path != kAccountList) return platform::readLines(path);
    platform::LineEncodings encodings;
    return platform::readLinesPerLine(path, &encodings);
}

// The files of the folder "log", by name.
QMap<QString, QByteArray> historyFiles() {
    QMap<QString, QByteArray> files;
    for (const QString& file :
         QDir(QStringLiteral("log")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        files.insert(file, FuzzDir::read(QStringLiteral("log/") + file));
    return files;
}

QString currentValue(platform::Registry& registry) {
    registry.setRootKey(platform::RootKey::LocalMachine);
    if (!registry.openKey(accounts::kProfileKey, false) ||
        !registry.valueExists(accounts::kCurrentValue))
        return QString();
    return registry.readString(accounts::kCurrentValue);
}

void checkFolder(const Program& program) {
    FUZZ_CHECK(FuzzDir::read(QStringLiteral("canary.log")) == kCanary);
    FUZZ_CHECK(FuzzDir::read(FuzzDir::instance().outside() + QStringLiteral("/canary.log")) ==
               kCanary);
    for (const QString& entry : QDir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        FUZZ_CHECK(entry == u"log" || entry == u"canary.log" || entry == kAccountList ||
                   entry == u"registry.json" || entry.startsWith(accounts::kGamesDatabaseFile));
    }
    const QMap<QString, QByteArray> files = historyFiles();
    for (auto it = files.begin(); it != files.end(); ++it) {
        FUZZ_CHECK(it.key().endsWith(QStringLiteral(".log")));
        const QString name = it.key().chopped(4);
        FUZZ_CHECK(program.view.names.contains(name));  // nothing unreachable
        accounts::HistoryList history;
        accounts::RecordList records;
        FUZZ_CHECK(accounts::LoadHistory(history, name, records) != accounts::LoadOutcome::Failed);
    }
}

// Runs one command and tells whether it ended without an error; the errors each command may
// end in are the library's errors the program names for it.
template <typename... Allowed, typename Command>
bool attempt(Command command) {
    try {
        command();
        return true;
    } catch (const platform::LibraryError& e) {
        if ((dynamic_cast<const Allowed*>(&e) || ...)) return false;
        std::fprintf(stderr, "unexpected error: %s\n", e.what());
        std::abort();
    }
}

int rowOf(uint8_t byte, const Program& program) {
    return byte >= 0xF0 ? -1 : byte % (static_cast<int>(program.view.names.size()) + 1);
}

void addAccount(Program& program, const QString& name) {
    const QStringList before = program.view.names;
    const auto filesBefore = historyFiles();
    const QString status = program.view.status;
    program.view.editNewName = name;
    if (!attempt<platform::FileCreateError>([&] { program.commands.add(); })) {
        FUZZ_CHECK(historyFiles() == filesBefore);
        return;
    }
    if (name.isEmpty()) {
        FUZZ_CHECK(program.view.status == status && program.view.names == before);
    } else if (program.view.status == u"Add") {
        FUZZ_CHECK(accounts::isSafeAccountName(name) && !before.contains(name));
        FUZZ_CHECK(sameList(program.view.names, before + QStringList{name}));
        FUZZ_CHECK(sameList(fileLines(accounts::historyFileName(name)),
                            QStringList{accounts::creationLine(name)}));
        FUZZ_CHECK(sameList(fileLines(kAccountList), program.view.names));
        FUZZ_CHECK(program.view.editNewName.isEmpty());
    } else {
        // Refused: a bad name, an existing account or file, or any refusal of our own.
        FUZZ_CHECK(program.view.names == before && historyFiles() == filesBefore);
        if (program.view.status == accounts::kStatusBadName)
            FUZZ_CHECK(!accounts::isSafeAccountName(name));
        if (program.view.status == accounts::kStatusExists)
            FUZZ_CHECK(before.contains(name) ||
                       filesBefore.contains(name + QStringLiteral(".log")));
    }
}

void selectAccount(Program& program, int row) {
    program.view.selected = row;
    const QStringList names = program.view.names;
    if (!attempt<platform::FileOpenError, platform::ListIndexError>(
            [&] { program.commands.select(); }))
        return;
    // Every history the program wrote passes its check.
    FUZZ_CHECK(program.view.status == u"Loaded");
    FUZZ_CHECK(program.view.current == names[row]);
    FUZZ_CHECK(currentValue(program.registry) == names[row]);
}

void deleteAccount(Program& program, int row) {
    const QStringList before = program.view.names;
    const QString current = program.view.current;
    program.view.selected = row;
    if (!attempt<platform::ListIndexError>([&] { program.commands.remove(); })) return;
    const QString name = before[row];
    FUZZ_CHECK(program.view.status == u"Deleted");
    QStringList after = before;
    after.removeAt(row);
    FUZZ_CHECK(sameList(program.view.names, after));
    FUZZ_CHECK(sameList(fileLines(kAccountList), after));
    if (accounts::isSafeAccountName(name))
        FUZZ_CHECK(!QFile::exists(accounts::historyFileName(name)));
    if (name == current) FUZZ_CHECK(program.view.current.isEmpty() && program.history.size() == 0);
}

// A game in which nothing was pressed, with the figures of the input, kept as a game's end keeps
// it.
void playGame(Program& program, Input& input) {
    evaluation::RecordedFigures record{};
    for (int k = 0; k < evaluation::kShownFigures; ++k) record[size_t(k)] = input.byte() * 4 - 100;
    for (int k = evaluation::kShownFigures; k < evaluation::kRecordedFigures; ++k)
        record[size_t(k)] = input.byte() - 10;
    evaluation::GameFigures figures;
    evaluation::takeRecordedFigures(figures, record);
    game::GameEvents events;
    events.start = program.clock.localNow();
    const qsizetype lines = program.history.size();
    attempt<platform::FileCreateError>(
        [&] { program.commands.appendGameRecord(accounts::recordFields(figures), events); });
    FUZZ_CHECK(program.history.size() == lines + 1);
}

// Ends the program (its exit save) and starts it again; the current account comes back with its
// games.
void restartProgram(std::unique_ptr<Program>& program, bool autoload) {
    const QString name = program->view.current;
    const QStringList lines = program->history.lines();
    const bool saved = attempt<platform::FileCreateError>([&] { program->commands.exitSave(); });
    program.reset();
    program = std::make_unique<Program>(autoload);
    if (!saved || !autoload || name.isEmpty()) return;
    FUZZ_CHECK(program->view.current == name);
    FUZZ_CHECK(sameList(program->history.lines(), lines));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzDir& dir = FuzzDir::instance();
    dir.reset();
    FuzzDir::write(QStringLiteral("canary.log"), kCanary);
    FuzzDir::write(dir.outside() + QStringLiteral("/canary.log"), kCanary);
    const auto* zero = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    if (zero) {
        FuzzDir::write(kAccountList, QByteArray(reinterpret_cast<const char*>(data), zero - data));
        size -= zero + 1 - data;
        data = zero + 1;
    }

    Input input(data, size);
    auto program = std::make_unique<Program>(true);
    checkFolder(*program);
    for (int n = 0; n < kMaxCommands && !input.atEnd(); ++n) {
        const uint8_t command = input.byte();
        switch (command % 6) {
            case 0:
                addAccount(*program, input.name());
                break;
            case 1:
                selectAccount(*program, rowOf(input.byte(), *program));
                break;
            case 2:
                deleteAccount(*program, rowOf(input.byte(), *program));
                break;
            case 3:
                playGame(*program, input);
                break;
            case 4:
                restartProgram(program, true);
                break;
            case 5:
                restartProgram(program, false);
                break;
        }
        checkFolder(*program);
    }
    return 0;
}
