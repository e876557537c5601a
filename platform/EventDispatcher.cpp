/*
 * Decides, before the application exists, whether Qt may use GLib's event loop, by predicting
 * which platform theme Qt would load. Keys read from the theme plugins on disk are matched against
 * the names that the command line, the environment and the desktop session lead to. A GTK match
 * leaves the environment alone; otherwise QT_NO_GLIB is set, and a flag remembers this so that the
 * variable can be removed once the application is made.
 */
#include "platform/EventDispatcher.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibrary>
#include <QLibraryInfo>
#include <QPluginLoader>

namespace platform {

namespace {

bool chosenHere = false;

}  // namespace

QStringList platformThemeFolders() {
    QStringList pluginFolders;
    for (const QString& folder :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts))
        pluginFolders << folder;
    pluginFolders << QLibraryInfo::path(QLibraryInfo::PluginsPath);
    // Qt looks beside the program too; the application that would tell where is not made yet.
    pluginFolders
        << QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
    QStringList folders;
    // An unresolved program path is empty and would otherwise turn into "/platformthemes" at the
    // file system's root.
    for (const QString& folder : pluginFolders)
        if (!folder.isEmpty()) folders << folder + QStringLiteral("/platformthemes");
    folders.removeDuplicates();
    return folders;
}

QStringList platformThemeKeys(const QStringList& folders) {
    QStringList keys;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& name : dir.entryList(QDir::Files)) {
            const QString path = dir.filePath(name);
            // Goes by the file name alone; a library that is no Qt plugin passes, but has no
            // metadata and so adds no keys.
            if (!QLibrary::isLibrary(path)) continue;
            // Read from the file, as Qt finds its plugins: nothing of it is loaded.
            const QJsonObject meta = QPluginLoader(path).metaData();
            for (const QJsonValue key : meta.value(QStringLiteral("MetaData"))
                                            .toObject()
                                            .value(QStringLiteral("Keys"))
                                            .toArray())
                keys << key.toString().toLower();
        }
    }
    return keys;
}

QByteArray requestedPlatformTheme(int argc, char** argv) {
    // The bound leaves room for the name after the option: as the last argument it is ignored and
    // the environment decides.
    for (int i = 1; i + 1 < argc; ++i)
        if (QByteArray(argv[i]) == "-platformtheme" || QByteArray(argv[i]) == "--platformtheme")
            return argv[i + 1];
    return qgetenv("QT_QPA_PLATFORMTHEME");
}

QByteArray desktopSession() {
    const QByteArray current = qgetenv("XDG_CURRENT_DESKTOP");
    if (!current.isEmpty()) return current.toUpper();
    if (!qEnvironmentVariableIsEmpty("KDE_FULL_SESSION")) return "KDE";
    if (!qEnvironmentVariableIsEmpty("GNOME_DESKTOP_SESSION_ID")) return "GNOME";
    const QByteArray session = qgetenv("DESKTOP_SESSION");
    if (session == "gnome") return "GNOME";
    if (session == "xfce") return "XFCE";
    return "UNKNOWN";
}

QStringList platformThemeCandidates(const QByteArray& requested, const QByteArray& desktop) {
    QStringList names;
    if (!requested.isEmpty()) names << QString::fromLocal8Bit(requested).toLower();
    static const QList<QByteArray> gtkDesktops{"GNOME", "X-CINNAMON", "UNITY",
                                               "MATE",  "XFCE",       "LXDE"};
    // Entries keep their order: "UBUNTU:GNOME" gives ubuntu, gtk3, gnome and then generic. The
    // comparisons expect upper case, which desktopSession() supplies.
    for (const QByteArray& name : desktop.split(':')) {
        if (desktop == "KDE") {
            names << QStringLiteral("kde");
        } else if (gtkDesktops.contains(name)) {
            names << QStringLiteral("gtk3") << QStringLiteral("gnome");
        } else if (!name.isEmpty()) {
            QString own = QString::fromLatin1(name).toLower();
            if (own.startsWith(QLatin1String("x-"))) own = own.mid(2);
            names << own;
        }
    }
    names << QStringLiteral("generic");
    return names;
}

bool gtkThemeMayLoad(const QStringList& keys, const QStringList& candidates) {
    // Both conditions count: a "gtk3" plugin installed in a KDE session does not match, since the
    // candidates there are kde and generic.
    for (const QString& key : keys)
        if (key.contains(QLatin1String("gtk")) && candidates.contains(key, Qt::CaseInsensitive))
            return true;
    return false;
}

bool chooseEventDispatcher(int argc, char** argv) {
    // Even an empty value counts as set. The flag stays false, so the variable is not removed
    // later.
    if (qEnvironmentVariableIsSet("QT_NO_GLIB")) return false;  // the player's own choice
    if (gtkThemeMayLoad(
            platformThemeKeys(platformThemeFolders()),
            platformThemeCandidates(requestedPlatformTheme(argc, argv), desktopSession())))
        return false;
    qputenv("QT_NO_GLIB", "1");
    chosenHere = true;
    return true;
}

void keepEventDispatcherChoiceToItself() {
    // Only a value set by chooseEventDispatcher() is removed; a second call does nothing.
    if (chosenHere) qunsetenv("QT_NO_GLIB");
    chosenHere = false;
}

}  // namespace platform
