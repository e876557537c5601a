#include <QPainter>
#include <QTest>
#include <functional>

#include "app/FieldControls.h"
#include "platform/ui/Colours.h"
#include "support/TestRegistry.h"

namespace {

// A black field holding full-size targets at the given places, later ones on top: the targets
// draw themselves on a plain black widget, or the game's field draws them as its ground.
struct Field {
    explicit Field(const QList<QRect>& places, bool drawnByField = false) {
        if (drawnByField) {
            auto* field = new PlayingField(&window);
            ground = [field](platform::Picture* p) { field->drawAsGround(p); };
            widget = field;
        } else {
            widget = new QWidget(&window);
            platform::setBlackBackground(widget);
        }
        widget->resize(200, 200);
        window.resize(widget->size());
        for (int i = 0; i < places.size(); ++i) {
            auto* target = new TargetPicture(widget, QStringLiteral("Panel%1").arg(i + 1));
            target->setSpriteBounds(places[i].x(), places[i].y(), places[i].width(),
                                    places[i].height());
            if (ground) ground(target);
        }
    }
    QImage image() { return widget->grab().toImage(); }
    QWidget window;
    QWidget* widget;
    std::function<void(platform::Picture*)> ground;
};

}  // namespace

class TargetPictureTest : public QObject {
    Q_OBJECT

private slots:
    void anOrbOverAnotherLooksRound_data() { eitherField(); }
    // Where an orb lies over another, the corner of the upper one's square shows the orb
    // beneath, not a black corner: each orb looks round.
    void anOrbOverAnotherLooksRound() {
        QFETCH(bool, byField);
        const QRect lower(20, 20, 56, 56), upper(48, 48, 56, 56);
        const QPoint corner(51, 51);  // inside the upper square, outside its circle
        QVERIFY(upper.contains(corner));
        QVERIFY(QLineF(corner, QRectF(upper).center()).length() > upper.width() / 2.0 + 2);
        QVERIFY(QLineF(corner, QRectF(lower).center()).length() < lower.width() / 2.0 - 2);

        const QColor alone = Field({lower}, byField).image().pixelColor(corner);
        QVERIFY(alone.blue() > 100);  // the lower orb is drawn there
        QCOMPARE(Field({lower, upper}, byField).image().pixelColor(corner), alone);
        // The black field around a lone orb stays black.
        QCOMPARE(Field({upper}, byField).image().pixelColor(corner), QColor(Qt::black));
        QCOMPARE(
            Field({upper}, byField).image().pixelColor(QRectF(upper).center().toPoint()),
            Field({lower, upper}, byField).image().pixelColor(QRectF(upper).center().toPoint()));
    }

    // A target looks at every size as the orb stretched smoothly straight onto the black
    // field would, pixel for pixel, over the field and over another orb, at any place.
    void eachSizeLooksAsTheStretchedOrb_data() {
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("overAnother");
        QTest::addColumn<bool>("byField");
        for (const int size : {1, 2, 3, 18, 19, 20, 37, 56, 57})
            for (const bool over : {false, true})
                for (const bool byField : {false, true})
                    QTest::addRow("%d%s%s", size, over ? " over another" : "",
                                  byField ? ", drawn by the field" : "")
                        << QRect(size % 2 ? 41 : 94, size % 3 ? 40 : 107, size, size) << over
                        << byField;
    }
    void eachSizeLooksAsTheStretchedOrb() {
        QFETCH(QRect, place);
        QFETCH(bool, overAnother);
        QFETCH(bool, byField);
        const QRect beneath(place.x() + 5, place.y() + 3, 30, 30);
        QList<QRect> places{place};
        if (overAnother) places.prepend(beneath);
        const QImage drawn = Field(places, byField).image();

        QImage expected(drawn.size(), drawn.format());
        expected.fill(Qt::black);
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPixmap orb = platform::loadPicture(QStringLiteral("orb.png"));
        for (const QRect& r : places) painter.drawPixmap(r, orb);
        painter.end();
        QCOMPARE(drawn, expected);
        // Drawn a second time, from what the first stretch kept, it looks the same.
        QCOMPARE(Field(places, byField).image(), expected);
    }

    void theCornersStillTakeThePress_data() { eitherField(); }
    // The whole square of a target still takes its presses, its corners included.
    void theCornersStillTakeThePress() {
        QFETCH(bool, byField);
        Field field({QRect(20, 20, 56, 56)}, byField);
        auto* target = field.widget->findChild<TargetPicture*>(QStringLiteral("Panel1"));
        int presses = 0;
        target->setOnClick([&] { ++presses; });
        field.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field.window));
        QCOMPARE(field.widget->childAt(QPoint(21, 21)), target);
        QTest::mousePress(target, Qt::LeftButton, {}, QPoint(1, 1));
        QCOMPARE(presses, 1);
        QCOMPARE(target->lastPress(), QPoint(21, 21));
    }

    // The pictures beneath the targets look as they do when they draw themselves: at their
    // natural size no further than their control, stretched, through their transparent parts,
    // and under the orbs; a hidden one is not drawn.
    void thePicturesBeneathLookAsTheirOwn() {
        const QList<QRect> places{QRect(30, 20, 56, 56), QRect(120, 90, 40, 40)};
        QImage drawn[2];
        for (const bool byField : {false, true}) {
            Field field({}, byField);
            auto picture = [&](const char* file, QRect place, bool stretch) {
                auto* p = new platform::Picture(field.widget, QString::fromLatin1(file),
                                                QString::fromLatin1(file), stretch);
                p->setGeometry(place);
                if (field.ground) field.ground(p);
                return p;
            };
            picture("title_plate.png", {10, 5, 165, 45}, false);
            picture("title_plate.png", {0, 100, 90, 30}, false);  // larger than its control
            picture("start_zinkat.jpg", {100, 120, 90, 60}, true);
            picture("frame_right_top.jpg", {60, 60, 33, 23}, false)->hide();
            for (const QRect& place : places) {
                auto* target = new TargetPicture(field.widget, QStringLiteral("Panel"));
                target->setSpriteBounds(place.x(), place.y(), place.width(), place.height());
                if (field.ground) field.ground(target);
            }
            drawn[byField] = field.image();
        }
        QCOMPARE(drawn[1], drawn[0]);
        // The plate in the narrower control ends at its edge; the orb lies over the other one.
        QVERIFY(drawn[0].pixelColor(89, 100) != QColor(Qt::black));
        QCOMPARE(drawn[0].pixelColor(90, 100), QColor(Qt::black));
        QVERIFY(drawn[0].pixelColor(QRectF(places[0]).center().toPoint()).blue() > 100);
    }

    // A captured target leaves the field black where it stood, though its own square is not
    // painted over: the field does not draw it any more.
    void aCapturedTargetLeavesTheFieldBlack() {
        const QRect place(20, 20, 56, 56);
        Field field({place}, true);
        auto* target = field.widget->findChild<TargetPicture*>(QStringLiteral("Panel1"));
        field.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&field.window));
        QVERIFY(field.image().pixelColor(place.center()).blue() > 100);
        target->setSpriteVisible(false);
        QImage black(field.image().size(), QImage::Format_RGB32);
        black.fill(Qt::black);
        QCOMPARE(field.image().convertToFormat(QImage::Format_RGB32), black);
        target->setSpriteVisible(true);
        QVERIFY(field.image().pixelColor(place.center()).blue() > 100);
    }

private:
    static void eitherField() {
        QTest::addColumn<bool>("byField");
        QTest::newRow("drawn by itself") << false;
        QTest::newRow("drawn by the field") << true;
    }
};

ZINKAT_TEST(TargetPictureTest)
#include "TargetPictureTest.moc"
