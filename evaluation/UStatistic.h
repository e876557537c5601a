#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <array>

#include "game/GameState.h"
#include "platform/Form.h"

// The statistics window: the figures and charts of the last game.
class TFStatistic : public platform::Form {
    Q_OBJECT
public:
    TFStatistic();
    // Takes the main window's transparency switch and scroll bar position.
    void FormCreate(bool bendForm, int scrollPosition);
    void Image1Click();

    // Steps 1 to 5 of the evaluation: memos, figures and charts of a finished game.
    void EvaluateGame(const game::GameState& state);

    QPlainTextEdit* Memo1;
    QPlainTextEdit* Memo2;
    QLineEdit* EditIn;
    QLineEdit* Editcaptured;
    QLineEdit* Editreaction;
    QLineEdit* EditreactionA;
    QLineEdit* EditAccureDynamic;
    QLineEdit* EditCaptureDynamic;
    QLineEdit* EditeactionDynamic;
    QLabel* STTPoint;
    std::array<qint32, 10> ActionHistogram{};
    qint32 ActionHistogramLength = 0;
};

extern TFStatistic* FStatistic;
