#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "platform/ui/Form.h"
#include "platform/ui/LazyInsides.h"

// The small window that makes an account in one step: a labelled name field, a button that makes
// the account (or picks it, when it is one already) and one that leaves it for later. It never
// blocks: the program goes on behind it.
class AccountDialog : public platform::Form {
    Q_OBJECT
public:
    enum class Purpose {
        FirstStart,  // no account yet: games are kept from now on
        KeepGame,    // the game just played goes into the account
    };
    // make: makes or picks the account named, and says why not (empty when done).
    using Make = std::function<QString(const QString& name)>;

    explicit AccountDialog(QWidget* parent);

    // Shows the window over `over`, for the purpose, the name field holding name and the names
    // of the accounts there are offered as it is typed.
    void offer(Purpose purpose, const QString& name, const QStringList& accounts, Make make,
               const platform::Form& over);
    Purpose purpose() const { return purpose_; }

    // Made as the window is first offered or shown.
    QLabel* LHeading = nullptr;
    QLabel* LName = nullptr;
    QLineEdit* EditName = nullptr;
    QLabel* LWhy = nullptr;  // why the name was refused
    QPushButton* BMake = nullptr;
    QPushButton* BLater = nullptr;

protected:
    void retranslated() override;

private:
    void makeInsides();
    void makeClick();
    void showTexts();

    Purpose purpose_ = Purpose::FirstStart;
    Make make_;
    platform::LazyInsides* insides_;
};

extern AccountDialog* FAccountDialog;
