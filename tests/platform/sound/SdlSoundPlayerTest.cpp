#include <SDL.h>
#include <SDL_mixer.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>

#include "platform/VirtualScheduler.h"
#include "platform/sound/SdlSoundPlayer.h"
#include "support/Files.h"
#include "support/TestRegistry.h"
#include "support/ToneWav.h"

using platform::PlayMode;
using platform::SdlSoundPlayer;

namespace {

// A 16-bit PCM mono WAV file with a tone of the given length.
void writeTone(const QString& path, int msecs) {
    putFile(path, toneWav(msecs));
}

// The sound player works in its own folder, as the program does in its data folder.
class InFolder {
public:
    InFolder() : old_(QDir::currentPath()) {
        QDir::setCurrent(dir_.path());
        QDir(dir_.path()).mkdir(QStringLiteral("sound"));
    }
    ~InFolder() { QDir::setCurrent(old_); }

private:
    QTemporaryDir dir_;
    QString old_;
};

}  // namespace

class SdlSoundPlayerTest : public QObject {
    Q_OBJECT

private slots:
    void missingFilesAreSilent() {
        InFolder folder;
        SdlSoundPlayer player;
        QVERIFY(player.hasDevice());  // the dummy driver
        for (const QString& file : platform::knownSoundFiles()) {
            QVERIFY(!player.isLoaded(file));
            player.play(file, PlayMode::Plain);
            player.play(file, PlayMode::NoStop);
        }
        player.play(QStringLiteral("sound\\nothing.wav"), PlayMode::Plain);
        QVERIFY(player.playing().isEmpty());
    }

    void plainCutsNoStopYields() {
        InFolder folder;
        writeTone(QStringLiteral("sound/laugh.wav"), 3000);
        writeTone(QStringLiteral("sound/hit.wav"), 1000);
        QFile broken(QStringLiteral("sound/miss.wav"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("RIFF, but nothing after it");
        broken.close();

        SdlSoundPlayer player;
        QVERIFY(player.isLoaded(QStringLiteral("sound\\laugh.wav")));
        QVERIFY(player.isLoaded(QStringLiteral("sound\\hit.wav")));
        QVERIFY(!player.isLoaded(QStringLiteral("sound\\miss.wav")));

        const QString laugh = QStringLiteral("sound\\laugh.wav");
        const QString hit = QStringLiteral("sound\\hit.wav");
        player.play(laugh, PlayMode::Plain);
        QCOMPARE(player.playing(), laugh);
        player.play(hit, PlayMode::NoStop);
        QCOMPARE(player.playing(), laugh);
        // A broken file changes nothing.
        player.play(QStringLiteral("sound\\miss.wav"), PlayMode::Plain);
        QCOMPARE(player.playing(), laugh);
        player.play(hit, PlayMode::Plain);
        QCOMPARE(player.playing(), hit);

        // A file that was not known at the start is decoded on its first request and kept.
        writeTone(QStringLiteral("sound/extra.wav"), 1000);
        player.play(QStringLiteral("sound\\extra.wav"), PlayMode::Plain);
        QCOMPARE(player.playing(), QStringLiteral("sound\\extra.wav"));
        QVERIFY(player.isLoaded(QStringLiteral("sound\\extra.wav")));
    }

    // A device that takes the sounds' own format holds each decoded file as it is, not a copy
    // resampled and widened for the device.
    void decodedInTheFilesOwnFormat() {
        InFolder folder;
        writeTone(QStringLiteral("sound/hit.wav"), 500);
        SdlSoundPlayer player;
        player.play(QStringLiteral("sound\\hit.wav"), PlayMode::Plain);
        QVERIFY(player.isDeviceOpen());
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        QVERIFY(Mix_QuerySpec(&frequency, &format, &channels) != 0);
        QCOMPARE(frequency, 22050);
        QCOMPARE(format, Uint16(AUDIO_S16SYS));
        QCOMPARE(channels, 1);
        const Mix_Chunk* playing = Mix_GetChunk(0);
        QVERIFY(playing);
        QCOMPARE(qsizetype(playing->alen), toneWav(500).size() - 44);
    }

    // Brought up at the first tick, SDL is not even loaded before it; a sound asked for sooner
    // plays all the same, and a level set sooner reaches the mixer.
    void broughtUpAtTheFirstTick_data() {
        QTest::addColumn<bool>("soundFirst");
        QTest::newRow("tick first") << false;
        QTest::newRow("sound first") << true;
    }
    void broughtUpAtTheFirstTick() {
        QFETCH(bool, soundFirst);
        InFolder folder;
        writeTone(QStringLiteral("sound/hit.wav"), 300);
        const QString hit = QStringLiteral("sound\\hit.wav");
        platform::VirtualScheduler time;
        SdlSoundPlayer player({QStringLiteral(".")}, &time, SdlSoundPlayer::Start::AtFirstTick);
        player.setVolume(50);
        QCOMPARE(SDL_WasInit(SDL_INIT_AUDIO), Uint32(0));
        if (soundFirst) {
            player.play(hit, PlayMode::Plain);
            QCOMPARE(player.playing(), hit);
        } else {
            time.advance(1);
            QVERIFY(player.isDeviceOpen());
            QVERIFY(player.isLoaded(hit));
        }
        QVERIFY(SDL_WasInit(SDL_INIT_AUDIO) != 0);
        QCOMPARE(player.mixerVolume(), 64);
    }

    // The device closes after a quiet spell, never under a sound, and the next sound opens it
    // again and plays.
    void idleDeviceClosesAndComesBack() {
        InFolder folder;
        writeTone(QStringLiteral("sound/hit.wav"), 300);
        const QString hit = QStringLiteral("sound\\hit.wav");
        platform::VirtualScheduler time;
        SdlSoundPlayer player({QStringLiteral(".")}, &time);
        QVERIFY(player.isDeviceOpen());
        time.advance(SdlSoundPlayer::kIdleCloseMs - 1);
        QVERIFY(player.isDeviceOpen());
        time.advance(1);
        QVERIFY(!player.isDeviceOpen());
        QVERIFY(player.playing().isEmpty());

        player.play(hit, PlayMode::NoStop);
        QVERIFY(player.isDeviceOpen());
        QCOMPARE(player.playing(), hit);
        // Still playing when the spell ends: it stays open for another.
        time.advance(SdlSoundPlayer::kIdleCloseMs);
        QVERIFY(player.isDeviceOpen());
        QTRY_VERIFY_WITH_TIMEOUT(player.playing().isEmpty(), 5000);
        time.advance(SdlSoundPlayer::kIdleCloseMs);
        QVERIFY(!player.isDeviceOpen());

        // A sound counts the spell afresh.
        player.play(hit, PlayMode::Plain);
        time.advance(SdlSoundPlayer::kIdleCloseMs / 2);
        player.play(hit, PlayMode::Plain);
        QTRY_VERIFY_WITH_TIMEOUT(player.playing().isEmpty(), 5000);
        time.advance(SdlSoundPlayer::kIdleCloseMs / 2 + 1);
        QVERIFY(player.isDeviceOpen());
        time.advance(SdlSoundPlayer::kIdleCloseMs);
        QVERIFY(!player.isDeviceOpen());

        // A file that cannot play does not wake the device.
        player.play(QStringLiteral("sound\\miss.wav"), PlayMode::Plain);
        QVERIFY(!player.isDeviceOpen());
    }

    void volume_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("mixer");
        QTest::newRow("silent") << 0 << 0 << 0;
        QTest::newRow("half") << 50 << 50 << 64;
        QTest::newRow("full") << 100 << 100 << MIX_MAX_VOLUME;
        QTest::newRow("below") << -20 << 0 << 0;
        QTest::newRow("above") << 250 << 100 << MIX_MAX_VOLUME;
    }

    // The level reaches the mixer at once, and again when the device opens after an idle close.
    void volume() {
        QFETCH(int, asked);
        QFETCH(int, percent);
        QFETCH(int, mixer);
        InFolder folder;
        writeTone(QStringLiteral("sound/hit.wav"), 100);
        platform::VirtualScheduler time;
        SdlSoundPlayer player({QStringLiteral(".")}, &time);
        QCOMPARE(player.volume(), platform::kDefaultVolume);
        QCOMPARE(player.mixerVolume(), MIX_MAX_VOLUME);
        player.setVolume(asked);
        QCOMPARE(player.volume(), percent);
        QCOMPARE(player.mixerVolume(), mixer);
        time.advance(SdlSoundPlayer::kIdleCloseMs);
        QVERIFY(!player.isDeviceOpen());
        player.setVolume(asked == 100 ? 0 : 100);
        player.setVolume(asked);  // while closed
        player.play(QStringLiteral("sound\\hit.wav"), PlayMode::Plain);
        QCOMPARE(player.mixerVolume(), mixer);
    }

    void noAudioDeviceIsHarmless() {
        InFolder folder;
        writeTone(QStringLiteral("sound/hit.wav"), 200);
        const QByteArray old = qgetenv("SDL_AUDIODRIVER");
        qputenv("SDL_AUDIODRIVER", "no-such-driver");
        {
            SdlSoundPlayer player;
            QVERIFY(!player.hasDevice());
            player.play(QStringLiteral("sound\\hit.wav"), PlayMode::Plain);
            player.play(QStringLiteral("sound\\hit.wav"), PlayMode::NoStop);
            QVERIFY(player.playing().isEmpty());
        }
        qputenv("SDL_AUDIODRIVER", old);
        SdlSoundPlayer again;  // the device comes back for the next player
        QVERIFY(again.hasDevice());
    }
};

ZINKAT_TEST(SdlSoundPlayerTest)
#include "SdlSoundPlayerTest.moc"
