#include "app/ULic.h"

#include "app/Unit1.h"

TFLicensing* FLicensing = nullptr;

TFLicensing::TFLicensing() {
    setObjectName(QStringLiteral("FLicensing"));
    setBorderStyle(platform::BorderStyle::None);
    setClientSize(311, 121);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    MemoLic = new QPlainTextEdit(this);
    MemoLic->setObjectName(QStringLiteral("MemoLic"));
    MemoLic->setReadOnly(true);
    MemoLic->setGeometry(8, 8, 249, 113);

    Image1 = new platform::Picture(this, QStringLiteral("Image1"), QStringLiteral("ok_button.png"));
    Image1->setGeometry(264, 88, 44, 30);
    Image1->setOnClick([this] { Image1Click(); });
}

void TFLicensing::Image1Click() {
    Form1->setAlphaBlend(Form1->BendForm->isChecked());
    close();
}
