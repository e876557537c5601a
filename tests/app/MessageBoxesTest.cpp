/*
 * Checks the message boxes and the text that goes into them: long runs get invisible places to
 * break, the error box wraps by them, and the question box says yes only to its Yes button. Boxes
 * that block are answered from a timer queued beforehand, and a QuestionRecorder answers in place
 * of a box.
 */
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

#include "platform/QuestionBox.h"
#include "platform/ui/BoxText.h"
#include "platform/ui/ErrorMessageBox.h"
#include "platform/ui/QuestionMessageBox.h"
#include "support/TestRegistry.h"

namespace {

// The zero-width space: it lets a line break but shows nothing.
const QChar kBreak(0x200B);

// Finds the text by the object name Qt itself gives that label, or gives null.
QLabel* textLabel(QMessageBox& box) {
    return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

// Answers the box that comes up next by a press on the button with this caption, or by Esc.
void answerNextBox(const QString& caption) {
    // Must be called before the box is shown, since showing it blocks. The caption is copied
    // because the lambda runs after this function has returned.
    QTimer::singleShot(0, [caption] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        if (caption.isEmpty()) {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        for (QAbstractButton* button : box->buttons())
            if (button->text() == caption) button->click();
    });
}

}  // namespace

class MessageBoxesTest : public QObject {
    Q_OBJECT

private slots:
    void longRunsGetPlacesToBreak_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("breaks");
        QTest::newRow("short words") << "Cannot open file log/Bob.log" << 1;
        // One break follows the slash. The 240 characters after it, ".log" included, need 7 more:
        // seven pieces of 32 and one of 16.
        QTest::newRow("a long name")
            << "Cannot create file log/" + QString(236, u'Ж') + ".log" << 1 + 236 / 32;
        // Exactly two full pieces, with no break after the last one.
        QTest::newRow("no blank, no separator") << QString(64, u'a') << 1;
        // Each of the 40 characters takes two UTF-16 units, so the 80 units split into 32, 32 and
        // 16.
        QTest::newRow("pairs of one character")
            << QString::fromUtf8("\U0001F600").repeated(40) << 2;
        QTest::newRow("empty") << QString() << 0;
    }
    void longRunsGetPlacesToBreak() {
        QFETCH(QString, text);
        QFETCH(int, breaks);
        const QString shown = platform::wrappableText(text);
        QCOMPARE(QString(shown).remove(kBreak), text);  // nothing visible changes
        QCOMPARE(int(shown.count(kBreak)), breaks);
        for (const QString& piece :
             shown.split(QRegularExpression(QStringLiteral("[\\s\\x{200B}]"))))
            QVERIFY2(piece.size() <= 32, qPrintable(piece));
        // A break must not fall inside a surrogate pair, which would spoil the character.
        for (qsizetype i = 0; i + 1 < shown.size(); ++i)
            if (shown[i].isHighSurrogate()) QVERIFY(shown[i + 1].isLowSurrogate());
    }

    // A long account name in a file's name wraps inside the box instead of running past it.
    void theErrorBoxWrapsALongName() {
        const QString message = "Cannot create file log/" + QString(200, u'n') + ".log";
        const auto box = platform::errorMessageBox(message);
        box->show();
        QLabel* label = textLabel(*box);
        QVERIFY(label);
        QCOMPARE(QString(label->text()).remove(kBreak), message);
        QVERIFY(label->wordWrap());
        const int lineHeight = label->fontMetrics().height();
        // Three lines or more prove that the text really wrapped, beyond the flag being set.
        QVERIFY2(label->height() >= 3 * lineHeight, qPrintable(QString::number(label->height())));
        QVERIFY(box->width() < label->fontMetrics().horizontalAdvance(message));
        QVERIFY(box->rect().contains(label->geometry()));
        QCOMPARE(box->icon(), QMessageBox::Critical);
    }

    void theQuestionBoxAnswersNoUnlessYesIsPressed_data() {
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << "Да" << true;
        QTest::newRow("no") << "Нет" << false;
        QTest::newRow("Esc") << QString() << false;
    }
    void theQuestionBoxAnswersNoUnlessYesIsPressed() {
        QFETCH(QString, press);
        QFETCH(bool, yes);
        const auto box = platform::questionMessageBox(QStringLiteral("Удалить?"));
        // This box is made just to look at its default button; the one answered below is another.
        QCOMPARE(box->defaultButton()->text(), QStringLiteral("Нет"));
        answerNextBox(press);
        QCOMPARE(platform::showQuestionMessageBox(QStringLiteral("Удалить?")), yes);
    }

    void theRecorderAnswersAndPutsTheBoxBack() {
        {
            platform::QuestionRecorder outer(true);
            {
                const platform::QuestionRecorder inner(false);
                QVERIFY(!platform::askQuestion("first"));
                QCOMPARE(inner.questions(), QStringList{"first"});
            }
            // With the inner recorder gone the outer one answers again, and it never saw "first".
            QVERIFY(platform::askQuestion("second"));
            QCOMPARE(outer.questions(), QStringList{"second"});
        }
        QVERIFY(platform::askQuestion("nobody to ask"));  // a run without windows goes ahead
    }
};

ZINKAT_TEST(MessageBoxesTest)
#include "MessageBoxesTest.moc"
