#pragma once

#include <QPlainTextEdit>

#include "platform/ui/Form.h"
#include "platform/ui/LazyInsides.h"
#include "platform/ui/Picture.h"

// The credits splash, shown once at the main window's first activation. What it shows is made
// as it is first shown or a part of it is asked for.
class TFLicensing : public platform::Form {
    Q_OBJECT
public:
    TFLicensing();
    void Image1Click();
    void dismiss() override { Image1Click(); }

    QPlainTextEdit* memoLic();
    platform::Picture* image1();

protected:
    void retranslated() override;
    // Esc and Enter close the splash as its close picture does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void makeInsides();

    platform::LazyInsides* insides_;
    QPlainTextEdit* MemoLic = nullptr;
    platform::Picture* Image1 = nullptr;
};

extern TFLicensing* FLicensing;
