/*
 * Passes error messages to one replaceable process-wide sink and turns exceptions from event
 * handlers into such messages.
 */
#include "platform/ErrorBox.h"

#include <cstdio>
#include <utility>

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
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

void setErrorSink(ErrorSink s) {
    sink() = std::move(s);
}

ErrorRecorder::ErrorRecorder()
    : previous_(std::exchange(sink(), [this](const QString& m) { messages_.append(m); })) {}

// Nested recorders must end in reverse order of creation, or a sink pointing at a destroyed one
// comes back.
ErrorRecorder::~ErrorRecorder() {
    sink() = std::move(previous_);
}

void runHandler(const std::function<void()>& handler) {
    // LibraryError derives from std::exception, so it is caught first to keep its message.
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
