#pragma once

#include "evaluation/GameFigures.h"

// A game's figures whose record is the one given: the eight figures the statistics window
// shows, then the ten cells of the action histogram; for tests that need a record of their own
// beside a played game's events.
inline evaluation::GameFigures figuresRecording(const evaluation::RecordedFigures& record) {
    evaluation::GameFigures figures;
    evaluation::takeRecordedFigures(figures, record);
    return figures;
}
