#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/Form.h"
#include "platform/ui/Picture.h"

// The About window: modal, borderless, always translucent. A click anywhere closes it, except
// on the two edits (their text can be selected and copied) and on the maker's button.
class TFAboutMe : public platform::Form {
    Q_OBJECT
public:
    TFAboutMe();
    void FormCreate();
    void FormClick();
    void Image1Click();
    void Label1Click();
    void Panel1Click();  // both static texts

    platform::Picture* Image1;
    QLabel* Label1;
    QLabel* StaticText2;
    QLabel* StaticText1;
    QLineEdit* Edit1;
    QLineEdit* Edit2;
    QPushButton* BitBtn1;
    QAction* BrowseURL1;  // opens the maker's web site

    static constexpr const char* kMakerUrl = "https://zinkat.example.org/";

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

extern TFAboutMe* FAboutMe;
