#include "platform/ui/BoxText.h"

#include <QApplication>

namespace platform {

namespace {
// Characters of a run without a blank before a line may break in it; a path may also break
// after each of its separators.
constexpr int kLongestRun = 32;
constexpr QChar kZeroWidthSpace(0x200B);
}  // namespace

QString boxTitle() {
    const QString name = QApplication::applicationDisplayName();
    return name.isEmpty() ? QStringLiteral("Zinkat") : name;
}

QString wrappableText(const QString& text) {
    QString out;
    out.reserve(text.size() + text.size() / kLongestRun + 8);
    int run = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        out.append(c);
        if (c.isSpace()) {
            run = 0;
            continue;
        }
        ++run;
        const bool pairGoesOn = c.isHighSurrogate() && i + 1 < text.size();
        const bool more = i + 1 < text.size() && !text[i + 1].isSpace();
        if (more && !pairGoesOn && (run >= kLongestRun || c == u'/' || c == u'\\')) {
            out.append(kZeroWidthSpace);
            run = 0;
        }
    }
    return out;
}

}  // namespace platform
