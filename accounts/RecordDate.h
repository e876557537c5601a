#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <optional>

namespace accounts {

// Reads the date and time a record line writes after its fields, back into a local date and
// time. The date is in the short format of the system the game was played on, which may have
// been another than today's: the system's, the Russian and the C locale's formats are tried in
// turn; a two-digit year is of this century. The time is the long time format without a zone
// ("14:03:11", "2:03:11 PM"). Dates repeat from game to game, so each is read once.
class RecordDateReader {
public:
    std::optional<QDateTime> read(const QString& dateText, const QString& timeText);
    // The same for the texts after a record line's digits ("   14.03.2026  12:03:11"), as UTF-8.
    std::optional<QDateTime> readTail(QByteArrayView tailUtf8);
    std::optional<QDate> date(const QString& text);
    static std::optional<QTime> time(const QString& text);

private:
    QHash<QString, std::optional<QDate>> dates_;
    QHash<QByteArray, std::optional<QDate>> datesUtf8_;
};

// The date and time texts of a record line ("   14.03.2026  12:03:11" after its 54 digits).
struct RecordLineTexts {
    QString date, time;
};
std::optional<RecordLineTexts> recordLineTexts(const QString& recordLine);

}  // namespace accounts
