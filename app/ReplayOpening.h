#pragma once

#include "accounts/DetailLine.h"
#include "replay/ui/ReplayWindow.h"

// The replay window, made with the window set, and the ways to it: a kept game of the browser's
// list, or the last game (the session's, else the current account's last with details).
extern ReplayWindow* FReplay;

// The fields of the game's record line that its events give otherwise.
std::vector<int> fieldsTheEventsDisagreeWith(const accounts::GameDetail& game);
void openReplay(const accounts::GameDetail& game);
void openLastReplay();
