#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform {

// The standard error box. Tests install a recorder instead, since a modal box would block them.
void showErrorBox(const QString& message);

using ErrorSink = std::function<void(const QString&)>;
void setErrorSink(ErrorSink sink);  // an empty sink restores the real box

// Records every error box for a test and restores the real box when it goes out of scope.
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
};

// Every event handler runs inside this: an error ends the handler in the error box, never
// escapes into Qt's event loop.
void runHandler(const std::function<void()>& handler);

}  // namespace platform
