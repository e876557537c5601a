#include <QActionGroup>

#include "accounts/RecordTexts.h"
#include "accounts/ui/UBrowserAnaliz.h"
#include "app/FieldControls.h"
#include "app/Unit1.h"
#include "platform/ErrorBox.h"
#include "platform/ui/ClickLabel.h"
#include "platform/ui/Colours.h"
#include "platform/ui/Fonts.h"
#include "platform/ui/Translation.h"
#include "settings/StoredSettings.h"

// The main window's line of the current account (its name, its streak of days, today's games
// against the daily goal) and the menu of the goal.

void TForm1::buildAccountLine() {
    // Where the note that games are not kept would be: the two never show together.
    LAccount = new platform::ClickLabel(QString(), field_);
    LAccount->setObjectName(QStringLiteral("LAccount"));
    LAccount->setFont(platform::pixelFont(11));
    platform::setColours(LAccount, QColor(0x00, 0xFF, 0x00));
    LAccount->setAlignment(Qt::AlignCenter);
    LAccount->setGeometry(80, 274, 480, 16);
    LAccount->hide();
    // Today ends at midnight whether or not anything happens: the line is looked at again
    // every minute.
    DayTimer = services_.timers->createTimer();
    DayTimer->setInterval(60'000);
    DayTimer->setHandler([this] { updateAccountLine(); });
    DayTimer->setEnabled(true);
}

void TForm1::buildDailyGoalMenu() {
    MDailyGoal = Mgame->addMenu(QString());
    MDailyGoal->setObjectName(QStringLiteral("MDailyGoal"));
    platform::bindText(MDailyGoal, "MainWindow", QT_TRANSLATE_NOOP("MainWindow", "Цель на день"),
                       platform::TextRole::Title);
    auto* choices = new QActionGroup(this);
    // The goals offered.
    std::vector<qint32> goals{0, 1, 3, 5, 10, 20};
    // A goal set to another number stays a choice of its own.
    if (std::find(goals.begin(), goals.end(), settings_.dailyGoal) == goals.end()) {
        goals.push_back(settings_.dailyGoal);
        std::sort(goals.begin(), goals.end());
    }
    for (qint32 goal : goals) {
        QAction* action = MDailyGoal->addAction(QString());
        action->setObjectName(QStringLiteral("DailyGoal%1").arg(goal));
        action->setData(goal);
        action->setCheckable(true);
        action->setChecked(goal == settings_.dailyGoal);
        choices->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, goal] { platform::runHandler([this, goal] { chooseDailyGoal(goal); }); });
    }
    showDailyGoalTexts();
}

void TForm1::showDailyGoalTexts() {
    for (QAction* action : MDailyGoal->actions()) {
        const qint32 goal = action->data().toInt();
        action->setText(goal == 0 ? QCoreApplication::translate("MainWindow", "нет")
                                  : accounts::gamesText(goal));
    }
}

void TForm1::chooseDailyGoal(qint32 goal) {
    settings_.dailyGoal = goal;
    for (QAction* action : MDailyGoal->actions())
        action->setChecked(action->data().toInt() == goal);
    if (FBrowserAnalize) FBrowserAnalize->setDailyGoal(goal);
    updateAccountLine();
    // Kept at once, as the language is: the goal is a choice of the moment, not of the session.
    settings::keep(services_.storeFile, &settings::Settings::dailyGoal, goal);
}

void TForm1::updateAccountLine() {
    const accounts::Records* records =
        FBrowserAnalize ? FBrowserAnalize->currentRecords() : nullptr;
    const QString line =
        records ? accounts::accountLine(FBrowserAnalize->EditCurName->text(), *records,
                                        accounts::dayOf(services_.clock->localNow().date()),
                                        settings_.dailyGoal)
                : QString();
    LAccount->setText(line);
    LAccount->setVisible(!line.isEmpty() && Bstart->isVisibleTo(field_));
}
