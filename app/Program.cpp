/*
 * Carries a run from its arguments to its exit code. The arguments are checked first, so a bad one
 * ends the run with 2 before a folder or a window is involved. The latency test and the export
 * then branch off and return codes of their own. Otherwise the language, the data folder, the
 * working directory, the services and the windows are set up in that order, and the event loop
 * runs until Form1's programEnd quits it.
 */
#include "app/Program.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <cstdio>

#include "app/CommandLineExport.h"
#include "app/CommandLineLatency.h"
#include "app/DataFolder.h"
#include "app/Language.h"
#include "app/ProgramServices.h"
#include "app/Unit1.h"
#include "app/WindowSet.h"
#include "platform/ErrorBox.h"
#include "platform/Errors.h"
#include "platform/Registry.h"
#include "platform/TerminationSignals.h"
#include "platform/ui/StartThread.h"

namespace {

// What runProgram does next: go on, return 0 because the answer is already printed, or return 2
// because the complaint is.
enum class Parsed { Run, Exit, Fail };

// Declares the options and checks how they combine. The parser is the caller's, because runProgram
// reads the values from it again afterwards.
Parsed parseCommandLine(QCommandLineParser& parser, const QStringList& arguments) {
    parser.setApplicationDescription(
        QStringLiteral("Zinkat trains the speed and accuracy of mouse clicks."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({QStringLiteral("data"),
                      QStringLiteral("Keep the games in DIR instead of the user's data folder "
                                     "(also: ZINKAT_DATA)."),
                      QStringLiteral("DIR")});
    parser.addOption({QStringLiteral("export"),
                      QStringLiteral("Write the games of ACCOUNT to FILE as the browser's export "
                                     "does, then end: FORMAT is csv (the history) or json (every "
                                     "game's details). Arguments: ACCOUNT FILE."),
                      QStringLiteral("FORMAT")});
    parser.addOption({QStringLiteral("latency-test"),
                      QStringLiteral("Measure how long a click takes to change Zinkat's field on "
                                     "this X11 display, against a bare widget, print the figures "
                                     "and end (2 without X11). Keeps nothing.")});
    parser.addOption({QStringLiteral("trials"),
                      QStringLiteral("With --latency-test: N measured trials of each, after 20 "
                                     "warm-up trials (300 unless given)."),
                      QStringLiteral("N"), QStringLiteral("300")});
    parser.addOption({QStringLiteral("json"),
                      QStringLiteral("With --latency-test: print one JSON object of the figures "
                                     "in ms instead of the table.")});
    parser.addOption({QStringLiteral("lang"),
                      QStringLiteral("Show the interface in LANG: ru (Russian) or en (English), "
                                     "instead of the language chosen in the menu or the "
                                     "system's."),
                      QStringLiteral("LANG")});
    // parse() reports a mistake by its return value, where process() would end the program itself.
    // For the same reason help and version are not answered by the parser and are handled below.
    if (!parser.parse(arguments)) {
        std::fprintf(stderr, "%s\n%s", qPrintable(parser.errorText()),
                     qPrintable(parser.helpText()));
        return Parsed::Fail;
    }
    // Help and version come before the checks of the other options, so they are answered even
    // beside an unknown language or an incomplete export.
    if (parser.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return Parsed::Exit;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                    qPrintable(QCoreApplication::applicationVersion()));
        return Parsed::Exit;
    }
    if (parser.isSet(QStringLiteral("lang")) &&
        !languageFromCode(parser.value(QStringLiteral("lang")))) {
        std::fprintf(stderr, "Unknown language '%s': use ru or en.\n",
                     qPrintable(parser.value(QStringLiteral("lang"))));
        return Parsed::Fail;
    }
    // runProgram takes positional arguments 0 and 1 without looking at their count, so it relies
    // on exactly two being here.
    if (parser.isSet(QStringLiteral("export")) && parser.positionalArguments().size() != 2) {
        std::fprintf(stderr,
                     "--export needs an account and a file: zinkat --export csv|json "
                     "ACCOUNT FILE\n");
        return Parsed::Fail;
    }
    if (parser.isSet(QStringLiteral("latency-test"))) {
        // Without --trials the value is the default 300, which passes. "abc" fails through number,
        // and 0 or 100001 through the range.
        bool number = false;
        const int trials = parser.value(QStringLiteral("trials")).toInt(&number);
        if (!number || trials < 1 || trials > 100000) {
            std::fprintf(stderr, "--trials needs a whole number from 1 to 100000, not '%s'\n",
                         qPrintable(parser.value(QStringLiteral("trials"))));
            return Parsed::Fail;
        }
    } else if (parser.isSet(QStringLiteral("trials")) || parser.isSet(QStringLiteral("json"))) {
        // isSet is false for an option that merely has a default, so the 300 of --trials does not
        // bring an ordinary start here.
        std::fprintf(stderr, "--trials and --json go with --latency-test\n");
        return Parsed::Fail;
    }
    return Parsed::Run;
}

// The option wins over the environment, and the environment over the default. A ZINKAT_DATA that
// is set but empty counts as not set.
QString chosenDataFolder(const QCommandLineParser& parser) {
    if (parser.isSet(QStringLiteral("data"))) return parser.value(QStringLiteral("data"));
    const QString fromEnvironment = qEnvironmentVariable("ZINKAT_DATA");
    if (!fromEnvironment.isEmpty()) return fromEnvironment;
    return DataFolder::defaultPath();
}

// Printed as well as shown, so the message also stays in the terminal once the box is closed.
void reportError(const QString& message) {
    std::fprintf(stderr, "%s\n", qPrintable(message));
    platform::showErrorBox(message);
}

}  // namespace

int runProgram(const QStringList& arguments) {
    QCommandLineParser parser;
    switch (parseCommandLine(parser, arguments)) {
        case Parsed::Exit:
            return 0;
        case Parsed::Fail:
            return 2;
        case Parsed::Run:
            break;
    }
    // Decided before the data folder is even named: the measurement is given none.
    if (parser.isSet(QStringLiteral("latency-test")))
        return latencyTestFromCommandLine(parser.value(QStringLiteral("trials")).toInt(),
                                          parser.isSet(QStringLiteral("json")),
                                          languageFromCode(parser.value(QStringLiteral("lang"))));
    // Made absolute while the working directory is still the one the user started in. Begun in
    // /home/ann, "--data games" gives /home/ann/games; after the setCurrent below, the same
    // relative name would lead elsewhere.
    const QString path =
        QDir::cleanPath(QDir::current().absoluteFilePath(chosenDataFolder(parser)));
    // Returns before a DataFolder is made, so the export gets only the path and does not take the
    // folder as a run with windows does.
    if (parser.isSet(QStringLiteral("export")))
        return exportFromCommandLine(path, parser.value(QStringLiteral("export")),
                                     parser.positionalArguments()[0],
                                     parser.positionalArguments()[1]);
    // Before the data folder, so that what the start says about it is in the player's language.
    const std::optional<Language> asked =
        parser.isSet(QStringLiteral("lang"))
            ? languageFromCode(parser.value(QStringLiteral("lang")))
            : std::nullopt;
    try {
        applyLanguage(startingLanguage(
            asked, storedLanguageCode(platform::Registry::defaultStoreFile()), QLocale::system()));
    } catch (const platform::LibraryError& e) {
        // Only a broken build lacks the translation: the program runs in its own texts.
        reportError(e.message());
    }
    // Declared outside the try so that it lives until the function returns, after the windows and
    // the services are gone.
    std::unique_ptr<DataFolder> folder;
    try {
        folder = std::make_unique<DataFolder>(path);
    } catch (const platform::LibraryError& e) {
        reportError(e.message());
        return 1;
    }
    const QString oldCurrent = QDir::currentPath();
    QDir::setCurrent(path);  // the histories and the account list are named relative to it
    // The order of the declarations matters here: locals are destroyed in reverse, so the windows
    // go before the services whose pointers they were given. Both go before the working directory
    // is put back, so relative names still lead into the data folder while the windows close down.
    try {
        const ProgramServices program(soundBaseFolders(path));
        platform::waitForFontConfiguration();  // the windows measure their texts
        WindowSet windows(program.services());
        QObject::connect(Form1, &TForm1::programEnd, qApp, &QApplication::quit);
        // Asked to end from outside: end as by Ctrl+X, so the account and settings are saved.
        platform::onTerminationRequest([] { Form1->close(); });
        Form1->show();
        Form1->activateWindow();
        QApplication::exec();
    } catch (const platform::LibraryError& e) {
        platform::showErrorBox(e.message());
    } catch (...) {
        platform::showErrorBox(QString());
    }
    QDir::setCurrent(oldCurrent);
    return 0;
}
