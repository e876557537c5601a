#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "platform/ui/Form.h"
#include "platform/ui/LazyInsides.h"
#include "platform/ui/Picture.h"

// The About window: modal, borderless, always translucent. A click anywhere closes it, except
// on the two edits (their text can be selected and copied) and on the maker's button. What it
// shows is made as it is first shown or a part of it is asked for.
class TFAboutMe : public platform::Form {
    Q_OBJECT
public:
    TFAboutMe();
    void FormCreate();
    void FormClick();
    void Image1Click();
    void Label1Click();
    void Panel1Click();  // both static texts

    platform::Picture* image1();
    QLabel* label1();
    QPushButton* bitBtn1();
    QAction* BrowseURL1;  // opens the maker's web site

    static constexpr const char* kMakerUrl = "https://zinkat.example.org/";

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void makeInsides();
    void showVersion();

    platform::LazyInsides* insides_;
    std::optional<QString> version_;  // the main window's, as it was when FormCreate ran
    platform::Picture* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
};

extern TFAboutMe* FAboutMe;
