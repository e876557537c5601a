#include <QPainter>
#include <QTest>

#include "app/FieldControls.h"
#include "platform/ui/Colours.h"
#include "support/TestRegistry.h"

namespace {

// A black field holding full-size targets at the given places, later ones on top.
struct Field {
    explicit Field(const QList<QRect>& places) {
        platform::setBlackBackground(&widget);
        widget.resize(200, 200);
        for (int i = 0; i < places.size(); ++i) {
            auto* target = new TargetPicture(&widget, QStringLiteral("Panel%1").arg(i + 1));
            target->setSpriteBounds(places[i].x(), places[i].y(), places[i].width(),
                                    places[i].height());
        }
    }
    QImage image() { return widget.grab().toImage(); }
    QWidget widget;
};

}  // namespace

class TargetPictureTest : public QObject {
    Q_OBJECT

private slots:
    // Where an orb lies over another, the corner of the upper one's square shows the orb
    // beneath, not a black corner: each orb looks round.
    void anOrbOverAnotherLooksRound() {
        const QRect lower(20, 20, 56, 56), upper(48, 48, 56, 56);
        const QPoint corner(51, 51);  // inside the upper square, outside its circle
        QVERIFY(upper.contains(corner));
        QVERIFY(QLineF(corner, QRectF(upper).center()).length() > upper.width() / 2.0 + 2);
        QVERIFY(QLineF(corner, QRectF(lower).center()).length() < lower.width() / 2.0 - 2);

        const QColor alone = Field({lower}).image().pixelColor(corner);
        QVERIFY(alone.blue() > 100);  // the lower orb is drawn there
        QCOMPARE(Field({lower, upper}).image().pixelColor(corner), alone);
        // The black field around a lone orb stays black.
        QCOMPARE(Field({upper}).image().pixelColor(corner), QColor(Qt::black));
        QCOMPARE(Field({upper}).image().pixelColor(QRectF(upper).center().toPoint()),
                 Field({lower, upper}).image().pixelColor(QRectF(upper).center().toPoint()));
    }

    // A target looks at every size as the orb stretched smoothly straight onto the black
    // field would, pixel for pixel, over the field and over another orb, at any place.
    void eachSizeLooksAsTheStretchedOrb_data() {
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("overAnother");
        for (const int size : {1, 2, 3, 18, 19, 20, 37, 56, 57})
            for (const bool over : {false, true})
                QTest::addRow("%d%s", size, over ? " over another" : "")
                    << QRect(size % 2 ? 41 : 94, size % 3 ? 40 : 107, size, size) << over;
    }
    void eachSizeLooksAsTheStretchedOrb() {
        QFETCH(QRect, place);
        QFETCH(bool, overAnother);
        const QRect beneath(place.x() + 5, place.y() + 3, 30, 30);
        QList<QRect> places{place};
        if (overAnother) places.prepend(beneath);
        const QImage drawn = Field(places).image();

        QImage expected(drawn.size(), drawn.format());
        expected.fill(Qt::black);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPixmap orb = platform::loadPicture(QStringLiteral("orb.png"));
        for (const QRect& r : places) painter.drawPixmap(r, orb);
        painter.end();
        QCOMPARE(drawn, expected);
        // Drawn a second time, from what the first stretch kept, it looks the same.
        QCOMPARE(Field(places).image(), expected);
    }

    // The whole square of a target still takes its presses, its corners included.
    void theCornersStillTakeThePress() {
        Field field({QRect(20, 20, 56, 56)});
        auto* target = field.widget.findChild<TargetPicture*>(QStringLiteral("Panel1"));
        int presses = 0;
        target->setOnClick([&] { ++presses; });
        field.widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field.widget));
        QCOMPARE(field.widget.childAt(QPoint(21, 21)), target);
        QTest::mousePress(target, Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(presses, 1);
        QCOMPARE(target->lastPress(), QPoint(21, 21));
    }
};

ZINKAT_TEST(TargetPictureTest)
#include "TargetPictureTest.moc"
