#include "platform/CountText.h"

#include <QCoreApplication>
#include <QTranslator>

namespace platform {

namespace {

const QTranslator& russianForms() {
    // Never destroyed: texts are asked for until the program's very end.
    static const QTranslator* forms = [] {
        auto* t = new QTranslator;
        // Built into the program; without it the source's own form is shown.
        (void)t->load(QStringLiteral(":/i18n/zinkat_ru.qm"));
        return t;
    }();
    return *forms;
}

QString withCount(QString text, int n) {
    return text.replace(QLatin1String("%n"), QString::number(n));
}

}  // namespace

QString countText(const char* context, const char* source, int n) {
    const QString translated = QCoreApplication::translate(context, source, nullptr, n);
    // An installed translation (English) gives its own text; otherwise the source stands, and its
    // Russian forms decide.
    if (translated != withCount(QString::fromUtf8(source), n)) return translated;
    const QString russian = russianForms().translate(context, source, nullptr, n);
    return russian.isEmpty() ? translated : withCount(russian, n);
}

}  // namespace platform
