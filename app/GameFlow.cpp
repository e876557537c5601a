#include <QApplication>
#include <QShortcut>

#include "app/FieldControls.h"
#include "app/Unit1.h"
#include "app/WindowFront.h"
#include "platform/ErrorBox.h"
#include "platform/QuestionBox.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Translation.h"
#include "settings/StoredSettings.h"

// The start of a game and the way out of it: the countdown on the field, Esc that throws the
// game away, and the question before Ctrl+G throws a running game away.

namespace {
const char* const kContext = "MainWindow";
const char* const kAbandonedNote = QT_TRANSLATE_NOOP("MainWindow", "Игра прервана");

QString restartQuestion() {
    return QCoreApplication::translate(
        "MainWindow", "Прервать идущую игру и начать новую?\nПрерванная игра не сохранится.");
}
}  // namespace

void TForm1::buildGameStart() {
    // The seconds over the start picture's place, large enough to be read from the side.
    LCountdown = new platform::ClickLabel(QString(), field_);
    LCountdown->setObjectName(QStringLiteral("LCountdown"));
    LCountdown->setFont(platform::pixelFont(96, platform::FontStyle::Bold));
    platform::setColours(LCountdown, QColor(0x00, 0xFF, 0x00));
    LCountdown->setAlignment(Qt::AlignCenter);
    LCountdown->setGeometry(224, 185, 200, 140);
    LCountdown->hide();

    LAbandoned = new platform::ClickLabel(QString(), field_);
    LAbandoned->setObjectName(QStringLiteral("LAbandoned"));
    LAbandoned->setFont(platform::pixelFont(11));
    platform::setColours(LAbandoned, QColor(0xE0, 0xB0, 0x40));
    LAbandoned->setAlignment(Qt::AlignCenter);
    LAbandoned->setGeometry(120, 222, 400, 16);
    platform::bindText(LAbandoned, kContext, kAbandonedNote);
    LAbandoned->hide();

    // A shortcut of this window alone, so that it reaches the game wherever the keyboard is in
    // it (a menu bar that kept the focus would take a plain key for itself).
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setObjectName(QStringLiteral("EscapeShortcut"));
    connect(escape, &QShortcut::activated, this,
            [this] { platform::runHandler([this] { escapePressed(); }); });

    CountdownTimer = services_.timers->createTimer();
    countdown_ = std::make_unique<game::Countdown>(
        *CountdownTimer,
        [this](int left) {
            LCountdown->setText(QString::number(left));
            LCountdown->setVisible(left > 0);
        },
        [this] { game_->StartGame(); });
}

void TForm1::buildCountdownMenu() {
    NCountdown = new QAction(this);
    NCountdown->setObjectName(QStringLiteral("NCountdown"));
    platform::bindText(NCountdown, kContext, QT_TRANSLATE_NOOP("MainWindow", "Отсчёт перед игрой"));
    NCountdown->setCheckable(true);
    // Its check mark shows the setting once the settings are bound.
    Mgame->addAction(NCountdown);
    connect(NCountdown, &QAction::triggered, this,
            [this](bool on) { platform::runHandler([this, on] { chooseCountdown(on); }); });
}

void TForm1::chooseCountdown(bool on) {
    settings_.countdown = on;
    showSettings();
    // Kept at once, as the daily goal is.
    settings::keep(services_.storeFile, &settings::Settings::countdown, on);
}

bool TForm1::gameUnderway() const {
    return countdown_->running() || game_->running();
}

void TForm1::beginGame() {
    comeForward();
    LAbandoned->hide();
    if (!settings_.countdown) {
        game_->StartGame();
        return;
    }
    Bstart->hide();
    updateNotKept();
    countdown_->start();
}

void TForm1::abandonGame() {
    if (countdown_->running()) {
        countdown_->stop();
        LCountdown->hide();
        setStartPictureVisible(true);
    } else if (game_->running()) {
        game_->abandon();
    } else {
        return;
    }
    LAbandoned->show();
}

void TForm1::BstartClick() {
    beginGame();
}

void TForm1::N12Click() {
    if (gameUnderway()) {
        comeForward();
        if (!platform::askQuestion(restartQuestion())) return;
        abandonGame();
    }
    beginGame();
}

void TForm1::comeForward() {
    if (isVisible() && QApplication::activeWindow() != this) bringToFront(*this);
}

void TForm1::escapePressed() {
    if (gameUnderway()) {
        abandonGame();
    } else if (MemoChangeLog->isVisible()) {
        MemoChangeLog->hide();
    } else if (BendFormValue->isChecked()) {
        BendFormValue->setChecked(false);
        BendFormValueClick();
    }
}
