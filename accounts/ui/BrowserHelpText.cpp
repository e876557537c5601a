/*
 * Holds the browser's help as a fixed list of Russian text lines, broken by hand to a width that
 * suits the display. Entries led by an asterisk describe parts of the browser one after another,
 * and warnings about account names and hand-edited files close the text. Nothing is computed or
 * read from disk: the words are compiled in, so changing the help means changing the literals.
 */
#include "accounts/ui/BrowserHelpText.h"

namespace accounts {

// The list is a local static, built on the first call and kept until the program ends, so the
// reference stays valid and later calls cost nothing. A sentence may run over several entries, and
// many of those end in a blank that keeps the words apart when entries are joined: keep it when
// rewording. The formatter is switched off so that one entry stays one source line.
const QStringList& browserHelpLines() {
    // clang-format off
    static const QStringList lines{
        QStringLiteral("Перед вами новый модуль программы (появился с версии 1.0 PROFESSIONAL)"),
        QStringLiteral("Теперь вы можете не просто играть и лицезреть свои достижения, но и сохранять на будущие для "),
        QStringLiteral("сравнения с другими вашими играми."),
        QStringLiteral(""),
        QStringLiteral("Главной задачей этого модуля есть анализ прогресса/регресса в тренировках."),
        QStringLiteral(""),
        QStringLiteral(""),
        QStringLiteral("*ProFile - На этой закладке создаются/выбераются/удаляются профили. Это важно, т.к. все "),
        QStringLiteral("сохранения пишутся на какой-то определенный профиль. Справа есть лог Загрузок/Сохранений "),
        QStringLiteral("данных. "),
        QStringLiteral("Внимание, на слабых машинах при вырастании в размере про-файла более чем на 500Кб "),
        QStringLiteral("рекомендую перейти на новый про-файла (аккаунт), для мощных, при более чем на 1Мб."),
        QStringLiteral(""),
        QStringLiteral(""),
        QStringLiteral("*Data - Сюда грузятся все ваши данные и достижения"),
        QStringLiteral(""),
        QStringLiteral(""),
        QStringLiteral("*APS Per AllTime - Анализ прогресса от игры к игре по данному показателю"),
        QStringLiteral(""),
        QStringLiteral(""),
        QStringLiteral("*Accurace - Анализ прогресса от игры к игре по данному показателю"),
        QStringLiteral(""),
        QStringLiteral(""),
        QStringLiteral("*Capture - Анализ прогресса от игры к игре по данному показателю"),
        QStringLiteral(""),
        QStringLiteral(""),
        QStringLiteral("*Reaction - Анализ прогресса от игры к игре по данному показателю"),
        QStringLiteral(""),
        QStringLiteral(""),
        QStringLiteral("*Total - Анализ прогресса от игры к игре по данному показателю"),
        QStringLiteral(""),
        QStringLiteral(""),
        QStringLiteral("*Dynamic - Анализ динамики показателей от игры к игре"),
        QStringLiteral(""),
        QStringLiteral("Важно:"),
        QStringLiteral("- При создании нового аккаунта в программе используете ТОЛЬКО буквы, цифры, знак пробел и "),
        QStringLiteral("подчеркивания;"),
        QStringLiteral("- НЕ пытайтесь редактировать содержимое папки log, это точно приведет к утере аккаунта;"),
        QStringLiteral("- НЕ редактируйте вручную файл \"profile.ini\";"),
        QStringLiteral(""),
        QStringLiteral(""),
    };
    // clang-format on
    return lines;
}

}  // namespace accounts
