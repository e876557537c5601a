/*
 * Builds a complete game on a manual clock and a virtual scheduler, and is itself the view the
 * game reports to. The game works on the fixture's own timers, sprites and clock, so a test can
 * set these directly, then run the scheduler or call the game. What the game tells its view lands
 * in plain fields that the test reads afterwards.
 */
#pragma once

#include <QStringList>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "game/Game.h"
#include "platform/VirtualScheduler.h"

// The rules of one game on virtual time, with widget-free targets and a recording view.
class GameFixture : public game::GameView {
public:
    explicit GameFixture(QDateTime start = QDateTime(QDate(2026, 3, 14), QTime(12, 0)))
        : clock(start), scheduler(&clock) {
        tweeker = scheduler.createTimer();
        tweeker->setInterval(100);
        tweekerOn = scheduler.createTimer();
        // A starting value: StartGame sets 1200 in its place.
        tweekerOn->setInterval(2500);
        std::array<game::Sprite*, game::kTargetCount> s;
        std::array<platform::Timer*, game::kTargetCount> t;
        for (int i = 0; i < game::kTargetCount; ++i) {
            sizeTimers[i] = scheduler.createTimer();
            sizeTimers[i]->setInterval(65);
            s[i] = &sprites[i];
            t[i] = sizeTimers[i].get();
        }
        game = std::make_unique<game::Game>(*this, clock, sound, s,
                                            game::GameTimers{tweeker.get(), tweekerOn.get(), t});
        // A test that puts its own handler on a target's timer after this has to call TargetTick
        // itself.
        game->connectTimers();
    }

    game::GameState& state() { return game->state(); }
    // Targets count from 1, so target 1 is sprites[0] and a k of 0 is out of range; the arrays in
    // GameState are indexed by k itself.
    game::PlainSprite& sprite(int k) { return sprites[k - 1]; }
    platform::Timer& timer(int k) { return *sizeTimers[k - 1]; }

    // Runs ticks until the game has been evaluated once more.
    bool runToEnd(const std::function<void()>& afterTick = {}, qint64 limit = 400'000) {
        // Compared with the count on entry, not with 0, so a second game in the same fixture runs
        // to its own end.
        const int before = evaluations;
        return scheduler.runUntil(
            [&] {
                // Called before the check, so the observer also sees the state in which the game
                // was evaluated.
                if (afterTick) afterTick();
                return evaluations > before;
            },
            limit);
    }

    // game::GameView
    void appendStartTimeLine(const QString& line) override { memoLines.append(line); }
    void setScoreCaption(const QString& caption) override { score = caption; }
    void setStartPictureVisible(bool visible) override { startPictureVisible = visible; }
    bool soundCapturedOn() const override { return soundCaptured; }
    bool soundMissOn() const override { return soundMiss; }
    bool soundRewardOn() const override { return soundReward; }
    void evaluateGame() override {
        ++evaluations;
        evaluatedAt = scheduler.now();
    }
    // Takes the wave from the state during the call, so WaveSize must already hold the new wave by
    // then.
    void waveEntered() override { wavesEntered.push_back({scheduler.now(), state().WaveSize}); }

    // The order of these members matters: the scheduler is built with the clock's address, and the
    // game comes after the timers and sprites it points to, so it is destroyed before them.
    platform::ManualClock clock;
    platform::VirtualScheduler scheduler;
    platform::RecordingSoundPlayer sound;
    std::array<game::PlainSprite, game::kTargetCount> sprites{
        game::PlainSprite(56, 272),  game::PlainSprite(168, 272), game::PlainSprite(280, 272),
        game::PlainSprite(392, 272), game::PlainSprite(56, 384),  game::PlainSprite(168, 384),
        game::PlainSprite(160, 88),  game::PlainSprite(272, 88)};
    std::unique_ptr<platform::Timer> tweeker, tweekerOn;
    std::array<std::unique_ptr<platform::Timer>, game::kTargetCount> sizeTimers;
    std::unique_ptr<game::Game> game;

    QStringList memoLines;
    QString score = QStringLiteral("0 ");
    bool startPictureVisible = true;
    bool soundCaptured = false, soundMiss = false, soundReward = false;
    int evaluations = 0;
    // Stays -1 until a game has been evaluated.
    qint64 evaluatedAt = -1;
    std::vector<std::pair<qint64, int>> wavesEntered;  // when, and the wave then
};
