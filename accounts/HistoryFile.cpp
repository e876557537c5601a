#include "accounts/HistoryFile.h"

#include <QDir>
#include <QFile>

#include "accounts/HistoryFileBytes.h"
#include "accounts/IntegrityLine.h"
#include "platform/Errors.h"
#include "platform/TextFile.h"

namespace accounts {

QString historyFileName(const QString& name) {
    return QStringLiteral("log/") + name + QStringLiteral(".log");
}

bool isSafeAccountName(const QString& name) {
    if (name.isEmpty() || name == u"." || name == u"..") return false;
    for (QChar c : name) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control) return false;
    }
    return true;
}

bool fitsFileNameLimit(const QString& name) {
    return QFile::encodeName(name).size() <= kMaxNameBytes;
}

platform::TextEncoding readHistoryInto(HistoryList& history, const QString& name) {
    const QString file = historyFileName(name);
    if (!isSafeAccountName(name)) throw platform::FileOpenError(file);
    return readHistoryFile(history, file);
}

namespace {

// Every integrity line is digits and minus signs, five numbers at least.
bool canBeIntegrityLine(const QString& line) {
    if (line.size() < 5) return false;
    for (QChar c : line) {
        if (!((c >= u'0' && c <= u'9') || c == u'-')) return false;
    }
    return true;
}

}  // namespace

LoadOutcome checkHistory(HistoryList& history, const QString& name) {
    if (history.size() < 2) return LoadOutcome::Short;
    const bool asWritten = history.readAsWritten();
    const QString stored = history.line(history.size() - 1);
    history.removeLast();
    // A last line that no integrity line can equal fails at once; the lines above it are not
    // parsed, so a file with an empty line at its end fails rather than stopping on its real
    // integrity line.
    if (canBeIntegrityLine(stored) &&
        ComputeIntegrityLine(history, static_cast<int>(name.size())) == stored) {
        // A save of these lines would write the file as it is.
        if (asWritten) history.noteKeptIn(historyFileName(name));
        return LoadOutcome::Passed;
    }
    history.clear();
    return LoadOutcome::Failed;
}

LoadOutcome checkHistory(HistoryList& history, const QString& name, RecordList& records) {
    const LoadOutcome outcome = checkHistory(history, name);
    if (outcome == LoadOutcome::Passed) records = history.records();
    if (outcome == LoadOutcome::Failed) records = RecordList();
    return outcome;
}

LoadOutcome LoadHistory(HistoryList& history, const QString& name, RecordList& records,
                        platform::TextEncoding* encoding) {
    const platform::TextEncoding read = readHistoryInto(history, name);
    if (encoding) *encoding = read;
    return checkHistory(history, name, records);
}

LoadOutcome LoadHistory(HistoryList& history, const QString& name,
                        platform::TextEncoding* encoding) {
    const platform::TextEncoding read = readHistoryInto(history, name);
    if (encoding) *encoding = read;
    return checkHistory(history, name);
}

void WriteHistory(const QStringList& lines, const QString& name, platform::TextEncoding encoding) {
    HistoryList history;
    history.setLines(lines);
    WriteHistory(history, name, encoding);
}

void WriteHistory(HistoryList& history, const QString& name, platform::TextEncoding encoding) {
    const QString file = historyFileName(name);
    if (!isSafeAccountName(name)) throw platform::FileCreateError(file);
    // Unchanged since it was read or written, on both sides: writing it again would give the
    // same bytes, so a long history is not rewritten at every switch and every end.
    if (history.isKeptIn(file)) return;
    const QString integrity = ComputeIntegrityLine(history, static_cast<int>(name.size()));
    writeHistoryFile(history, file, integrity, encoding);
}

void SaveHistory(HistoryList& history, const QString& name, platform::TextEncoding encoding) {
    WriteHistory(history, name, encoding);
    history.clear();
}

void removeStaleHistoryTemporaries() {
    platform::removeStaleTemporariesOfAll(QStringLiteral("log"), QStringLiteral(".log"));
}

}  // namespace accounts
