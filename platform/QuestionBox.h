#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// A question the player answers before a step that cannot be undone; true is yes. The rules
// only ask: the program installs the real box (platform/ui/QuestionMessageBox.h), tests a
// recorder, since a modal box would block them. With no box installed (a run without windows,
// which has no player to ask) the step goes ahead as it was commanded.
bool askQuestion(const QString& question);

using QuestionSink = std::function<bool(const QString&)>;
void setQuestionSink(QuestionSink sink);  // an empty sink answers yes

// Records every question for a test and gives the answer it was set to; puts the sink before
// it back when it goes out of scope.
class QuestionRecorder {
public:
    explicit QuestionRecorder(bool answer);
    ~QuestionRecorder();
    QuestionRecorder(const QuestionRecorder&) = delete;
    QuestionRecorder& operator=(const QuestionRecorder&) = delete;
    const QStringList& questions() const { return questions_; }
    void setAnswer(bool answer) { answer_ = answer; }

private:
    QStringList questions_;
    bool answer_;
    QuestionSink previous_;
};

}  // namespace platform
