// The main window, TForm1, and which file holds which part of it:
//   Unit1.cpp          the window, the field's pictures and notes, the main menu and the
//                      commands that open windows, the language menu, the game's view
//   FieldControls.h    the field's own widgets: the targets, the score label, the field itself and
//                      the aim path's tracker
//   ChangeLog.h        the release notes' memo over the field
//   SettingsStore.cpp  the settings' load at start and save at the end, and the binding of the
//                      check marks and the scroll bar to the settings (settings/Settings.h)
//   ViewOptions.cpp    the commands of "Вид": transparency, title bar, menu bar
//   VolumeMenu.cpp     the volume slider in "Звуки"
//   AccountLine.cpp    the account's line under the start picture and the menu "Цель на день"
//   GameFlow.cpp       the countdown and its menu item, the start of a game and the way out of it
//                      (Esc), the window brought in front
//   EvaluateGame.cpp   the evaluation at a game's end
//   ReplayOpening.cpp  the replay of the last game
// Its windows are made and ended in WindowSet.cpp.
#pragma once

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSlider>
#include <array>
#include <memory>

#include "app/Language.h"
#include "app/Services.h"
#include "game/Countdown.h"
#include "game/Field.h"
#include "game/Game.h"
#include "platform/Registry.h"
#include "platform/ui/Form.h"
#include "platform/ui/Picture.h"
#include "settings/Settings.h"

class TargetPicture;
class ScoreLabel;
class PlayingField;

// The main window: the playing field, the main menu and the game's timers.
class TForm1 : public platform::Form, public game::GameView {
    Q_OBJECT
public:
    explicit TForm1(const Services& services);
    ~TForm1() override;

    // Values of the unit.
    qint32 ProcessorMHz = 0;
    bool FirstActivation = true;
    // Whether the first activation offers to make an account when there is none
    // (app/AccountOffer.h).
    bool OfferAccountAtStart = true;

    // Events.
    void FormCreate();   // settings load
    void FormDestroy();  // settings save
    void FormActivate();

    // Commands.
    void BstartClick();

    game::Game& game() { return *game_; }
    QWidget* field() const;
    // Shows or hides the note that games are not kept, as the start picture and the current
    // account stand.
    void updateNotKept();
    // Shows the current account's name, its streak and today's games against the daily goal
    // under the start picture while no game runs (app/AccountLine.cpp).
    void updateAccountLine();
    // Takes and keeps the daily goal in games (0: none).
    void chooseDailyGoal(qint32 goal);
    // A game or its countdown runs.
    bool gameUnderway() const;
    // Puts the countdown before every game on or off and keeps the choice in the store.
    void chooseCountdown(bool on);
    // Applies the sounds' volume in percent (0 to 100) at once and keeps it (app/VolumeMenu.cpp).
    void chooseVolume(int percent);
    // The player's settings, as the menu shows them (app/SettingsStore.cpp).
    const settings::Settings& settings() const { return settings_; }

    // Controls that the tests and the other windows reach.
    platform::Picture* Image4;
    platform::Picture* Bstart;
    std::array<TargetPicture*, game::kTargetCount> Panel;  // Panel[0] is Panel1
    platform::Picture* Image7;
    ScoreLabel* Label2;
    QLabel* LVersion;
    QScrollBar* ScrollBar1;
    QLabel* LTransparency;  // names the scroll bar while it is shown
    QLabel* LNotKept;       // games are not kept: no account is current
    QLabel* LProgress;      // the wave and the time left of the game running
    QLabel* LAccount;       // the current account, its streak of days and today's games
    QLabel* LCountdown;     // the seconds before the game starts
    QLabel* LAbandoned;     // the game before was thrown away
    QPlainTextEdit* MemoChangeLog;

    // Menu.
    QMenuBar* MainMenu1;
    QMenu* Mgame;
    QMenu* Mprofile;
    QMenu* Mview;
    QMenu* MSound;
    QMenu* Mstatistic;
    QMenu* Mhelp;
    QAction* N12;
    QAction* BendFormValue;
    QAction* BendForm;
    QAction* ShowStatBar;
    QAction* ShowMenu;
    QAction* SoundFon;
    QAction* SoundCaptured;
    QAction* SoundMiss;
    QAction* SoundReward;
    QMenu* MVolume;  // "громкость: N %" in "Звуки": a slider of 0 to 100 %
    QLabel* VolumeLevel;
    QAction* N8;
    QAction* NReplay;  // "повтор последней игры"
    QAction* AutoPreLoadOnStart;
    QAction* N4;
    QAction* N1;
    QAction* NFigures;  // "что значат цифры"
    QAction* NLatency;  // "Тест задержки..."
    // "Язык / Language": the two languages, each named in itself.
    QAction* LanguageRussian;
    QAction* LanguageEnglish;
    QAction* NCountdown;  // "Отсчёт перед игрой", checked: on

    // Timers.
    std::unique_ptr<platform::Timer> Tweeker;
    std::unique_ptr<platform::Timer> ProgressTimer;

signals:
    void programEnd();

protected:
    void retranslated() override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // game::GameView
    void appendStartTimeLine(const QString& line) override;
    void setScoreCaption(const QString& caption) override;
    void setStartPictureVisible(bool visible) override;
    bool soundCapturedOn() const override;
    bool soundMissOn() const override;
    bool soundRewardOn() const override;
    void evaluateGame() override;
    void waveEntered() override;

    void FormClick();
    // Commands.
    void N12Click();
    void N6Click();
    void ProFileManegerClick();
    void N8Click();
    void N10Click();
    void NReplayClick();  // the replay of the last game (app/ReplayOpening.cpp)
    void N4Click();
    void N1Click();
    void NFiguresClick();  // what the figures mean (app/FigureMeaningsWindow.cpp)
    void NLatencyClick();
    void BendFormValueClick();
    void BendFormClick();
    void ShowStatBarClick();
    void ShowMenuClick();
    void ScrollBar1Change();
    // Puts the language in place at once and keeps it in the store for the next starts.
    void chooseLanguage(Language language);
    // The start of a game and the way out of it (app/GameFlow.cpp): the countdown, when it is
    // on, then the game; Esc throws either away, with nothing recorded.
    void beginGame();
    void abandonGame();

    void buildField();
    void buildMenu();
    void buildLanguageMenu();
    void buildAccountLine();
    void buildDailyGoalMenu();
    void buildGameStart();
    void buildCountdownMenu();
    // Esc on the main window: the game goes first, then what lies over the field.
    void escapePressed();
    // Brings the main window in front when a command for it was given in another window.
    void comeForward();
    void buildVolumeMenu();
    void showVolumeTexts();
    void showDailyGoalTexts();
    // Binds the check marks and the scroll bar to the settings: each shows its setting, and a
    // change of it, by the player or the program, changes the setting.
    void bindSettings();
    // Puts the settings on the check marks and the scroll bar.
    void showSettings();
    QAction* addItem(QMenu* menu, const char* name, const char* caption,
                     const QKeySequence& shortcut, void (TForm1::*handler)(),
                     bool checksItself = false, bool checked = false, bool checkable = false);
    void layoutClient();
    void closeModalInformation(const QAction* command);
    void showProgress();

    std::unique_ptr<platform::Registry> SettingsRegistry;
    // Controls only the window itself uses.
    platform::Picture* Image3;
    platform::Picture* Image2;
    platform::Picture* Image6;
    platform::Picture* Image5;
    platform::Picture* Image1;
    platform::Picture* Image8;
    platform::Picture* Image9;
    platform::Picture* Image10;
    platform::Picture* Image11;
    QAction* N6;
    QAction* ProFileManeger;
    QAction* N10;
    QSlider* VolumeSlider;
    QMenu* MLanguage;
    // "Цель на день" in "Игра": no goal, or a number of games, one choice checked.
    QMenu* MDailyGoal;
    std::unique_ptr<platform::Timer> TweekerON;
    // The timers size, size2 .. size8 of targets 1 to 8.
    std::array<std::unique_ptr<platform::Timer>, game::kTargetCount> sizeTimers;
    std::unique_ptr<platform::Timer> DayTimer;  // the account's line at the turn of the day
    std::unique_ptr<platform::Timer> CountdownTimer;

    Services services_;
    settings::Settings settings_;
    PlayingField* field_;
    std::unique_ptr<game::Game> game_;
    std::unique_ptr<game::Countdown> countdown_;
};

extern TForm1* Form1;

// The field's size, which the placement of targets relies on, and the height of the menu bar.
using game::kFieldHeight;
using game::kFieldWidth;
constexpr int kMenuBarHeight = 19;
