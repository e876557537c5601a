#include "platform/ErrorBox.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/Errors.h"

namespace platform {

namespace {
ErrorSink& sink() {
    static ErrorSink current;
    return current;
}
}  // namespace

void showErrorBox(const QString& message) {
    if (sink()) {
        sink()(message);
        return;
    }
    const QString title = QApplication::applicationDisplayName().isEmpty()
                              ? QStringLiteral("Zinkat")
                              : QApplication::applicationDisplayName();
    QMessageBox::critical(QApplication::activeWindow(), title, message);
}

void setErrorSink(ErrorSink s) {
    sink() = std::move(s);
}

ErrorRecorder::ErrorRecorder() {
    setErrorSink([this](const QString& m) { messages_.append(m); });
}

ErrorRecorder::~ErrorRecorder() {
    setErrorSink({});
}

void runHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const LibraryError& e) {
        showErrorBox(e.message());
    } catch (const std::exception&) {
        // Not one of the library's errors: shown with an empty message.
        showErrorBox(QString());
    }
}

}  // namespace platform
