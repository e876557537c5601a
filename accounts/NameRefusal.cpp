/*
 * Tests a proposed account name against one rule after another and returns the translated message
 * for the first it breaks, or an empty string.
 */
#include "accounts/NameRefusal.h"

#include <QCoreApplication>

#include "accounts/HistoryFile.h"

namespace accounts {

// The order picks the message: an overlong name with a slash is told of the slash.
QString nameRefusal(const QString& name) {
    if (name.isEmpty()) return QCoreApplication::translate("Accounts", "Имя пустое");
    if (name.contains(u'/') || name.contains(u'\\'))
        return QCoreApplication::translate("Accounts", "Имя не может содержать / или \\");
    if (name == u"." || name == u"..")
        return QCoreApplication::translate("Accounts", "Имя не может быть «.» или «..»");
    if (!isSafeAccountName(name))
        return QCoreApplication::translate("Accounts",
                                           "Имя не может содержать управляющих символов");
    if (!fitsFileNameLimit(name))
        return QCoreApplication::translate("Accounts", "Имя слишком длинное");
    return {};
}

// Looks nothing up; the caller finds out whether the name is taken.
QString nameTakenRefusal() {
    return QCoreApplication::translate("Accounts", "Такой аккаунт уже есть");
}

}  // namespace accounts
