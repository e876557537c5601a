/*
 * Runs the rules of the game from timer ticks and pointer events. The release timer puts a wave's
 * targets on the field one by one; each target's own timer then grows, shrinks and places it anew
 * until its interval has fallen below the retire limit. When the wave's last target retires, the
 * pause timer is set, and it later turns the release timer on again; the retirement of the last
 * target of all ends the game. connectTimers has to run before the first start, since the handlers
 * drive all of this.
 */
#include "game/Game.h"

#include "game/CaptureSound.h"
#include "game/Placement.h"
#include "game/TargetLife.h"

namespace game {

Game::Game(GameView& view, platform::Clock& clock, platform::SoundPlayer& sound,
           std::array<Sprite*, kTargetCount> targets, GameTimers timers)
    : view_(view), clock_(clock), sound_(sound), targets_(targets), timers_(timers) {}

void Game::connectTimers() {
    // The handlers hold this and a copy of k, so the Game has to stay at its address while the
    // timers can fire.
    timers_.tweeker->setHandler([this] { TweekerTimer(); });
    timers_.tweekerOn->setHandler([this] { TweekerONTimer(); });
    for (int k = 1; k <= kTargetCount; ++k) targetTimer(k).setHandler([this, k] { TargetTick(k); });
}

void Game::StartGame() {
    beforeStart_.state = state_;
    beforeStart_.generator = generator_;
    for (int k = 1; k <= kTargetCount; ++k) {
        const Sprite& t = target(k);
        beforeStart_.bounds[k - 1] =
            QRect(t.spriteLeft(), t.spriteTop(), t.spriteWidth(), t.spriteHeight());
    }
    beforeStart_.pauseMsecs = timers_.tweekerOn->interval();
    beforeStart_.waveEnteredMsecs = waveEnteredMsecs_;
    view_.appendStartTimeLine(clock_.longTimeText());
    // This is 1200; retire adds 200 before it turns the pause timer on, so the first pause lasts
    // 1400.
    timers_.tweekerOn->setInterval(kPauseAtStartMsecs);
    // Read before the clock restarts, as the log moves old start times by it: a target shown at
    // 9000 in a game left at 10000 now starts at -1000.
    const qint64 msBeforeStart = clock_.gameMsecs();
    clock_.startGameTime();
    waveEnteredMsecs_ = clock_.gameMsecs();
    eventLog_.startGame(clock_.gameStart(), msBeforeStart);
    lastPress_.reset();
    state_.CaptureTimeLog[0] = now();
    state_.CaptureLogLength = 0;
    state_.MissCount = 0;
    state_.SpawnCount = 0;
    state_.CapturedCount = 0;
    view_.setScoreCaption(QStringLiteral("0 "));
    state_.WaveSize = 1;
    state_.NextTarget = 1;
    targetTimer(1).setInterval(quint32(state_.StartInterval));
    for (int k = 1; k <= kTargetCount; ++k) {
        state_.Shrinking[k] = false;
        state_.FreshSpawn[k] = true;
    }
    Sprite& first = target(1);
    first.setSpriteBounds(first.spriteLeft(), first.spriteTop(), 1, 1);
    timers_.tweeker->setEnabled(true);
    running_ = true;
    view_.setStartPictureVisible(false);
}

void Game::abandon() {
    // Without this test, a call after the game's end would put the copy from before its start over
    // its result.
    if (!running_) return;
    running_ = false;
    eventLog_.abandonGame();
    lastPress_.reset();
    timers_.tweeker->setEnabled(false);
    timers_.tweekerOn->setEnabled(false);
    timers_.tweekerOn->setInterval(beforeStart_.pauseMsecs);
    for (int k = 1; k <= kTargetCount; ++k) {
        targetTimer(k).setEnabled(false);
        Sprite& t = target(k);
        t.setSpriteVisible(false);
        const QRect& r = beforeStart_.bounds[k - 1];
        t.setSpriteBounds(r.left(), r.top(), r.width(), r.height());
    }
    state_ = beforeStart_.state;
    generator_ = beforeStart_.generator;
    waveEnteredMsecs_ = beforeStart_.waveEnteredMsecs;
    view_.setScoreCaption(QString::number(state_.CapturedCount) + u' ');
    view_.setStartPictureVisible(true);
}

// A captured target is only hidden: its timer goes on, and the life runs to its end unseen before
// placeAnew shows it again.
void Game::TargetTick(int k) {
    Sprite& t = target(k);
    const int left = t.spriteLeft(), top = t.spriteTop(), width = t.spriteWidth(),
              height = t.spriteHeight();
    if (!state_.Shrinking[k] && state_.FreshSpawn[k]) {
        state_.FreshSpawn[k] = false;
        const qint64 ms = clock_.gameMsecs();
        state_.SpawnTime[k] = clock_.gameTimeUnitsAt(ms);
        eventLog_.appearance(k, state_.WaveSize, QPoint(left + width / 2, top + height / 2), ms);
    }
    switch (sizeStep(width, state_.Shrinking[k], state_.MaxTargetSize)) {
        case SizeStep::Grow:
            t.setSpriteBounds(left - 1, top - 1, width + 2, height + 2);
            return;
        case SizeStep::Turn:
            state_.Shrinking[k] = true;
            return;
        case SizeStep::Shrink:
            t.setSpriteBounds(left + 1, top + 1, width - 2, height - 2);
            return;
        case SizeStep::PlaceAnew:
            placeAnew(k);
            return;
    }
}

void Game::placeAnew(int k) {
    state_.FreshSpawn[k] = true;
    state_.Shrinking[k] = false;
    ++state_.SpawnCount;
    // Target 1 restarts the sequence from the time; the other targets draw on from wherever it
    // stands.
    if (k == 1) generator_.seed(quint32(clock_.calendarSeconds()));
    const qint32 r1 = generator_.draw();
    const qint32 r2 = generator_.draw();
    Sprite& t = target(k);
    t.setSpriteBounds(placementLeft(r2), placementTop(r1), kPlacedWidth, kPlacedWidth);
    t.setSpriteVisible(true);
    showDot(k);
    platform::Timer& timer = targetTimer(k);
    // The test sees the interval of the life just ended: with a limit of 32, a life at 32 is
    // followed by one at 29, whose end retires the target. It comes after the sprite is shown, so
    // a retired target ends up hidden.
    if (lastLife(timer.interval(), state_.RetireInterval)) retire(k);
    timer.setInterval(nextLifeInterval(timer.interval()));
}

void Game::showDot(int k) {
    // The first growth tick takes the start again; until then the dot is up since now, not
    // since the start of an earlier appearance (or 0 before the first).
    const qint64 ms = clock_.gameMsecs();
    state_.SpawnTime[k] = clock_.gameTimeUnitsAt(ms);
    eventLog_.dotShown(k, state_.WaveSize, ms);
}

void Game::retire(int k) {
    if (k == kTargetCount) {
        endGame();
        return;
    }
    targetTimer(k).setEnabled(false);
    target(k).setSpriteVisible(false);
    // In wave 3, targets 1 and 2 just stop here; target 3 opens the next wave.
    if (state_.WaveSize != k) return;
    ++state_.WaveSize;
    state_.NextTarget = 1;
    // The new wave counts from the start of its pause, as the schedule behind progress includes
    // that pause.
    waveEnteredMsecs_ = clock_.gameMsecs();
    timers_.tweekerOn->setInterval(timers_.tweekerOn->interval() + kPauseStepMsecs);
    timers_.tweekerOn->setEnabled(true);
    view_.waveEntered();
}

void Game::endGame() {
    running_ = false;
    eventLog_.endGame();
    view_.setStartPictureVisible(true);
    for (int k = 1; k <= kTargetCount; ++k) targetTimer(k).setEnabled(false);
    for (int k = 1; k <= kTargetCount; ++k) target(k).setSpriteVisible(false);
    // Evaluated last, with running_ already false, so an abandon called from the view does
    // nothing.
    view_.evaluateGame();
}

GameProgress Game::progress() const {
    return progressOf(state_, timers_.tweeker->interval(), clock_.gameMsecs() - waveEnteredMsecs_);
}

void Game::TweekerTimer() {
    // The tick after the last release only stops the timer: in wave 2, ticks 1 and 2 release and
    // tick 3 ends here.
    if (state_.NextTarget > state_.WaveSize) {
        timers_.tweeker->setEnabled(false);
        return;
    }
    const int k = state_.NextTarget;
    // Logged before showDot, which reads the release wave; the other way round, target 1 would
    // enter wave 2 marked as wave 1.
    eventLog_.release(k, state_.WaveSize);
    target(k).setSpriteVisible(true);
    showDot(k);
    targetTimer(k).setInterval(quint32(state_.StartInterval));
    targetTimer(k).setEnabled(true);
    ++state_.NextTarget;
}

void Game::TweekerONTimer() {
    timers_.tweeker->setEnabled(true);
    timers_.tweekerOn->setEnabled(false);
}

void Game::CaptureTarget(int k, QPoint at) {
    // Counted up first, because entry 0 holds the game's start and captures begin at 1.
    const qint32 n = ++state_.CaptureLogLength;
    // Asked once for both logs: pressMsecs uses up the kept press, so a second call would read the
    // clock instead.
    const qint64 ms = pressMsecs(at);
    const qint32 time = clock_.gameTimeUnitsAt(ms);
    eventLog_.capture(k, state_.WaveSize, at, ms);
    // The logs grow so that every capture of a game is kept.
    if (qsizetype(state_.CaptureTimeLog.size()) <= n) {
        state_.CaptureTimeLog.resize(n + 1, 0);
        state_.ReactionLog.resize(n + 1, 0);
    }
    state_.CaptureTimeLog[n] = time;
    state_.ReactionLog[n] = time - state_.SpawnTime[k];
    target(k).setSpriteVisible(false);
    ++state_.CapturedCount;
    view_.setScoreCaption(QString::number(state_.CapturedCount) + u' ');
    PlayCaptureSound();
}

void Game::recordMiss(QPoint at) {
    ++state_.MissCount;
    eventLog_.miss(state_.WaveSize, at, pressMsecs(at));
    if (view_.soundMissOn())
        sound_.play(QStringLiteral("sound\\miss.wav"), platform::PlayMode::Plain);
}

void Game::aim(AimSample::Kind kind, QPoint at) {
    const qint64 ms = clock_.gameMsecs();
    eventLog_.aim(kind, at, ms);
    // A move or release drops the kept press, so a capture or miss reported after it takes the
    // current time.
    if (kind == AimSample::Kind::Press)
        lastPress_ = Press{at, ms};
    else
        lastPress_.reset();
}

qint64 Game::pressMsecs(QPoint at) {
    if (lastPress_ && lastPress_->at == at) {
        const qint64 ms = lastPress_->ms;
        lastPress_.reset();
        return ms;
    }
    return clock_.gameMsecs();
}

void Game::PlayCaptureSound() {
    const auto choice =
        captureSound(state_.CapturedCount, view_.soundCapturedOn(), view_.soundRewardOn());
    if (choice) sound_.play(choice->file, choice->mode);
}

}  // namespace game
