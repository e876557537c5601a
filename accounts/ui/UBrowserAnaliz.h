#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QTabWidget>
#include <QTimer>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <array>
#include <bitset>
#include <memory>

#include "accounts/AccountCommands.h"
#include "accounts/HistoryList.h"
#include "accounts/Records.h"
#include "accounts/ui/BrowserCharts.h"
#include "platform/Clock.h"
#include "platform/Registry.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Form.h"
#include "platform/ui/Picture.h"

namespace evaluation {
struct GameFigures;
}
namespace accounts {
class SessionsTab;
class RecordsTab;
}  // namespace accounts

// The analysis browser: the account manager, the history list and its charts.
class TFBrowserAnalize : public platform::Form, private accounts::AccountView {
    Q_OBJECT
public:
    // storeFile: the registry store that holds the profile key.
    TFBrowserAnalize(platform::Clock& clock, const QString& storeFile);
    ~TFBrowserAnalize() override;

    void FormCreate(bool autoPreLoadOnStart);  // start-up load
    void FormDestroy();                        // exit save
    void FormActivate() {}
    void LabelSelectClick();
    void LabelDeleteClick();
    void LabelAddClick();
    // Save the current account's history as CSV, its games' details as JSON, where the player
    // chooses.
    void ExportHistoryClick();
    void ExportDetailsClick();
    // The charts from the records of the last load that passed its check.
    void FillCharts();

    // A finished game's record from its figures, the same the statistics window shows, and its
    // detail from its events. With an account current, its history file is written at once.
    void AppendGameRecord(const evaluation::GameFigures& figures, const game::GameEvents& events);

    // Whether an account is current, so that a game played now is kept.
    bool hasCurrentAccount() const { return !EditCurName->text().isEmpty(); }
    // An account in one step: the name is added unless it is an account already, and made
    // current. Returns why not, in the player's words; empty when it is current.
    QString makeAccount(const QString& name);
    // Whether the game that ended last was played while no account was current and can still be
    // kept: until an account becomes current.
    bool hasUnkeptGame() const { return unkeptGame_; }
    // Makes or picks the account named and appends that game to it, saved as any game's end
    // saves it. Returns why not, as makeAccount does.
    QString keepUnkeptGame(const QString& name);

    // The history list, as the "Data" tab shows it.
    accounts::HistoryList& historyList() { return history_; }
    const accounts::RecordList& records() const { return commands_->records(); }
    // The details of the history's games (accounts/GameDetails.h), and game i of them in full,
    // read from the games' database.
    const accounts::GameDetails& details() const { return commands_->details(); }
    std::optional<accounts::GameDetail> detailedGame(qsizetype i) const {
        return commands_->detailedGame(i);
    }

    std::unique_ptr<platform::Registry> ProfileRegistry;

    // Above the tabs.
    QLabel* Label1;
    QLineEdit* EditCurName;
    QLineEdit* EditCurNameShadow;
    platform::Picture* Image2;
    platform::Picture* Image3;
    QLabel* LabelExport;
    platform::ClickLabel* LabelExportHistory;
    platform::ClickLabel* LabelExportDetails;
    QTabWidget* PG;

    // "ProFile".
    QLabel* Label6;
    QListWidget* LBprofile;
    QLineEdit* EditNewName;
    platform::Picture* Image1;
    QLabel* Label3;
    QLabel* Label2;
    platform::ClickLabel* LabelSelect;
    platform::ClickLabel* LabelDelete;
    platform::ClickLabel* LabelAdd;
    QLabel* LAddRefusal;  // why the name to add was refused, in words
    QPlainTextEdit* MemoHistory;
    QPlainTextEdit* MemoNewAcc;

    // "Data".
    QListView* LB_BrowData;
    QPushButton* BReplay;          // the replay of the game chosen in the list
    QPushButton* BGameStatistics;  // its statistics, as after the game (also Enter in the list)
    platform::Picture* Image4;

    // The charts and their series; Chart(3) is Chart3, Series(1) is Series1. They are made the
    // first time the window is shown or one of them is asked for, and show what they would
    // have shown had they been there all along.
    QChartView* Chart(int number) {
        updateCharts();
        return charts_.chart(number);
    }
    QLineSeries* Series(int number) {
        updateCharts();
        return charts_.series(number);
    }

    // "Sessions": the games with details, session by session. The tab is made the first time
    // it is chosen or asked for here; made here, it shows the games of now.
    accounts::SessionsTab* sessionsTab();

    // "Рекорды": the bests, the streak and the daily goal of the current account; made as the
    // "Sessions" tab is, and brought up to date here.
    accounts::RecordsTab* recordsTab();
    // The current account's records, kept up to date game by game; none while no account is
    // current (also after a load whose check failed).
    const accounts::Records* currentRecords() const {
        return hasCurrentAccount() ? &records_ : nullptr;
    }
    // What the game that ended last set or came near of the bests; empty when it was not kept.
    const std::vector<accounts::BestNews>& lastBestNews() const { return lastBestNews_; }
    // The daily goal in games, as the main window's setting has it (0: none).
    void setDailyGoal(qint32 goal);
    // Shows the records as of now (a new day may have begun).
    void showRecords();

    // "Help".
    QPlainTextEdit* Memo2;

    // The index in details() of the game at a row of the history list (1: the first game), or
    // -1 when that game has no details.
    qsizetype detailIndexOfRow(int row) const;
    // The line that tells a game without details cannot be replayed.
    static QString noDetailsLine();

signals:
    // An account became current, or none is (an empty name).
    void currentAccountChanged(const QString& name);
    // The records changed: an account loaded or went, or a game ended.
    void recordsChanged();
    // The player asked for the replay of game i of details().
    void replayRequested(qsizetype i);
    // A game not kept ended, or can no longer be kept (hasUnkeptGame()).
    void unkeptGameChanged();
    // The player asked for the statistics of the game at a row of the history list.
    void gameStatisticsRequested(int row);

protected:
    void retranslated() override;
    void showEvent(QShowEvent* event) override;

private:
    void buildProfileTab(QWidget* tab);
    void buildDataTab(QWidget* tab);
    void replayRow(int row);
    QWidget* chartTab(std::initializer_list<int> charts);
    void buildHelpTab(QWidget* tab);
    void buildExport();
    void placeExport();  // the export buttons side by side, as wide as their texts
    // Captions and buttons as wide as their texts, the export buttons placed by them: at the
    // first show and at every change of language.
    void fitTexts();
    void enableExport(bool enabled);

    // accounts::AccountView
    QString currentName() const override;
    void setCurrentName(const QString& name) override;
    void setShadowName(const QString& name) override;
    void setStatus(const QString& word) override;
    void appendLog(const QString& line) override;
    QStringList accountNames() const override;
    void setAccountNames(const QStringList& names) override;
    void appendAccountName(const QString& name) override;
    void removeAccountName(int row) override;
    int selectedAccount() const override;
    QString newName() const override;
    void setNewName(const QString& name) override;
    void setNewAccountLines(const QStringList& lines) override;
    void fillCharts(const accounts::RecordList& records) override;
    void clearCharts() override;
    // Brings the charts to what they are to show. While the window is hidden, or their tab is
    // not chosen, they wait; shown again, or on the screen at a game's end, they take only the
    // games they lack. onScreen: only the part of the plot that changes is drawn again.
    void updateCharts();
    void updateChart(int number, bool onScreen = false);
    // later: the charts take the games a moment later (heldCharts_), well after the statistics
    // window is painted.
    void updateChartsOnScreen(bool later);
    void updateHeldCharts();
    void placeCharts();  // the views on their tabs, once
    void chartsChanged();
    void showSessions();
    // Whether the "Sessions" tab is on the screen, where a game's end must show in it at once.
    bool sessionsOnScreen() const;
    bool recordsOnScreen() const;
    // Makes the tab chosen now if it is not made yet, and brings it up to date on the screen.
    void showChosenTab();
    void takeFinishedGame();

    platform::Clock& clock_;
    accounts::HistoryList history_;
    accounts::BrowserCharts charts_;
    std::vector<std::pair<int, QWidget*>> chartPages_;  // a chart's number and its tab
    bool chartsFilled_ = false;  // they are to show the history's games; else none
    // By chart number - 1: it does not show that yet; the games it shows are no longer the
    // first of those.
    std::bitset<accounts::kChartCount> chartsStale_, chartsRestart_;
    QTimer* heldCharts_;
    bool sessionsFollow_ = false;  // the "Sessions" tab shows the games of this load
    bool sessionsStale_ = false;   // it lacks games added since
    bool recordsStale_ = false;    // the "Рекорды" tab does not show the records of now
    accounts::SessionsTab* sessions_;
    accounts::RecordsTab* recordsPage_;
    std::unique_ptr<accounts::AccountCommands> commands_;
    accounts::Records records_;
    std::vector<accounts::BestNews> lastBestNews_;
    qint32 dailyGoal_ = 0;
    bool unkeptGame_ = false;
    bool textsFitted_ = false;
};

extern TFBrowserAnalize* FBrowserAnalize;
