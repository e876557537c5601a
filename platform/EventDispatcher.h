#pragma once

#include <QByteArray>
#include <QStringList>

namespace platform {

// Qt's own event dispatcher wakes for less than GLib's at every tick of a game. GLib's loop is
// kept wherever a GTK platform theme may be loaded: its native dialogs run on that loop.

// The folders where Qt looks for platform-theme plugins (each plugin folder's "platformthemes").
QStringList platformThemeFolders();
// The keys of the theme plugins in those folders, as Qt reads them (lower case); a file Qt could
// not read as a plugin gives none.
QStringList platformThemeKeys(const QStringList& folders);
// The theme names Qt tries, in its order: the one asked for (QT_QPA_PLATFORMTHEME or
// -platformtheme), those of the desktop session, then the generic one.
QStringList platformThemeCandidates(const QByteArray& requested, const QByteArray& desktop);
// The theme asked for: -platformtheme NAME, else QT_QPA_PLATFORMTHEME.
QByteArray requestedPlatformTheme(int argc, char** argv);
// The desktop session as Qt names it (XDG_CURRENT_DESKTOP and its older fallbacks).
QByteArray desktopSession();
// Whether a GTK theme among those keys may be picked by one of those names.
bool gtkThemeMayLoad(const QStringList& keys, const QStringList& candidates);

// Before the application is made: chooses Qt's own dispatcher (QT_NO_GLIB) unless a GTK theme may
// be loaded; a QT_NO_GLIB already set is left as it is. Whether Qt's was chosen here.
bool chooseEventDispatcher(int argc, char** argv);
// Once the application is made: programs started from it do not inherit that choice.
void keepEventDispatcherChoiceToItself();

}  // namespace platform
