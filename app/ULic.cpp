#include "app/ULic.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QStringList>

#include "app/Unit1.h"
#include "platform/ErrorBox.h"
#include "platform/ui/Colours.h"

TFLicensing* FLicensing = nullptr;

namespace {

QString credits() {
    return QStringList{
        QCoreApplication::translate("Credits", "<-----Дизайнеры проекта----->"),
        QStringLiteral("Frost [frost@zinkat.example.org]"),
        QStringLiteral("Lynx [lynx@zinkat.example.org]"),
        QCoreApplication::translate("Credits", " <-----Код программы-----> "),
        QStringLiteral("Kestrel [kestrel@zinkat.example.org]"),
        QString(73, QLatin1Char('-')),
        QStringLiteral("2008 (c) Morvane Team, Zinkat v1.0"),
        QString(16, QLatin1Char(' ')) +
            QCoreApplication::translate("Credits", "Быстрая рука — верная победа!"),
    }
        .join(QLatin1Char('\n'));
}

}  // namespace

TFLicensing::TFLicensing() : insides_(new platform::LazyInsides(this, [this] { makeInsides(); })) {
    setObjectName(QStringLiteral("FLicensing"));
    platform::setUpBorderlessBlackWindow(*this, 311, 121);
}

QPlainTextEdit* TFLicensing::memoLic() {
    insides_->build();
    return MemoLic;
}

platform::Picture* TFLicensing::image1() {
    insides_->build();
    return Image1;
}

void TFLicensing::makeInsides() {
    MemoLic = new QPlainTextEdit(this);
    MemoLic->setObjectName(QStringLiteral("MemoLic"));
    MemoLic->setReadOnly(true);
    MemoLic->setFrameShape(QFrame::NoFrame);
    // The dashed rule is wider than the memo: it runs to the edge rather than wrapping.
    MemoLic->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoLic->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoLic->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoLic->document()->setDocumentMargin(0);
    platform::setColours(MemoLic, QColor(0x00, 0xFF, 0x00), Qt::black, platform::Fill::Parent);
    MemoLic->setGeometry(8, 8, 249, 113);
    MemoLic->setPlainText(credits());

    Image1 = new platform::Picture(this, QStringLiteral("Image1"), QStringLiteral("ok_button.png"));
    Image1->setGeometry(264, 88, 44, 30);
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->setOnClick([this] { Image1Click(); });

    // A thin frame in the colour of the field's metal pieces, so the splash reads as a window
    // on the black field rather than as loose text. It lies over everything and takes no press.
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("Frame"));
    frame->setFrameShape(QFrame::Box);
    frame->setLineWidth(2);
    QPalette metal = frame->palette();
    metal.setColor(QPalette::WindowText, QColor(0x70, 0x78, 0x78));
    frame->setPalette(metal);
    frame->setGeometry(rect());
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    frame->raise();
}

void TFLicensing::retranslated() {
    if (insides_->isBuilt()) MemoLic->setPlainText(credits());  // or made later in the new one
}

void TFLicensing::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
            event->accept();
            platform::runHandler([this] { Image1Click(); });
            return;
        default:
            platform::Form::keyPressEvent(event);
    }
}

void TFLicensing::Image1Click() {
    // The moment a stored transparency switch takes effect on the main window.
    Form1->setAlphaBlend(Form1->settings().bendForm);
    close();
}
