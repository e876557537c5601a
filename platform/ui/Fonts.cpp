/*
 * Builds fonts by pixel height and style, and registers substitute families that Qt turns to when
 * a named face is missing.
 */
#include "platform/ui/Fonts.h"

namespace platform {

QFont pixelFont(int pixels, FontStyle style, const QString& face) {
    QFont font(face);
    font.setPixelSize(pixels);
    // BoldItalic passes both tests, so it sets both flags.
    font.setBold(style == FontStyle::Bold || style == FontStyle::BoldItalic);
    font.setItalic(style == FontStyle::Italic || style == FontStyle::BoldItalic);
    return font;
}

void installFaceStandIns() {
    QFont::insertSubstitution(kSansSerif, QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(kStarcraft, QStringLiteral("DejaVu Sans Mono"));
    QFont::insertSubstitution(kArial, QStringLiteral("DejaVu Sans"));
}

}  // namespace platform
