#include <QFile>
#include <QTest>

#include "WorkingDir.h"
#include "accounts/HistoryFile.h"
#include "accounts/HistoryList.h"
#include "support/TestRegistry.h"

using namespace accounts;

namespace {

QByteArray joined(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) bytes += line.toUtf8() + "\r\n";
    return bytes;
}

// The record line of the fixture whose digits the rows below edit.
constexpr int kEditedLine = 3;

}  // namespace

// The history file of a saved account, pinned byte for byte: fixtures/Ivan.log was written by
// the program (five games of "Ivan", CR LF, its integrity line). Every history a player has
// saved must keep loading, so neither the layout nor the integrity line may drift.
class HistoryFormatTest : public QObject {
    Q_OBJECT

private:
    QByteArray fixture_;
    QStringList lines_;  // without the integrity line
    QString integrity_;

    // The fixture with one digit of a field of the edited record line changed.
    QByteArray withDigit(int field, int digit) const {
        QStringList lines = lines_ + QStringList{integrity_};
        QChar& c = lines[kEditedLine][3 * field + digit];
        c = QChar(u'0' + (c.digitValue() + 1) % 10);
        return joined(lines);
    }

private slots:
    void initTestCase() {
        QFile file(QFINDTESTDATA("fixtures/Ivan.log"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        fixture_ = file.readAll();
        QVERIFY(fixture_.endsWith("\r\n"));
        lines_ = QString::fromUtf8(fixture_).split(QStringLiteral("\r\n"));
        lines_.removeLast();  // after the last CR LF
        integrity_ = lines_.takeLast();
        QCOMPARE(lines_.size(), 6);
    }

    void saveWritesTheFixture() {
        WorkingDir wd;
        HistoryList history;
        history.setLines(lines_);
        SaveHistory(history, QStringLiteral("Ivan"));
        QCOMPARE(WorkingDir::bytes("log/Ivan.log"), fixture_);

        RecordList records;
        QCOMPARE(LoadHistory(history, QStringLiteral("Ivan"), records), LoadOutcome::Passed);
        QCOMPARE(history.lines(), lines_);
        QCOMPARE(records.size(), size_t(6));
        QCOMPARE(records[5].field[4], 172);
    }

    // Hand-edited copies of the fixture, loaded under a name: fields 0 to 6, the number of
    // lines, the integrity line and the length of the name enter the check; fields 7 to 17, the
    // date and time and the letters of the name do not.
    void editedCopies_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("passes");
        const QString ivan = QStringLiteral("Ivan");
        // The tens digit: a field seen only through a quotient can absorb a change of one.
        for (int field = 0; field <= 6; ++field)
            QTest::addRow("field %d", field) << withDigit(field, 1) << ivan << false;

        QStringList removed = lines_;
        removed.removeAt(2);
        QTest::newRow("record removed")
            << joined(removed + QStringList{integrity_}) << ivan << false;
        QTest::newRow("record added")
            << joined(lines_ + QStringList{lines_[2], integrity_}) << ivan << false;
        QString integrity = integrity_;
        integrity[integrity.size() - 1] = integrity.back() == u'9' ? u'8' : u'9';
        QTest::newRow("integrity line") << joined(lines_ + QStringList{integrity}) << ivan << false;
        QTest::newRow("longer name") << fixture_ << QStringLiteral("Ivana") << false;
        QTest::newRow("shorter name") << fixture_ << QStringLiteral("Iva") << false;

        QTest::newRow("unchanged") << fixture_ << ivan << true;
        QTest::newRow("name of the same length") << fixture_ << QStringLiteral("Olga") << true;
        for (int field : {7, 8, 12, 17})
            QTest::addRow("field %d", field) << withDigit(field, 2) << ivan << true;
        QStringList redated = lines_;
        redated[kEditedLine].replace(QStringLiteral("15.03.2026  19:21:02"),
                                     QStringLiteral("01.01.2020  00:00:00"));
        QTest::newRow("date and time") << joined(redated + QStringList{integrity_}) << ivan << true;
    }
    void editedCopies() {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        QFETCH(bool, passes);
        WorkingDir wd;
        WorkingDir::writeBytes(historyFileName(name), content);
        HistoryList history;
        RecordList records;
        const LoadOutcome outcome = LoadHistory(history, name, records);
        QCOMPARE(outcome, passes ? LoadOutcome::Passed : LoadOutcome::Failed);
        QCOMPARE(history.size(), passes ? qsizetype(content.count("\r\n") - 1) : 0);
        QCOMPARE(WorkingDir::bytes(historyFileName(name)), content);  // never rewritten by a load
    }
};

ZINKAT_TEST(HistoryFormatTest)
#include "HistoryFormatTest.moc"
