#pragma once

#include <functional>

namespace platform {

// Turns a request to end the process (SIGTERM, SIGINT, SIGHUP: a logout, Ctrl+C in a terminal)
// into a call on the GUI thread, so the program can end the normal way and save what it holds.
// Needs the application object; a later call replaces the handler, and an empty handler gives
// the signals back their default action. Where the system has no such signals this does nothing.
void onTerminationRequest(std::function<void()> handler);

}  // namespace platform
