#include "platform/ui/Fonts.h"

#include <fontconfig/fontconfig.h>

#include <thread>

namespace platform {

namespace {
// Never destroyed: a program that ends without waiting (an error box before the windows) is not
// held up by it, and a thread still joinable at the end would abort the program.
std::thread* reader = nullptr;
}  // namespace

void startReadingFontConfiguration() {
    if (!reader) reader = new std::thread([] { FcInit(); });
}

void finishReadingFontConfiguration() {
    if (reader && reader->joinable()) reader->join();
}

QFont pixelFont(int pixels, FontStyle style, const QString& face) {
    QFont font(face);
    font.setPixelSize(pixels);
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
