#include <QCoreApplication>
#include <QHBoxLayout>
#include <QWidgetAction>

#include "app/Unit1.h"
#include "platform/ErrorBox.h"
#include "settings/StoredSettings.h"

// "громкость" in the menu "Звуки": a slider of 0 to 100 % inside the menu, so the level is
// tried and heard without a window of its own.

void TForm1::buildVolumeMenu() {
    services_.sound->setVolume(settings_.soundVolume);
    MSound->addSeparator();
    MVolume = MSound->addMenu(QString());
    MVolume->setObjectName(QStringLiteral("MVolume"));
    auto* row = new QWidget(MVolume);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(8, 4, 8, 4);
    VolumeSlider = new QSlider(Qt::Horizontal, row);
    VolumeSlider->setObjectName(QStringLiteral("VolumeSlider"));
    VolumeSlider->setRange(0, platform::kMaxVolume);
    VolumeSlider->setSingleStep(5);
    VolumeSlider->setPageStep(10);
    VolumeSlider->setMinimumWidth(140);
    VolumeSlider->setValue(settings_.soundVolume);
    VolumeLevel = new QLabel(row);
    VolumeLevel->setObjectName(QStringLiteral("VolumeLevel"));
    // Wide enough for "100 %", so the slider does not move as the figure grows.
    VolumeLevel->setMinimumWidth(
        VolumeLevel->fontMetrics().horizontalAdvance(QStringLiteral("100 %")) + 4);
    VolumeLevel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(VolumeSlider);
    layout->addWidget(VolumeLevel);
    auto* action = new QWidgetAction(MVolume);
    action->setDefaultWidget(row);
    MVolume->addAction(action);
    // Heard at once while the slider moves; kept when it is let go, not at every step of a drag.
    connect(VolumeSlider, &QSlider::valueChanged, this, [this](int percent) {
        platform::runHandler([this, percent] {
            if (VolumeSlider->isSliderDown()) {
                settings_.soundVolume = percent;
                services_.sound->setVolume(percent);
                showVolumeTexts();
            } else {
                chooseVolume(percent);
            }
        });
    });
    connect(VolumeSlider, &QSlider::sliderReleased, this,
            [this] { platform::runHandler([this] { chooseVolume(VolumeSlider->value()); }); });
    showVolumeTexts();
}

void TForm1::showVolumeTexts() {
    const QString level =
        QCoreApplication::translate("MainWindow", "%1 %").arg(settings_.soundVolume);
    MVolume->setTitle(QCoreApplication::translate("MainWindow", "громкость: %1").arg(level));
    VolumeLevel->setText(level);
}

void TForm1::chooseVolume(int percent) {
    settings_.soundVolume = settings::bounded(&settings::Settings::soundVolume, percent);
    services_.sound->setVolume(settings_.soundVolume);
    if (VolumeSlider->value() != settings_.soundVolume) {
        const QSignalBlocker quiet(VolumeSlider);
        VolumeSlider->setValue(settings_.soundVolume);
    }
    showVolumeTexts();
    // Kept at once, as the daily goal is.
    settings::keep(services_.storeFile, &settings::Settings::soundVolume, settings_.soundVolume);
}
