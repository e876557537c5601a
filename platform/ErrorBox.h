#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// The standard error box. The rules only name the message; where it goes is the sink's choice:
// the program installs the real box (platform/ui/ErrorMessageBox.h), tests a recorder, since a
// modal box would block them. With no sink the message goes to the standard error stream.
void showErrorBox(const QString& message);

using ErrorSink = std::function<void(const QString&)>;
void setErrorSink(ErrorSink sink);  // an empty sink writes to the standard error stream

// Records every error box for a test and puts the sink before it back when it goes out of scope.
class ErrorRecorder {
public:
    ErrorRecorder();
    ~ErrorRecorder();
    ErrorRecorder(const ErrorRecorder&) = delete;
    ErrorRecorder& operator=(const ErrorRecorder&) = delete;
    const QStringList& messages() const { return messages_; }
    void clear() { messages_.clear(); }

private:
    QStringList messages_;
    ErrorSink previous_;
};

// Every event handler runs inside this: an error ends the handler in the error box, never
// escapes into Qt's event loop.
void runHandler(const std::function<void()>& handler);

}  // namespace platform
