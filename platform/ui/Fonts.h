#pragma once

#include <QFont>
#include <QString>
#include <vector>

namespace platform {

// The faces the windows were drawn in. A desktop that lacks one shows the stand-in that
// installFaceStandIns names for it.
inline const QString kSansSerif = QStringLiteral("MS Sans Serif");  // the windows' own face
inline const QString kArial = QStringLiteral("Arial");
inline const QString kStarcraft = QStringLiteral("Starcraft");  // the browser's display face

enum class FontStyle { Plain, Bold, Italic, BoldItalic };

// A face at a height in pixels, as the windows give their sizes.
QFont pixelFont(int pixels, FontStyle style = FontStyle::Plain, const QString& face = kSansSerif);

// Maps each face above to a close face of a Linux desktop; sizes and weights stay.
void installFaceStandIns();

// Reads the system's font configuration (fontconfig's files, a fifth of the start's work before
// the first window) on a thread of its own while the application and the windows' first parts
// are made. Any text measured or drawn needs it; waitForFontConfiguration() waits for it before
// the first, so that it is not read twice at once (which fontconfig allows, but does in full on
// both threads). Once the application and the stand-ins are there, loadFacesAhead() has the same
// thread look up the faces the first window measures (the font database's families and the
// faces' fallbacks, which every thread shares). finishReadingFontConfiguration() waits for the
// thread to end, before the application goes. Without a start, each of them does nothing.
struct Face {
    int pixels;
    FontStyle style = FontStyle::Plain;
    QString face = kSansSerif;
};
void startReadingFontConfiguration();
void loadFacesAhead(std::vector<Face> faces);
void waitForFontConfiguration();
void finishReadingFontConfiguration();

}  // namespace platform
