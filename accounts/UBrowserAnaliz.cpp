/*
 * Sets the window's name, title and outer size, and keeps a reference to the clock, which must
 * outlive it.
 */
#include "accounts/UBrowserAnaliz.h"

// The constructor does not set this.
TFBrowserAnalize* FBrowserAnalize = nullptr;

TFBrowserAnalize::TFBrowserAnalize(platform::Clock& clock, const QString&) : clock_(clock) {
    setObjectName(QStringLiteral("FBrowserAnalize"));
    setWindowTitle(QStringLiteral("Browser of analyse"));
    setOuterSize(696, 480);
}

void TFBrowserAnalize::FormCreate(bool) {}

void TFBrowserAnalize::FormDestroy() {}

void TFBrowserAnalize::AppendGameRecord(const QStringList&, const std::array<qint32, 10>&) {}
