#include "platform/Errors.h"

#include <algorithm>

namespace platform {

qint32 strToInt(const QString& text) {
    // Leading blanks are allowed, trailing ones are not, as in the class library.
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ') ++i;
    const QString body = text.mid(i);
    bool ok = false;
    const qint32 value = body.toInt(&ok, 10);
    const bool plainDigits =
        !body.isEmpty() &&
        std::all_of(body.begin() + ((body[0] == u'-' || body[0] == u'+') ? 1 : 0), body.end(),
                    [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!ok || !plainDigits) throw ConvertError(text);
    return value;
}

}  // namespace platform
