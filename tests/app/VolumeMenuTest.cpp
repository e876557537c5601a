#include <QSlider>
#include <QTest>
#include <limits>

#include "AppFixture.h"
#include "app/Unit1.h"
#include "platform/Registry.h"
#include "settings/StoredSettings.h"
#include "support/TestRegistry.h"

namespace {

// A level written into the store as a hand or another version may have left it.
void storeRaw(const QString& storeFile, qint32 value) {
    platform::Registry registry(storeFile, std::nullopt);
    registry.setRootKey(platform::RootKey::LocalMachine);
    registry.openKey(QStringLiteral("\\Software\\Morvane\\Zinkat"), true);
    registry.writeInteger(QStringLiteral("SoundVolume"), value);
}

// The level the store keeps, as the next start reads it.
int keptVolume(const QString& storeFile) {
    return settings::settingsKeptAtOnce(storeFile).soundVolume;
}

QSlider* slider() {
    return Form1->findChild<QSlider*>(QStringLiteral("VolumeSlider"));
}

}  // namespace

class VolumeMenuTest : public QObject {
    Q_OBJECT

private slots:
    // The first start plays at the files' own level; a level chosen is heard at once, kept when
    // the slider is let go, and read back by the next start.
    void levelIsAppliedKeptAndReadBack() {
        AppFixture f;
        f.create();
        QCOMPARE(f.sound.volume(), 100);
        QCOMPARE(slider()->value(), 100);
        QCOMPARE(Form1->MVolume->title(), QStringLiteral("громкость: 100 %"));

        slider()->setValue(40);  // a key or a click on the groove
        QCOMPARE(f.sound.volume(), 40);
        QCOMPARE(keptVolume(f.storeFile()), 40);
        QCOMPARE(Form1->MVolume->title(), QStringLiteral("громкость: 40 %"));
        QCOMPARE(Form1->VolumeLevel->text(), QStringLiteral("40 %"));

        // A drag is heard at every step and kept once, where it ends.
        slider()->setSliderDown(true);
        slider()->setValue(75);
        QCOMPARE(f.sound.volume(), 75);
        QCOMPARE(keptVolume(f.storeFile()), 40);
        slider()->setValue(70);
        slider()->setSliderDown(false);
        QCOMPARE(f.sound.volume(), 70);
        QCOMPARE(keptVolume(f.storeFile()), 70);

        f.destroy();
        f.sound.setVolume(100);
        f.create();
        QCOMPARE(f.sound.volume(), 70);
        QCOMPARE(slider()->value(), 70);
        QCOMPARE(Form1->MVolume->title(), QStringLiteral("громкость: 70 %"));
    }

    void storedLevelIsClamped_data() {
        QTest::addColumn<qint32>("stored");
        QTest::addColumn<int>("level");
        QTest::newRow("silent") << 0 << 0;
        QTest::newRow("within") << 37 << 37;
        QTest::newRow("negative") << -5 << 0;
        QTest::newRow("above") << 250 << 100;
        QTest::newRow("huge") << std::numeric_limits<qint32>::max() << 100;
    }

    void storedLevelIsClamped() {
        QFETCH(qint32, stored);
        QFETCH(int, level);
        AppFixture f;
        storeRaw(f.storeFile(), stored);
        QCOMPARE(keptVolume(f.storeFile()), level);
        f.create();
        QCOMPARE(f.sound.volume(), level);
        QCOMPARE(slider()->value(), level);
    }
};

ZINKAT_TEST(VolumeMenuTest)
#include "VolumeMenuTest.moc"
