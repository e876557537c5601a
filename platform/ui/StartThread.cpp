#include "platform/ui/StartThread.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QFontMetrics>
#include <QImageReader>
#include <QStringList>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace platform {

namespace {
// Never destroyed: a program that ends without waiting (an error box before the windows) is not
// held up by it, and a thread still joinable at the end would abort the program.
std::thread* reader = nullptr;
std::mutex readerMutex;
std::condition_variable readerChange;
bool configurationRead = false;
bool ending = false;
std::optional<std::vector<Face>> facesAhead;
}  // namespace

void startReadingFontConfiguration() {
    if (reader) return;
    reader = new std::thread([] {
        FcInit();
        std::unique_lock lock(readerMutex);
        configurationRead = true;
        readerChange.notify_all();
        readerChange.wait(lock, [] { return facesAhead || ending; });
        if (!facesAhead) return;
        const std::vector<Face> faces = *facesAhead;
        lock.unlock();
        // The font database's list of families and each face's fallback families are kept for
        // every thread, the loaded faces for this one only: the window's thread finds the first
        // two ready when it measures its first text.
        QFontDatabase::families();
        QFontMetrics(QFont()).height();  // the application's own, which text documents start in
        for (const Face& face : faces)
            QFontMetrics(pixelFont(face.pixels, face.style, face.face)).height();
        // The image formats' plugins, looked for once by the first picture read (the menu bar's
        // own icons in the main window).
        QImageReader::supportedImageFormats();
    });
}

void lookUpAhead(std::vector<Face> faces) {
    if (!reader) return;
    const std::lock_guard lock(readerMutex);
    facesAhead = std::move(faces);
    readerChange.notify_all();
}

void waitForFontConfiguration() {
    if (!reader) return;
    std::unique_lock lock(readerMutex);
    readerChange.wait(lock, [] { return configurationRead; });
}

void finishReadingFontConfiguration() {
    if (!reader || !reader->joinable()) return;
    {
        const std::lock_guard lock(readerMutex);
        ending = true;
        readerChange.notify_all();
    }
    reader->join();
}

}  // namespace platform
