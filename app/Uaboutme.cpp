#include "app/Uaboutme.h"

#include <QMouseEvent>

#include "app/Unit1.h"

TFAboutMe* FAboutMe = nullptr;

TFAboutMe::TFAboutMe() {
    setObjectName(QStringLiteral("FAboutMe"));
    setWindowTitle(QStringLiteral("О нас"));
    setBorderStyle(platform::BorderStyle::None);
    setClientSize(252, 197);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    setAlphaBlend(true);
    setAlphaBlendValue(220);

    Label1 = new QLabel(QStringLiteral("Version 1.0"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(112, 32, 80, 20);
}

void TFAboutMe::FormCreate() {
    setAlphaBlendValue(220);
    Label1->setText(QStringLiteral("Version ") + Form1->LVersion->text());
}

void TFAboutMe::FormClick() {
    close();
}

void TFAboutMe::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) FormClick();
}
