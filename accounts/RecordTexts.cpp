/*
 * Turns the bests, streaks and counts that Records keeps into texts for the player. Each
 * translated text is looked up at the moment of the call, so a text built earlier does not follow
 * a later change of language. bestsLine builds on figureName, figureValue and dayText, and
 * accountLine on streakText and goalProgressText. An empty string stands for nothing to show, and
 * accountLine leaves such a part out.
 */
#include "accounts/RecordTexts.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>

#include "platform/CountText.h"

namespace accounts {

namespace {

// The context here has to match the one in the QT_TRANSLATE_NOOP marks, which only mark the
// literals for extraction and translate nothing themselves.
QString recordText(const char* text) {
    return QCoreApplication::translate("Records", text);
}

}  // namespace

QString figureName(BestFigure figure) {
    switch (figure) {
        case BestFigure::TotalPoint:
            return recordText(QT_TRANSLATE_NOOP("Records", "Total Point"));
        case BestFigure::Accuracy:
            return recordText(QT_TRANSLATE_NOOP("Records", "точность"));
        case BestFigure::CaptureShare:
            return recordText(QT_TRANSLATE_NOOP("Records", "захвачено"));
        case BestFigure::Reaction:
            return recordText(QT_TRANSLATE_NOOP("Records", "реакция (медиана)"));
        case BestFigure::Wave:
            return recordText(QT_TRANSLATE_NOOP("Records", "лучшая волна"));
    }
    return {};
}

QString figureValue(BestFigure figure, qint32 value) {
    switch (figure) {
        case BestFigure::TotalPoint:
            return QString::number(value);
        case BestFigure::Accuracy:
        case BestFigure::CaptureShare:
            // Only a percent sign followed by a number is a placeholder, so the one after the
            // blank stays in the text.
            return recordText(QT_TRANSLATE_NOOP("Records", "%1 %")).arg(value);
        case BestFigure::Reaction:
            return recordText(QT_TRANSLATE_NOOP("Records", "%1 мс")).arg(value);
        case BestFigure::Wave: {
            // The value packs share and wave: 9876 gives wave 6 and 987 permille, shown as 98.7 %
            // in wave 6.
            const evaluation::BestWave wave = bestWaveOfValue(value);
            // To the tenth, as the wave table of the statistics window shows it.
            return recordText(QT_TRANSLATE_NOOP("Records", "%1 % в волне %2"))
                .arg(QString::number(wave.sharePermille / 10.0, 'f', 1))
                .arg(wave.wave);
        }
    }
    return {};
}

QString dayText(Day day, bool withYear) {
    // The C locale writes the English month names the translation asks for ("14 Dec").
    const QString format = withYear ? recordText(QT_TRANSLATE_NOOP("Records", "dd.MM.yyyy"))
                                    : recordText(QT_TRANSLATE_NOOP("Records", "dd.MM"));
    return QLocale::c().toString(dateOfDay(day), format);
}

QString bestsLine(const std::vector<BestNews>& news, const QString& separator) {
    QStringList parts;
    for (const BestNews& n : news) {
        const QString value = figureValue(n.figure, n.value);
        const QString before = figureValue(n.figure, n.before.value);
        // n.before is the best as it stood before the game, so its value and day are those of the
        // older game even when n.set is true.
        const QString day = dayText(n.before.day, false);
        if (n.set)
            parts << recordText(QT_TRANSLATE_NOOP("Records", "Новый рекорд, %1: %2 (был %3, %4)"))
                         .arg(figureName(n.figure), value, before, day);
        else
            parts << recordText(QT_TRANSLATE_NOOP("Records", "%1: %2, рядом с рекордом %3 (%4)"))
                         .arg(figureName(n.figure), value, before, day);
    }
    return parts.join(separator);
}

QString gamesText(qint32 games) {
    return platform::countText("Records", QT_TRANSLATE_N_NOOP("Records", "%n игр"), games);
}

QString daysText(qint32 days) {
    return platform::countText("Records", QT_TRANSLATE_N_NOOP("Records", "%n дней"), days);
}

QString streakText(const Streak& streak) {
    // currentStreak returns zero days when no streak is alive.
    if (streak.days <= 0) return {};
    return platform::countText("Records", QT_TRANSLATE_N_NOOP("Records", "%n дней подряд"),
                               streak.days);
}

QString goalProgressText(qint32 gamesToday, qint32 goal) {
    if (goal <= 0) return {};
    return recordText(QT_TRANSLATE_NOOP("Records", "%1 / %2 сегодня")).arg(gamesToday).arg(goal);
}

QString accountLine(const QString& name, const Records& records, Day today, qint32 goal) {
    if (name.isEmpty()) return {};
    // Absent parts are not added, so the separator stands only between texts that exist: with
    // neither streak nor goal the name is alone.
    QStringList parts{name};
    if (const QString streak = streakText(records.currentStreak(today)); !streak.isEmpty())
        parts << streak;
    if (const QString goalText = goalProgressText(records.gamesOn(today), goal);
        !goalText.isEmpty())
        parts << goalText;
    return parts.join(QStringLiteral(" · "));
}

}  // namespace accounts
