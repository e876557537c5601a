#include "platform/ui/StretchedPicture.h"

#include <QPainter>
#include <QPixmapCache>
#include <unordered_map>

namespace platform {

namespace {

struct Stretch {
    qint64 picture;
    int width, height;
    bool operator==(const Stretch&) const = default;
};

struct StretchHash {
    size_t operator()(const Stretch& s) const {
        return std::hash<qint64>()(s.picture) ^ (size_t(s.width) << 20) ^ size_t(s.height);
    }
};

// The cache's keys of the stretches made, found without building a text key at every paint.
std::unordered_map<Stretch, QPixmapCache::Key, StretchHash>& stretchKeys() {
    static std::unordered_map<Stretch, QPixmapCache::Key, StretchHash> keys;
    return keys;
}

}  // namespace

QPixmap stretchedPicture(const QPixmap& picture, QSize size) {
    const Stretch stretch{picture.cacheKey(), size.width(), size.height()};
    QPixmapCache::Key& key = stretchKeys()[stretch];
    QPixmap kept;
    if (key.isValid() && QPixmapCache::find(key, &kept)) return kept;
    // Drawn on nothing, each pixel keeps the stretch's own colour and coverage, so that it
    // blends later as the stretch itself would have.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!picture.isNull() && !size.isEmpty()) {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(image.rect(), picture);
    }
    kept = QPixmap::fromImage(std::move(image));
    key = QPixmapCache::insert(kept);
    return kept;
}

void drawStretched(QPainter& painter, const QPixmap& picture, QSize size) {
    if (picture.isNull() || size.isEmpty()) return;
    painter.drawPixmap(0, 0, stretchedPicture(picture, size));
}

}  // namespace platform
