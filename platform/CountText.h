#pragma once

#include <QString>

namespace platform {

// A text with a count in it, in the language chosen now and in the form its number asks for
// ("1 игра", "2 игры", "5 игр"; "1 game", "5 games"): the source is marked with
// QT_TRANSLATE_N_NOOP and holds %n. The English forms come from the English translation; the
// Russian ones, which a single source text cannot give, from translations/zinkat_ru.ts, built
// into the program.
QString countText(const char* context, const char* source, int n);

}  // namespace platform
