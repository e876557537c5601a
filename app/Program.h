#pragma once

#include <QStringList>

// The whole program after the application object exists: reads the command line, takes the data
// folder, creates the window set and runs the event loop. Returns the exit code. A data folder
// that cannot be used, or that another running program holds, ends it with one error box before
// any window is made and any file is touched.
int runProgram(const QStringList& arguments);
