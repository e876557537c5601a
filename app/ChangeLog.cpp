#include "app/ChangeLog.h"

QString changeLogText() {
    return QString();
}
