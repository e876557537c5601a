#pragma once

#include <QFont>
#include <QString>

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

}  // namespace platform
