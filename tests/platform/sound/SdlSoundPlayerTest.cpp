#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>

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
