#pragma once

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Clock.h"
#include "platform/Timer.h"
#include "platform/ui/Form.h"
#include "platform/ui/LazyInsides.h"
#include "replay/Playback.h"
#include "replay/Replay.h"

class ReplayField;
class ReplayTimeline;

// The replay window: a kept game played again at five speeds, paused, stepped and sought, with
// its figures at the playhead. Space plays and pauses, [ and ] change the speed, the arrows step
// a second (five with Shift), comma and full stop go to the previous and next press, Home and End
// to the start and the end, Esc closes.
class ReplayWindow : public platform::Form {
    Q_OBJECT
public:
    ReplayWindow(platform::Clock& clock, platform::TimerFactory& timers);
    ~ReplayWindow() override;

    // Shows a game paused at its start. title: the game's date and time; differing: the fields
    // of its record line (0..17) that its events give otherwise.
    void showGame(game::GameEvents events, const QString& title, std::vector<int> differing = {});

    const replay::Replay* replay() const { return replay_ ? &*replay_ : nullptr; }
    replay::Playback& playback() { return *playback_; }
    qint64 markMsecs() const;

    // Made as the window is first shown or given a game.
    ReplayField* Field = nullptr;
    ReplayTimeline* Timeline = nullptr;
    QPushButton* BPlay = nullptr;
    QPushButton* BSlower = nullptr;
    QPushButton* BFaster = nullptr;
    QPushButton* BBack5 = nullptr;
    QPushButton* BBack1 = nullptr;
    QPushButton* BForward1 = nullptr;
    QPushButton* BForward5 = nullptr;
    QPushButton* BPrevious = nullptr;
    QPushButton* BNext = nullptr;
    QLabel* LSpeed = nullptr;
    QLabel* LTime = nullptr;
    QLabel* LTitle = nullptr;
    QLabel* LWave = nullptr;
    QLabel* LFigures = nullptr;  // the captions
    QLabel* LValues = nullptr;   // the values beside them
    QLabel* LDiffer = nullptr;
    QSpinBox* SEMarks = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void retranslated() override;

private:
    void makeInsides();
    void showAt(qint64 ms);
    void showControls();
    void showDiffer();
    void toPrevious();
    void toNext();

    std::unique_ptr<platform::Timer> frameTimer_;
    std::unique_ptr<replay::Playback> playback_;
    std::optional<replay::Replay> replay_;
    std::vector<int> differing_;
    platform::LazyInsides* insides_;
};
