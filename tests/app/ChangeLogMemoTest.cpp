#include <QTest>

#include "AppFixture.h"
#include "app/ChangeLog.h"
#include "app/Language.h"
#include "app/Unit1.h"
#include "support/TestRegistry.h"

class ChangeLogMemoTest : public QObject {
    Q_OBJECT

private slots:
    // The notes are put in when the memo is first shown, in the language of that moment, and
    // follow a change of language from then on, shown or hidden.
    void theNotesAreInTheLanguageShown() {
        AppFixture f;
        f.createShown();
        const QString russian = changeLogText();
        Form1->LanguageEnglish->trigger();  // before the memo was ever shown
        QCoreApplication::processEvents();  // the windows hear of the change
        const QString english = changeLogText();
        QVERIFY(english != russian);
        Form1->N1->trigger();
        QVERIFY(Form1->MemoChangeLog->isVisible());
        QCOMPARE(Form1->MemoChangeLog->toPlainText(), english);
        Form1->N1->trigger();
        QVERIFY(!Form1->MemoChangeLog->isVisible());
        Form1->LanguageRussian->trigger();
        QCoreApplication::processEvents();
        QCOMPARE(Form1->MemoChangeLog->toPlainText(), russian);
        QCOMPARE(currentLanguage(), Language::Russian);
    }
};

ZINKAT_TEST(ChangeLogMemoTest)
#include "ChangeLogMemoTest.moc"
