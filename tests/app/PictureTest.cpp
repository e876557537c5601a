#include <QTest>

#include "platform/ui/Picture.h"
#include "support/TestRegistry.h"

using platform::Picture;

class PictureTest : public QObject {
    Q_OBJECT

private slots:
    // A picture named at creation is decoded only when first needed; what it shows and gives
    // is the picture named, however it is first needed.
    void aNamedPictureShowsWhenNeeded_data() {
        QTest::addColumn<bool>("paintedFirst");
        QTest::newRow("painted") << true;
        QTest::newRow("looked at") << false;
    }
    void aNamedPictureShowsWhenNeeded() {
        QFETCH(bool, paintedFirst);
        const QImage expected = platform::loadPicture(QStringLiteral("score_plate.jpg")).toImage();
        QVERIFY(!expected.isNull());
        Picture picture(nullptr, QStringLiteral("Plate"), QStringLiteral("score_plate.jpg"));
        picture.resize(expected.size());
        if (paintedFirst) {
            const QImage shown = picture.grab().toImage();
            for (const QPoint at : {QPoint(3, 3), QPoint(expected.width() / 2, 40)})
                QCOMPARE(shown.pixelColor(at), expected.pixelColor(at));
        }
        QCOMPARE(picture.picture().toImage().convertToFormat(expected.format()), expected);
    }

    // A picture given before the named one was ever decoded stays: the named one does not come
    // back over it at the first paint.
    void aGivenPictureReplacesTheNamedOne() {
        Picture picture(nullptr, QStringLiteral("Plate"), QStringLiteral("score_plate.jpg"), true);
        QPixmap red(4, 4);
        red.fill(Qt::red);
        picture.setPicture(red);
        picture.resize(20, 20);
        QCOMPARE(picture.grab().toImage().pixelColor(10, 10), QColor(Qt::red));
        QCOMPARE(picture.picture().size(), QSize(4, 4));
    }
};

ZINKAT_TEST(PictureTest)
#include "PictureTest.moc"
