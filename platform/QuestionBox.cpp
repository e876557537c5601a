/*
 * Passes yes-or-no questions to one replaceable process-wide sink, with yes as the answer when
 * none is set.
 */
#include "platform/QuestionBox.h"

#include <utility>

namespace platform {

namespace {
QuestionSink& sink() {
    static QuestionSink current;
    return current;
}
}  // namespace

bool askQuestion(const QString& question) {
    return sink() ? sink()(question) : true;
}

void setQuestionSink(QuestionSink s) {
    sink() = std::move(s);
}

// The answer is read at each question, so setAnswer() affects the later ones.
QuestionRecorder::QuestionRecorder(bool answer)
    : answer_(answer), previous_(std::exchange(sink(), [this](const QString& q) {
          questions_.append(q);
          return answer_;
      })) {}

QuestionRecorder::~QuestionRecorder() {
    sink() = std::move(previous_);
}

}  // namespace platform
