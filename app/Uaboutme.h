#pragma once

#include <QLabel>

#include "platform/Form.h"
#include "platform/Picture.h"

// The About window: modal, borderless, always translucent.
class TFAboutMe : public platform::Form {
    Q_OBJECT
public:
    TFAboutMe();
    void FormCreate();
    void FormClick();

    QLabel* Label1;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

extern TFAboutMe* FAboutMe;
