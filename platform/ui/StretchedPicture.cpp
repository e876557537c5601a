#include "platform/ui/StretchedPicture.h"

#include <QPainter>
#include <QPixmapCache>
#include <unordered_map>

namespace platform {

namespace {

struct Stretch {
    qint64 picture;
    int width, height;
    QRgb ground;  // transparent: none
    bool operator==(const Stretch&) const = default;
};

struct StretchHash {
    size_t operator()(const Stretch& s) const {
        return std::hash<qint64>()(s.picture) ^ (size_t(s.width) << 20) ^ size_t(s.height) ^
               (size_t(s.ground) << 40);
    }
};

// The cache's keys of the stretches made, found without building a text key at every paint.
std::unordered_map<Stretch, QPixmapCache::Key, StretchHash>& stretchKeys() {
    static std::unordered_map<Stretch, QPixmapCache::Key, StretchHash> keys;
    return keys;
}

}  // namespace

namespace {

QPixmap stretched(const QPixmap& picture, QSize size, QColor ground) {
    const Stretch stretch{picture.cacheKey(), size.width(), size.height(), ground.rgba()};
    QPixmapCache::Key& key = stretchKeys()[stretch];
    QPixmap kept;
    if (key.isValid() && QPixmapCache::find(key, &kept)) return kept;
    // Drawn on nothing, each pixel keeps the stretch's own colour and coverage, so that it
    // blends later as the stretch itself would have; drawn on the ground, as it blends there.
    QImage image(
        size, ground.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(ground.alpha() == 255 ? ground : QColor(Qt::transparent));
    if (!picture.isNull() && !size.isEmpty()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (ground.alpha() == 255)
            painter.drawPixmap(0, 0, stretched(picture, size, QColor(Qt::transparent)));
        else
            painter.drawPixmap(image.rect(), picture);
    }
    kept = QPixmap::fromImage(std::move(image));
    key = QPixmapCache::insert(kept);
    return kept;
}

}  // namespace

QPixmap stretchedPicture(const QPixmap& picture, QSize size) {
    return stretched(picture, size, QColor(Qt::transparent));
}

QPixmap stretchedPictureOver(const QPixmap& picture, QSize size, QColor ground) {
    const bool opaque = ground.isValid() && ground.alpha() == 255;
    return stretched(picture, size, opaque ? ground : QColor(Qt::transparent));
}

void drawStretched(QPainter& painter, const QPixmap& picture, const QRect& place, QColor ground) {
    if (picture.isNull() || place.isEmpty()) return;
    painter.drawPixmap(place.topLeft(), stretchedPictureOver(picture, place.size(), ground));
}

}  // namespace platform
