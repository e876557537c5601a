#pragma once

#include <optional>

#include "app/Language.h"

// Where `zinkat --latency-test` is asked for and no display at all can be reached (the
// application could not even start): says why on standard error and gives the exit code, 2.
std::optional<int> latencyTestWithoutDisplay(int argc, char** argv);

// `zinkat --latency-test [--trials N] [--json]`: the latency test window's run on the current
// display, `trials` counted trials of each subject after the warm-up, printed as the table (in
// English unless a language is asked for) or as one JSON object. Nothing is kept in the settings
// store. Returns 0, 1 when the run stopped (why, on standard error), or 2 without X11.
int latencyTestFromCommandLine(int trials, bool json, std::optional<Language> language);
