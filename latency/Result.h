#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "latency/Statistics.h"

namespace latency {

// One finished run, as it is shown, printed and kept.
struct Result {
    QDateTime when;        // local time of the end of the run
    int trials = 0;        // counted trials of each subject
    double refreshMs = 0;  // the display's refresh period; 0 when the system does not tell
    double pollMs = 0;     // how often the pixels were read
    Summary zinkat;
    Summary widget;
};

// The one-line JSON of the command line, figures in ms:
// {"trials":N,"refresh_ms":...,"poll_ms":...,"zinkat":{"p50":...,"p95":...,"p99":...,"max":...},
//  "widget":{...},"ratio":{"p50":...,"p99":...}}; a ratio without a figure to divide by is null.
QString toJsonLine(const Result& result);

// A result as the settings store keeps it, and back; nothing for a text that is not one.
QString toStoredText(const Result& result);
std::optional<Result> fromStoredText(const QString& text);

// How many results the store keeps.
constexpr int kKeptResults = 10;

// The kept results, newest first. Entries that cannot be read are passed over; a store that
// cannot be read, or none named, keeps none.
std::vector<Result> keptResults(const QString& storeFile);
// Keeps a result as the newest; the oldest beyond the tenth goes. Throws platform::LibraryError
// when the store cannot be written.
void keepResult(const QString& storeFile, const Result& result);

}  // namespace latency
