#pragma once

#include <QString>
#include <vector>

#include "platform/ui/Fonts.h"

namespace platform {

// A thread beside the window thread at start, doing first what the first window would otherwise
// wait for. It reads the system's font configuration (fontconfig's files, a fifth of the start's
// work before the first window) while the application and the windows' first parts are made.
// Any text measured or drawn needs it; waitForFontConfiguration() waits for it before the first,
// so that it is not read twice at once (which fontconfig allows, but does in full on both
// threads). Once the application and the face stand-ins are there, lookUpAhead() has it look up
// what every thread shares and the first window needs: the font database's families, the given
// faces' fallbacks and the image formats' readers. finishReadingFontConfiguration() waits for the
// thread to end, before the application goes. Without a start, each of them does nothing.
struct Face {
    int pixels;
    FontStyle style = FontStyle::Plain;
    QString face = kSansSerif;
};
void startReadingFontConfiguration();
void lookUpAhead(std::vector<Face> faces);
void waitForFontConfiguration();
void finishReadingFontConfiguration();

}  // namespace platform
