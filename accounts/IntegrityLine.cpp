#include "accounts/IntegrityLine.h"

#include <cstdint>

#include "accounts/HistoryList.h"

namespace accounts {

namespace {

// The constants of the integrity line. Changing any of them makes every saved history fail its
// check, so they stay as they are.
namespace key {
// S1: weights of fields 4 and 1 and of L, addend; quotient addend; divisor offset.
constexpr qint32 s1Field4 = 7, s1Field1 = 3, s1Name = 11, s1Add = 29, s1QuotAdd = 5, s1Offset = 3;
// S2: weights of fields 4 and 3, addend; quotient addend.
constexpr qint32 s2Field4 = 5, s2Field3 = 2, s2Add = 17, s2QuotAdd = 13;
// S3: weights of fields 3 and 1 and of L, addend; quotient addend; divisor offset.
constexpr qint32 s3Field3 = 4, s3Field1 = 9, s3Name = 6, s3Add = 41, s3QuotAdd = 7, s3Offset = 5;
// S4: (field 3 + field 6 + L) * ratio, truncated; addend; quotient addend; divisor offset.
constexpr qint32 s4RatioNum = 7, s4RatioDen = 4, s4Add = 23, s4QuotAdd = 3, s4Offset = 2;
// S5: weights of fields 4 and 6 and of L, addend; quotient addend.
constexpr qint32 s5Field4 = 3, s5Field6 = 8, s5Name = 5, s5Add = 19, s5QuotAdd = 11;
// Applied to S1 after the last record, before N is added.
constexpr qint64 s1Factor = 37;
}  // namespace key

// Signed 32-bit arithmetic that wraps instead of overflowing, as the terms are defined.
qint32 add(qint32 a, qint32 b) {
    return static_cast<qint32>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
qint32 mul(qint32 a, qint32 b) {
    return static_cast<qint32>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
qint32 sub(qint32 a, qint32 b) {
    return static_cast<qint32>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
// Truncates toward zero; the one quotient that overflows (INT_MIN / -1) wraps too. The divisors
// are made from the record count, so 0 only comes from a caller that miscounted.
qint32 quot(qint32 a, qint32 b) {
    if (b == 0) return 0;
    if (b == -1) return sub(0, a);
    return a / b;
}

}  // namespace

IntegrityLineSums::IntegrityLineSums(qsizetype lineCount, int nameLength)
    : lineCount_(lineCount), n_(static_cast<qint32>(lineCount)), len_(nameLength) {}

void IntegrityLineSums::addRecord(const HistoryRecord& r) {
    using namespace key;
    const qint32 n = n_;
    const qint32 len = len_;
    const auto& f = r.field;
    const qint32 t1 =
        sub(add(add(add(mul(s1Field4, f[4]), mul(s1Field1, f[1])), mul(s1Name, len)), s1Add),
            quot(add(add(f[4], f[0]), s1QuotAdd), add(n, s1Offset)));
    const qint32 t2 = sub(add(add(mul(s2Field4, f[4]), mul(s2Field3, f[3])), s2Add),
                          quot(add(add(f[4], f[2]), s2QuotAdd), n));
    const qint32 t3 =
        sub(add(add(add(mul(s3Field3, f[3]), mul(s3Field1, f[1])), mul(s3Name, len)), s3Add),
            quot(add(add(f[3], f[0]), s3QuotAdd), add(n, s3Offset)));
    const qint32 t4 = sub(add(quot(mul(add(add(f[3], f[6]), len), s4RatioNum), s4RatioDen), s4Add),
                          quot(add(add(f[6], f[5]), s4QuotAdd), add(n, s4Offset)));
    const qint32 t5 =
        sub(add(add(add(mul(s5Field4, f[4]), mul(s5Field6, f[6])), mul(s5Name, len)), s5Add),
            quot(add(add(f[4], f[5]), s5QuotAdd), n));
    s1_ += t1;
    s2_ += t2;
    s3_ += t3;
    s4_ += t4;
    s5_ += t5;
}

QString IntegrityLineSums::text() const {
    const qint64 s1 = s1_ * key::s1Factor + lineCount_;
    return QString::number(s1) + QString::number(s2_) + QString::number(s3_) +
           QString::number(s4_) + QString::number(s5_);
}

QString ComputeIntegrityLine(const RecordList& records, qsizetype lineCount, int nameLength) {
    IntegrityLineSums sums(lineCount, nameLength);
    for (const HistoryRecord& r : records) sums.addRecord(r);
    return sums.text();
}

QString ComputeIntegrityLine(const HistoryList& history, int nameLength) {
    if (history.firstUnparsed() >= 0) ParseHistory(history);  // throws the line's error
    return ComputeIntegrityLine(history.records(), history.size(), nameLength);
}

}  // namespace accounts
