/*
 * Holds the release notes as a table of strings and turns them into one plain text. releases
 * supplies the table, changeLogText translates the entries and lays them out under their release's
 * header, and ChangeLogMemo asks for the text when it is shown while empty. The table keeps the
 * source strings only: translation happens in each call of changeLogText, so the result follows
 * the translators installed at that moment.
 */
#include "app/ChangeLog.h"

#include <QCoreApplication>
#include <QStringList>
#include <vector>

namespace {

// Has to match the "ChangeLog" literal in the table's QT_TRANSLATE_NOOP marks. The macro only
// marks a string for lupdate and yields it unchanged; the lookup is made with this constant, and
// under another context it would find nothing and give the source text back.
const char* const kContext = "ChangeLog";

// The pointers refer to string literals, which live as long as the program, so a Release neither
// owns nor frees its texts.
struct Release {
    const char* version;  // with what follows it on the header line
    // One entry per change; a '\n' carries a long change on to a second line.
    std::vector<const char*> changes;
};

// Newest first.
const std::vector<Release>& releases() {
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid and later calls build nothing. The order here is the order in the text, so a new
    // release goes in at the top. Versions that are bare numbers, such as "0.811", carry no mark
    // for lupdate: translate returns a string it has no translation for as it is.
    static const std::vector<Release> all{
        {QT_TRANSLATE_NOOP("ChangeLog", "1.0 \"Быстрая рука — верная победа!\""),
         {QT_TRANSLATE_NOOP(
              "ChangeLog",
              "целый комплекс статистик для более глубокого анализа\nпрогресса и регресса в "
              "тренировках"),
          QT_TRANSLATE_NOOP("ChangeLog", "исправлено: повторное появление стартового окна"),
          QT_TRANSLATE_NOOP("ChangeLog", "исправлена ошибка в работе с реестром"),
          QT_TRANSLATE_NOOP("ChangeLog",
                            "частично исправлено неверное отображение процентной\nстатистики"),
          QT_TRANSLATE_NOOP(
              "ChangeLog",
              "отрицательный показатель реакции — не ошибка, а медлительность\nигрока"),
          QT_TRANSLATE_NOOP("ChangeLog", "открытый реестр желателен, но всё работает и без него"),
          QT_TRANSLATE_NOOP("ChangeLog", "добавлены аккаунты (сохранение достижений)"),
          QT_TRANSLATE_NOOP(
              "ChangeLog",
              "каждый аккаунт, включая его имя, защищён от изменений\nсвоим меняющимся ключом"),
          QT_TRANSLATE_NOOP("ChangeLog", "при редактировании сохранений аккаунт теряется"),
          QT_TRANSLATE_NOOP("ChangeLog", "теперь сохраняются все игры"),
          QT_TRANSLATE_NOOP("ChangeLog", "игры можно сравнивать между собой"),
          QT_TRANSLATE_NOOP(
              "ChangeLog",
              "три новые основные статистики, особое внимание\nна \"Динамика реакции\""),
          QT_TRANSLATE_NOOP("ChangeLog", "подправлена таблица Total Point"),
          QT_TRANSLATE_NOOP(
              "ChangeLog",
              "окно статистики и другие окна открываются и закрываются\nодним сочетанием клавиш"),
          QT_TRANSLATE_NOOP("ChangeLog", "визуальные дополнения для Windows XP"),
          QT_TRANSLATE_NOOP("ChangeLog", "визуальные дополнения для Windows Vista"),
          QT_TRANSLATE_NOOP("ChangeLog", "переписано ядро")}},
        {QT_TRANSLATE_NOOP("ChangeLog", "0.9 (релиз)"),
         {QT_TRANSLATE_NOOP("ChangeLog", "улучшено окно статистики"),
          QT_TRANSLATE_NOOP("ChangeLog", "таблица пояснений к \"Total Point\""),
          QT_TRANSLATE_NOOP(
              "ChangeLog",
              "благодаря показателю реакции \"Total Point\" больше\nне зависит от мощности "
              "компьютера"),
          QT_TRANSLATE_NOOP("ChangeLog", "график новой статистики \"APS Per AllTime\""),
          QT_TRANSLATE_NOOP(
              "ChangeLog",
              "вкладка в окне статистики с объяснением всех статистик\nна русском языке"),
          QT_TRANSLATE_NOOP("ChangeLog", "оптимизировано ядро")}},
        {"0.811",
         {QT_TRANSLATE_NOOP("ChangeLog", "добавлены звуки"),
          QT_TRANSLATE_NOOP("ChangeLog", "оптимизировано ядро")}},
        {"0.81",
         {QT_TRANSLATE_NOOP(
              "ChangeLog",
              "существенная переработка дизайна, спасибо дизайнеру\nи команде Morvane Team"),
          QT_TRANSLATE_NOOP("ChangeLog", "оптимизировано ядро")}},
        {"0.80",
         {QT_TRANSLATE_NOOP("ChangeLog",
                            "\"Total Point\" теперь считается точно, а не приблизительно"),
          QT_TRANSLATE_NOOP(
              "ChangeLog", "нормальное стартовое приветствие с именами дизайнеров\nи программиста"),
          QT_TRANSLATE_NOOP("ChangeLog", "график новой статистики \"ActionPerSecond\""),
          QT_TRANSLATE_NOOP("ChangeLog", "график новой статистики \"CapturedPer(10)Second\""),
          QT_TRANSLATE_NOOP("ChangeLog",
                            "график новой статистики \"Dynamic of CapturedPer(10)Second\""),
          QT_TRANSLATE_NOOP("ChangeLog", "график новой статистики \"ReactionPerSecond\""),
          QT_TRANSLATE_NOOP("ChangeLog", "график новой статистики \"Dynamic ReactionPerSecond\""),
          QT_TRANSLATE_NOOP("ChangeLog", "горячие клавиши для главного меню"),
          QT_TRANSLATE_NOOP("ChangeLog", "в меню \"Вид\": прозрачность"),
          QT_TRANSLATE_NOOP("ChangeLog", "в меню \"Вид\": скрытие и показ главного меню"),
          QT_TRANSLATE_NOOP("ChangeLog", "в меню \"Вид\": скрытие и показ заголовка окна"),
          QT_TRANSLATE_NOOP("ChangeLog", "оптимизировано ядро"),
          QT_TRANSLATE_NOOP("ChangeLog", "откалиброваны тайминги")}},
        {"0.70",
         {QT_TRANSLATE_NOOP("ChangeLog", "работа над дизайном"),
          QT_TRANSLATE_NOOP(
              "ChangeLog",
              "игровое поле подогнано под экран стратегии реального\nвремени, для которой ведётся "
              "тренировка"),
          QT_TRANSLATE_NOOP("ChangeLog", "оптимизировано ядро")}},
        {"0.601",
         {QT_TRANSLATE_NOOP("ChangeLog", "работа над дизайном"),
          QT_TRANSLATE_NOOP("ChangeLog", "оптимизировано ядро")}},
        {"0.60",
         {QT_TRANSLATE_NOOP("ChangeLog", "дизайн всей программы"),
          QT_TRANSLATE_NOOP("ChangeLog", "новая иконка"),
          QT_TRANSLATE_NOOP("ChangeLog", "улучшено окно статистики"),
          QT_TRANSLATE_NOOP("ChangeLog", "новая статистика \"Total Point\""),
          QT_TRANSLATE_NOOP("ChangeLog", "оптимизировано ядро"),
          QT_TRANSLATE_NOOP("ChangeLog", "откалиброваны тайминги")}},
        {"0.50",
         {QT_TRANSLATE_NOOP("ChangeLog", "добавлена статистика \"реакция\" (крайне важная)"),
          QT_TRANSLATE_NOOP("ChangeLog",
                            "добавлена статистика \"абсолютная реакция\" (крайне важная)"),
          QT_TRANSLATE_NOOP("ChangeLog", "оптимизировано ядро"),
          QT_TRANSLATE_NOOP("ChangeLog", "откалиброваны тайминги")}},
        {"0.44",
         {QT_TRANSLATE_NOOP("ChangeLog", "первая более-менее приличная играбельная версия"),
          QT_TRANSLATE_NOOP("ChangeLog", "главное меню"),
          QT_TRANSLATE_NOOP("ChangeLog", "скромный дизайн"),
          QT_TRANSLATE_NOOP("ChangeLog", "статистика точности"),
          QT_TRANSLATE_NOOP("ChangeLog", "статистика закликанных целей"),
          QT_TRANSLATE_NOOP("ChangeLog",
                            "автоматическое обновление с сервера (сервер вскоре упал)")}},
    };
    return all;
}

}  // namespace

// Lays out a release as a rule, a header, its changes and a blank line. Untranslated, 0.811 gives
// 59 equals signs, "Zinkat v0.811", two lines that start with "- " and an empty one.
QString changeLogText() {
    QStringList lines;
    for (const Release& release : releases()) {
        lines << QString(59, QLatin1Char('='));
        // The name and the "v" are joined on outside the lookup, so a translation covers just the
        // version and what follows it.
        lines << QStringLiteral("Zinkat v") +
                     QCoreApplication::translate(kContext, release.version);
        for (const char* change : release.changes) {
            // Split after translating, so the line breaks of the translation count, not those of
            // the source: a translation may move the break or do without it.
            const QStringList parts =
                QCoreApplication::translate(kContext, change).split(QLatin1Char('\n'));
            // split keeps empty parts and so returns at least one, which means front has something
            // to return even for an empty string.
            lines << QStringLiteral("- ") + parts.front();
            // Two spaces, as many characters as "- ", set a continuation under the text above it.
            // A change with one '\n' has two parts, so this runs once, for i = 1; with no '\n' it
            // does not run.
            for (qsizetype i = 1; i < parts.size(); ++i) lines << QStringLiteral("  ") + parts[i];
        }
        lines << QString();
    }
    // Comes on top of the blank line the last release has already added. The list then ends with
    // the last change and two empty strings, and joining these and adding the final break puts
    // three line breaks after that change.
    lines << QString();
    // Every line ends with a line break, as a memo's lines do.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The notes go in before the base class handles the event, so it already finds them in the
// document.
void ChangeLogMemo::showEvent(QShowEvent* event) {
    // A memo that holds text is left as it is: hiding and showing it again keeps the notes in the
    // language they were first built in, until something else empties or replaces them.
    if (document()->isEmpty()) setPlainText(changeLogText());
    QPlainTextEdit::showEvent(event);
}
