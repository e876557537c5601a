#include "platform/ui/StretchedPicture.h"

#include <QPainter>
#include <QPixmapCache>

namespace platform {

QPixmap stretchedPicture(const QPixmap& picture, QSize size) {
    const QString key = QStringLiteral("stretched:%1:%2x%3")
                            .arg(picture.cacheKey())
                            .arg(size.width())
                            .arg(size.height());
    QPixmap kept;
    if (QPixmapCache::find(key, &kept)) return kept;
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
    QPixmapCache::insert(key, kept);
    return kept;
}

void drawStretched(QPainter& painter, const QPixmap& picture, QSize size) {
    if (picture.isNull() || size.isEmpty()) return;
    painter.drawPixmap(0, 0, stretchedPicture(picture, size));
}

}  // namespace platform
