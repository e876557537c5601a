#pragma once

#include <QPlainTextEdit>

#include "platform/ui/Form.h"
#include "platform/ui/Picture.h"

// The credits splash, shown once at the main window's first activation.
class TFLicensing : public platform::Form {
    Q_OBJECT
public:
    TFLicensing();
    void Image1Click();
    void dismiss() override { Image1Click(); }

    QPlainTextEdit* MemoLic;
    platform::Picture* Image1;

protected:
    void retranslated() override;
    // Esc and Enter close the splash as its close picture does.
    void keyPressEvent(QKeyEvent* event) override;
};

extern TFLicensing* FLicensing;
