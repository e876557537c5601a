/*
 * Holds the volume limit, the list of sound files and the path conversion that players share, and
 * a recording player that decides from the mode and the sound still marked as playing whether a
 * request starts.
 */
#include "platform/SoundPlayer.h"

#include <algorithm>

namespace platform {

int clampedVolume(qint64 percent) {
    // Clamped before the narrowing to int, so a huge value gives 100 and -5 gives 0.
    return int(std::clamp<qint64>(percent, 0, kMaxVolume));
}

QStringList knownSoundFiles() {
    return {QStringLiteral("sound\\hit.wav"),          QStringLiteral("sound\\miss.wav"),
            QStringLiteral("sound\\firstblood.wav"),   QStringLiteral("sound\\laugh.wav"),
            QStringLiteral("sound\\killingspree.wav"), QStringLiteral("sound\\dominating.wav"),
            QStringLiteral("sound\\multikill.wav"),    QStringLiteral("sound\\unstoppable.wav"),
            QStringLiteral("sound\\rampage.wav"),      QStringLiteral("sound\\ultrakill.wav"),
            QStringLiteral("sound\\monsterkill.wav"),  QStringLiteral("sound\\godlike.wav"),
            QStringLiteral("sound\\holyshit.wav")};
}

QString soundPath(const QString& file) {
    QString path = file;
    path.replace(u'\\', u'/');
    return path;
}

void RecordingSoundPlayer::play(const QString& file, PlayMode mode) {
    const bool start = mode == PlayMode::Plain || playing_.isEmpty();
    // A dropped request is recorded too, with started false, and leaves playing_ as it was.
    requests_.push_back({file, mode, start});
    if (start) playing_ = file;
}

QStringList RecordingSoundPlayer::started() const {
    QStringList files;
    for (const Request& r : requests_)
        if (r.started) files.append(r.file);
    return files;
}

}  // namespace platform
