#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QtCharts/QLegend>
#include <QtCharts/QLegendMarker>
#include <functional>
#include <optional>

#include "BrowserFixture.h"
#include "accounts/AccountTexts.h"
#include "accounts/ui/SessionsTab.h"
#include "platform/ui/QuestionMessageBox.h"
#include "support/TestRegistry.h"

namespace {

// A language whose every text of the browser is its source behind "EN:"; installed for as long
// as it lives, so that a failed check does not leave it in place for the next test.
class MarkedLanguage : public QTranslator {
public:
    MarkedLanguage() {
        QCoreApplication::installTranslator(this);
        settle();
    }
    ~MarkedLanguage() override {
        QCoreApplication::removeTranslator(this);
        settle();
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* = nullptr,
                      int = -1) const override {
        static const QStringList contexts{"Browser",  "BrowserCharts", "BrowserHelp",
                                          "Sessions", "Accounts",      "QuestionBox"};
        if (!contexts.contains(QString::fromLatin1(context))) return {};
        return QStringLiteral("EN:") + QString::fromUtf8(source);
    }
    // The windows hear of the change from events posted to them.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); }
};

QString questionButton(QMessageBox::ButtonRole role) {
    const std::unique_ptr<QMessageBox> box = platform::questionMessageBox(QStringLiteral("?"));
    for (QAbstractButton* button : box->buttons())
        if (box->buttonRole(button) == role) return button->text();
    return {};
}

struct Probe {
    const char* name;
    std::function<QString(TFBrowserAnalize&)> text;
    const char* source;  // what the text shows behind "EN:"; none: the whole text it showed
};

const std::vector<Probe>& probes() {
    using T = TFBrowserAnalize;
    using S = accounts::SessionsTab;
    static const std::vector<Probe> list{
        {"window title", [](T& w) { return w.windowTitle(); }, "Browser of analyse"},
        {"tab", [](T& w) { return w.PG->tabText(2); }, "APS Per AllTime"},
        {"caption", [](T& w) { return w.Label1->text(); }, "сurrent account"},
        {"hint", [](T& w) { return w.LabelAdd->toolTip(); },
         "Write some new account at left-bottom  field and push this"},
        {"export button", [](T& w) { return w.LabelExportDetails->text(); }, "[ клики .json ]"},
        {"chart title", [](T& w) { return w.Chart(1)->chart()->title(); }, "Accurace"},
        {"axis title",
         [](T& w) { return w.Chart(3)->chart()->axes(Qt::Vertical).first()->titleText(); },
         "APS Per All Time"},
        {"legend",
         [](T& w) { return w.Chart(7)->chart()->legend()->markers(w.Series(16)).first()->label(); },
         "Accure"},
        // The log keeps the lines written before the change, as they were.
        {"log", [](T& w) { return w.MemoHistory->toPlainText(); }, "History:\n"},
        {"help", [](T& w) { return w.Memo2->toPlainText(); }, nullptr},
        {"trend", [](T& w) { return w.sessionsTab()->TrendLabel->text(); },
         "Пока нет игр с подробностями"},
        {"session column",
         [](T& w) {
             return w.sessionsTab()->SessionTable->horizontalHeaderItem(S::Started)->text();
         },
         "Начало"},
        {"last session row",
         [](T& w) {
             return w.sessionsTab()->LastSessionTable->item(S::kMedianReactionRow, 0)->text();
         },
         "Медиана реакции, мс"},
        {"sessions legend", [](T& w) { return w.sessionsTab()->TotalPointLine->name(); },
         "медиана Total Point"},
        {"delete question", [](T&) { return accounts::deleteCurrentQuestion("Bob", 2); },
         "Удалить текущий аккаунт «Bob»?"},
        {"yes", [](T&) { return questionButton(QMessageBox::YesRole); }, "Да"},
        {"no", [](T&) { return questionButton(QMessageBox::NoRole); }, "Нет"},
    };
    return list;
}

}  // namespace

class BrowserLanguageTest : public QObject {
    Q_OBJECT

private slots:
    // Every kind of text of the browser follows a change of language, the texts it composes
    // itself too, and comes back byte for byte when the language is changed back.
    void textsFollowTheLanguage_data() {
        QTest::addColumn<int>("probe");
        for (int i = 0; i < int(probes().size()); ++i) QTest::newRow(probes()[i].name) << i;
    }
    void textsFollowTheLanguage() {
        QFETCH(int, probe);
        const Probe& p = probes()[size_t(probe)];
        BrowserFixture f;
        f.create();
        f.add(QStringLiteral("Bob"));
        f.select(QStringLiteral("Bob"));
        QCOMPARE(f.errors.messages(), QStringList());
        const QString russian = p.text(*f.window);
        QVERIFY(!russian.isEmpty());
        const QString marked =
            QStringLiteral("EN:") + (p.source ? QString::fromUtf8(p.source) : russian);
        QVERIFY2(!russian.contains(marked), qPrintable(russian));
        {
            MarkedLanguage english;
            const QString shown = p.text(*f.window);
            QVERIFY2(shown.contains(marked), qPrintable(shown));
        }
        QCOMPARE(p.text(*f.window), russian);
    }

    // Captions and buttons take the width of their new texts, or of their texts when the
    // window is first shown; the export buttons stay side by side.
    void captionsFitTheirTexts_data() {
        QTest::addColumn<bool>("newLanguage");
        QTest::newRow("a change of language") << true;
        QTest::newRow("the first show") << false;
    }
    void captionsFitTheirTexts() {
        QFETCH(bool, newLanguage);
        BrowserFixture f;
        f.create();
        std::optional<MarkedLanguage> english;
        if (newLanguage)
            english.emplace();
        else
            f.window->show();
        TFBrowserAnalize& w = *f.window;
        for (QLabel* label : std::initializer_list<QLabel*>{
                 w.Label1, w.Label6, w.Label3, w.LabelSelect, w.LabelDelete, w.LabelAdd,
                 w.LabelExport, w.LabelExportHistory, w.LabelExportDetails}) {
            if (newLanguage)
                QVERIFY2(label->text().startsWith(QStringLiteral("EN:")),
                         qPrintable(label->text()));
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        }
        QVERIFY(w.LabelExportDetails->x() > w.LabelExportHistory->geometry().right());
    }
};

ZINKAT_TEST(BrowserLanguageTest)
#include "BrowserLanguageTest.moc"
