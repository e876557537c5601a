#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace platform {

enum class PlayMode {
    Plain,   // the playing sound stops and the new one starts
    NoStop,  // dropped while another sound plays
};

// The loudness of every sound, in percent of the files' own; the first start plays them as they
// are.
constexpr int kMaxVolume = 100;
constexpr int kDefaultVolume = kMaxVolume;
// A level kept or asked for, brought into 0 to 100.
int clampedVolume(qint64 percent);

// One sound at a time, started in the background. A missing or broken file is silent.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    // file is relative to the working directory; "sound\hit.wav" names sound/hit.wav.
    virtual void play(const QString& file, PlayMode mode) = 0;
    // Applies at once, to a sound that is playing too; clamped to 0 to 100.
    virtual void setVolume(int percent) = 0;
};

// The files the program names; a player may decode them all up front.
QStringList knownSoundFiles();
// "sound\hit.wav" -> "sound/hit.wav"
QString soundPath(const QString& file);

// A fake for tests: records every request and what actually started. "Playing" lasts until the
// test says the sound has ended.
class RecordingSoundPlayer : public SoundPlayer {
public:
    struct Request {
        QString file;
        PlayMode mode;
        bool started;
    };
    void play(const QString& file, PlayMode mode) override;
    void setVolume(int percent) override { volume_ = clampedVolume(percent); }
    int volume() const { return volume_; }
    void finishPlaying() { playing_.clear(); }
    QString playing() const { return playing_; }
    const std::vector<Request>& requests() const { return requests_; }
    QStringList started() const;
    void clear() { requests_.clear(); }

private:
    QString playing_;
    std::vector<Request> requests_;
    int volume_ = kDefaultVolume;
};

}  // namespace platform
