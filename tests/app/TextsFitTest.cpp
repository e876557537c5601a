#include <QHeaderView>
#include <QTest>

#include "AppFixture.h"
#include "accounts/ui/SessionsTab.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "app/Language.h"
#include "support/TestRegistry.h"

namespace {

// The width a table's cell gives its text, its margins taken off.
int textRoom(const QTableWidget* table, int column) {
    return table->columnWidth(column) - 6;
}

}  // namespace

// Texts read whole at the windows' own sizes in either language: they were cut short before.
class TextsFitTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { applyLanguage(Language::Russian); }

    void browserTextsAreWhole_data() {
        QTest::addColumn<Language>("language");
        QTest::newRow("ru") << Language::Russian;
        QTest::newRow("en") << Language::English;
    }
    void browserTextsAreWhole() {
        QFETCH(Language, language);
        applyLanguage(language);
        AppFixture f;
        f.createShown();
        AppFixture::addAccount(QStringLiteral("Bob"));
        AppFixture::selectAccount(QStringLiteral("Bob"));
        QVERIFY(f.playClickingGame());
        TFBrowserAnalize& w = *FBrowserAnalize;
        w.show();
        QCoreApplication::processEvents();

        // The export buttons end before the picture in the corner, the closing "]" included.
        for (const QLabel* label : {static_cast<QLabel*>(w.LabelExportHistory),
                                    static_cast<QLabel*>(w.LabelExportDetails)})
            QVERIFY2(label->width() > label->sizeHint().width(), qPrintable(label->text()));
        QVERIFY(w.LabelExportDetails->geometry().right() < w.Image2->x());

        // Every line of the Data tab with its date and time.
        w.PG->setCurrentIndex(w.PG->indexOf(w.LB_BrowData->parentWidget()));
        QCoreApplication::processEvents();
        const QAbstractItemModel* lines = w.LB_BrowData->model();
        QVERIFY(lines->rowCount() >= 2);
        const QFontMetrics data(w.LB_BrowData->font());
        for (int r = 0; r < lines->rowCount(); ++r) {
            const QString line = lines->index(r, 0).data().toString();
            QVERIFY2(data.horizontalAdvance(line) + 8 <= w.LB_BrowData->viewport()->width(),
                     qPrintable(line));
        }

        // The sessions' start and end, the names of the last session's rows and its columns.
        w.PG->setCurrentWidget(w.sessionsTab());
        QCoreApplication::processEvents();
        const QTableWidget* sessions = w.sessionsTab()->SessionTable;
        QVERIFY(sessions->rowCount() >= 1);
        for (int r = 0; r < sessions->rowCount(); ++r) {
            const QString started = sessions->item(r, accounts::SessionsTab::Started)->text();
            QVERIFY2(QFontMetrics(sessions->font()).horizontalAdvance(started) <=
                         textRoom(sessions, accounts::SessionsTab::Started),
                     qPrintable(started));
        }
        const QTableWidget* table = w.sessionsTab()->LastSessionTable;
        const QFontMetrics header(table->horizontalHeader()->font());
        for (int c = 1; c < table->columnCount(); ++c) {
            const QString caption = table->horizontalHeaderItem(c)->text();
            QVERIFY2(header.horizontalAdvance(caption) <= textRoom(table, c), qPrintable(caption));
        }
        for (int r = 0; r < table->rowCount(); ++r) {
            const QTableWidgetItem* item = table->item(r, 0);
            QVERIFY(item);
            const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : table->font();
            QVERIFY2(QFontMetrics(font).horizontalAdvance(item->text()) <= textRoom(table, 0),
                     qPrintable(item->text()));
        }
    }
};

ZINKAT_TEST(TextsFitTest)
#include "TextsFitTest.moc"
