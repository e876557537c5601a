#pragma once

#include <QTest>
#include <memory>

#include "../PlayedDetails.h"
#include "../WorkingDir.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "platform/Clock.h"
#include "platform/ErrorBox.h"
#include "platform/Registry.h"
#include "support/RecordedFigures.h"

// The browser window alone in a temporary working directory with a temporary store, its
// handlers run as the window set runs them, the error box recorded.
class BrowserFixture {
public:
    BrowserFixture() : clock(QDateTime(QDate(2026, 3, 14), QTime(9, 41, 7))) {}
    ~BrowserFixture() { destroy(); }

    void create(bool autoPreLoadOnStart = true) {
        window = std::make_unique<TFBrowserAnalize>(clock, wd.storeFile());
        platform::runHandler([&] { window->FormCreate(autoPreLoadOnStart); });
        window->show();
    }
    void destroy() {
        if (!window) return;
        platform::runHandler([&] { window->FormDestroy(); });
        window.reset();
    }

    static void press(QWidget* w) {
        QTest::mousePress(w, Qt::LeftButton, {}, w->rect().center());
        QTest::mouseRelease(w, Qt::LeftButton, {}, w->rect().center());
    }
    void choose(const QString& name) {
        const auto found = window->LBprofile->findItems(name, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        window->LBprofile->setCurrentItem(found.first());
    }
    void select(const QString& name) {
        choose(name);
        press(window->LabelSelect);
    }
    void add(const QString& name) {
        window->EditNewName->setText(name);
        press(window->LabelAdd);
    }
    void remove(const QString& name) {
        choose(name);
        press(window->LabelDelete);
    }
    // A game played to its end now, with its events: field k of its record is base + k. With
    // an account current, returns once its history file is written or the failure shown: the
    // write runs beside the window's thread.
    void playGame(int base) {
        evaluation::RecordedFigures record{};
        for (int k = 0; k < accounts::kFieldCount; ++k) record[size_t(k)] = base + k;
        game::GameEvents events = played(0);
        events.start = clock.localNow();
        const qsizetype shown = errors.messages().size();
        window->AppendGameRecord(figuresRecording(record), events);
        if (!window->hasCurrentAccount()) return;
        const QString file = accounts::historyFileName(currentName());
        QTRY_VERIFY(window->historyList().isKeptIn(file) || errors.messages().size() > shown);
    }

    // The "Current" value; "<none>" when the key or the value is missing.
    QString current() const {
        platform::Registry reg(wd.storeFile(), std::nullopt);
        reg.setRootKey(platform::RootKey::LocalMachine);
        if (!reg.keyExists(accounts::kProfileKey)) return QStringLiteral("<none>");
        reg.openKey(accounts::kProfileKey, false);
        return reg.valueExists(accounts::kCurrentValue) ? reg.readString(accounts::kCurrentValue)
                                                        : QStringLiteral("<none>");
    }
    void setCurrent(const QString& name) {
        platform::Registry reg(wd.storeFile(), std::nullopt);
        reg.setRootKey(platform::RootKey::LocalMachine);
        reg.openKey(accounts::kProfileKey, true);
        reg.writeString(accounts::kCurrentValue, name);
    }

    QStringList log() const { return window->MemoHistory->toPlainText().split(u'\n'); }
    QString logLine(const QString& name, const QString& what) const {
        return clock.longTimeText() + QStringLiteral(" Account[ ") + name + QStringLiteral(" ] ") +
               what;
    }
    QStringList data() const { return window->historyList().lines(); }
    QString status() const { return window->Label2->text(); }
    QString currentName() const { return window->EditCurName->text(); }
    qsizetype chartedGames() const { return window->Series(1)->count(); }

    WorkingDir wd;
    platform::ManualClock clock;
    platform::ErrorRecorder errors;
    std::unique_ptr<TFBrowserAnalize> window;
};
