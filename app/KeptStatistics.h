#pragma once

#include <QString>

class TFStatistic;

// A second statistics window, for the kept games of the browser's list: a game as the window
// showed it after that game, its figures from its record line and its charts and analysis from
// its details when it has them. The session's own window (FStatistic, Ctrl+S) keeps its game.
// Made the first time a kept game is opened, so that it costs the start nothing.
extern TFStatistic* FKeptStatistic;

// Opens it from the browser's list; the window set calls them after making the browser, and
// before destroying it.
void connectKeptStatistics();
void destroyKeptStatistics();

// Shows the game at a row of the browser's history list (1: the first game).
void openKeptStatistics(int row);

// The line under its figures that says which game it shows.
QString keptGameLine(const QString& dateText, const QString& timeText);
