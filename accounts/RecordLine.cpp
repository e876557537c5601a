/*
 * Writes a game's fields as fixed-width digits with the date and time texts behind them, and cuts
 * such a line back into numbers by position alone.
 */
#include "accounts/RecordLine.h"

#include "evaluation/GameFigures.h"

namespace accounts {

namespace {
constexpr int kTotalPointField = 4;
}  // namespace

QString formatThreeDigits(qint32 value) {
    // Each value must take exactly three characters, since storedFields cuts at multiples of
    // three: 7 gives "007", 1000 gives "000".
    if (value <= 0 || value >= 1000) return QStringLiteral("000");
    return QString::number(value).rightJustified(3, u'0');
}

qint32 clampTotalPoint(qint32 totalPoint) {
    return totalPoint < 0 || totalPoint > 250 ? 0 : totalPoint;
}

std::array<qint32, kFieldCount> recordFields(const evaluation::GameFigures& figures) {
    static_assert(evaluation::kRecordedFigures == kFieldCount);
    std::array<qint32, kFieldCount> fields = evaluation::recordedFigures(figures);
    // Clamped before writing: 300 would fit three digits, yet is stored as 0.
    fields[kTotalPointField] = clampTotalPoint(fields[kTotalPointField]);
    return fields;
}

QString recordLine(const std::array<qint32, kFieldCount>& fields, const QString& dateText,
                   const QString& timeText) {
    QString line;
    line.reserve(kParsedChars + 5 + dateText.size() + timeText.size());
    for (qint32 value : fields) line += formatThreeDigits(value);
    line += QStringLiteral("   ") + dateText + QStringLiteral("  ") + timeText;
    return line;
}

QString creationLine(const QString& name) {
    return QString(kParsedChars, u'0') + QStringLiteral("   ") + name;
}

std::array<qint32, kFieldCount> storedFields(const QString& recordLine) {
    std::array<qint32, kFieldCount> fields{};
    // A line too short yields an empty piece, which toInt turns into 0.
    for (int k = 0; k < kFieldCount; ++k) fields[k] = recordLine.mid(3 * k, 3).toInt();
    return fields;
}

}  // namespace accounts
