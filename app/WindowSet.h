#pragma once

#include "app/Services.h"

// Creates the five windows once, in their order, and destroys them in reverse, running each
// window's creation and destruction handlers. Both the program and the tests use it.
class WindowSet {
public:
    explicit WindowSet(const Services& services);
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;
};
