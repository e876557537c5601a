#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTest>

#include "platform/EventDispatcher.h"
#include "support/TestRegistry.h"

namespace {

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        had_ = qEnvironmentVariableIsSet(name);
        old_ = qgetenv(name);
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~ScopedVariable() {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

}  // namespace

class EventDispatcherTest : public QObject {
    Q_OBJECT

private slots:
    // GLib's loop stays wherever the theme Qt would pick may be a GTK one.
    void whenGtkMayLoad_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QByteArray>("requested");
        QTest::addColumn<QByteArray>("desktop");
        QTest::addColumn<bool>("gtk");
        const QStringList none;
        const QStringList gtk{QStringLiteral("gtk3")};
        const QStringList portal{QStringLiteral("xdgdesktopportal"), QStringLiteral("flatpak"),
                                 QStringLiteral("snap")};
        QTest::newRow("no theme plugin, GNOME")
            << none << QByteArray() << QByteArray("GNOME") << false;
        QTest::newRow("GTK plugin, GNOME") << gtk << QByteArray() << QByteArray("GNOME") << true;
        QTest::newRow("GTK plugin, Ubuntu's GNOME")
            << gtk << QByteArray() << QByteArray("UBUNTU:GNOME") << true;
        QTest::newRow("GTK plugin, Cinnamon")
            << gtk << QByteArray() << QByteArray("X-CINNAMON") << true;
        QTest::newRow("GTK plugin, XFCE") << gtk << QByteArray() << QByteArray("XFCE") << true;
        QTest::newRow("GTK plugin, KDE") << gtk << QByteArray() << QByteArray("KDE") << false;
        QTest::newRow("GTK plugin, no desktop")
            << gtk << QByteArray() << QByteArray("UNKNOWN") << false;
        QTest::newRow("GTK plugin asked for on KDE")
            << gtk << QByteArray("gtk3") << QByteArray("KDE") << true;
        QTest::newRow("GTK plugin asked for, any case")
            << gtk << QByteArray("GTK3") << QByteArray("UNKNOWN") << true;
        QTest::newRow("asked for but missing")
            << portal << QByteArray("gtk3") << QByteArray("KDE") << false;
        // The portal's theme is made over the desktop's own: GTK's on GNOME.
        QTest::newRow("portal and GTK plugins, GNOME")
            << (portal + gtk) << QByteArray("xdgdesktopportal") << QByteArray("GNOME") << true;
        QTest::newRow("portal plugin, KDE")
            << (portal + gtk) << QByteArray("xdgdesktopportal") << QByteArray("KDE") << false;
    }
    void whenGtkMayLoad() {
        QFETCH(QStringList, keys);
        QFETCH(QByteArray, requested);
        QFETCH(QByteArray, desktop);
        QFETCH(bool, gtk);
        QCOMPARE(
            platform::gtkThemeMayLoad(keys, platform::platformThemeCandidates(requested, desktop)),
            gtk);
    }

    void theDesktopSessionAsQtNamesIt() {
        const ScopedVariable kde("KDE_FULL_SESSION", nullptr);
        const ScopedVariable gnomeId("GNOME_DESKTOP_SESSION_ID", nullptr);
        {
            const ScopedVariable current("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
            const ScopedVariable session("DESKTOP_SESSION", "xfce");
            QCOMPARE(platform::desktopSession(), QByteArray("UBUNTU:GNOME"));
        }
        const ScopedVariable current("XDG_CURRENT_DESKTOP", nullptr);
        {
            const ScopedVariable session("DESKTOP_SESSION", "gnome");
            QCOMPARE(platform::desktopSession(), QByteArray("GNOME"));
        }
        const ScopedVariable session("DESKTOP_SESSION", nullptr);
        QCOMPARE(platform::desktopSession(), QByteArray("UNKNOWN"));
    }

    // The keys come from the plugins' own metadata, whatever the files are called; a file that
    // is no plugin gives none, as Qt would load nothing from it.
    void theKeysOfThePluginsThere() {
        QTemporaryDir dir;
        const QString themes = dir.filePath(QStringLiteral("platformthemes"));
        QVERIFY(QDir().mkpath(themes));
        QCOMPARE(platform::platformThemeKeys({themes}), QStringList());

        QFile fake(themes + QStringLiteral("/libqgtk3.so"));
        QVERIFY(fake.open(QIODevice::WriteOnly));
        fake.write("not a plugin");
        fake.close();
        QCOMPARE(platform::platformThemeKeys({themes}), QStringList());

        // A real plugin of Qt's, put where a theme would be.
        const QString compose =
            QLibraryInfo::path(QLibraryInfo::PluginsPath) +
            QStringLiteral("/platforminputcontexts/libcomposeplatforminputcontextplugin.so");
        if (!QFile::exists(compose)) QSKIP("Qt's compose plugin is not installed");
        QVERIFY(QFile::copy(compose, themes + QStringLiteral("/libtheme.so")));
        const QStringList keys =
            platform::platformThemeKeys({dir.filePath(QStringLiteral("none")), themes});
        QVERIFY2(keys.contains(QStringLiteral("compose")), qPrintable(keys.join(u',')));
    }

    // Qt's installed plugin folder is among those looked at.
    void qtsOwnFolderIsLookedAt() {
        QVERIFY(platform::platformThemeFolders().contains(
            QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platformthemes")));
    }

    // A QT_NO_GLIB the player set is theirs, left as it is either way; on KDE no GTK theme is
    // picked, so Qt's dispatcher is chosen, and programs started later do not inherit it.
    void thePlayersOwnChoiceStays() {
        char program[] = "zinkat";
        char* argv[] = {program, nullptr};
        {
            const ScopedVariable own("QT_NO_GLIB", "");
            QVERIFY(!platform::chooseEventDispatcher(1, argv));
            QVERIFY(qEnvironmentVariableIsSet("QT_NO_GLIB"));
            QVERIFY(qEnvironmentVariableIsEmpty("QT_NO_GLIB"));
            platform::keepEventDispatcherChoiceToItself();
            QVERIFY(qEnvironmentVariableIsSet("QT_NO_GLIB"));
        }
        const ScopedVariable none("QT_NO_GLIB", nullptr);
        const ScopedVariable theme("QT_QPA_PLATFORMTHEME", nullptr);
        const ScopedVariable desktop("XDG_CURRENT_DESKTOP", "KDE");
        QVERIFY(platform::chooseEventDispatcher(1, argv));
        QCOMPARE(qgetenv("QT_NO_GLIB"), QByteArray("1"));
        platform::keepEventDispatcherChoiceToItself();
        QVERIFY(!qEnvironmentVariableIsSet("QT_NO_GLIB"));
    }

    // The command line's choice comes before the environment's, as Qt takes it.
    void theThemeAskedFor() {
        char program[] = "zinkat", option[] = "-platformtheme", name[] = "gtk3";
        char* plain[] = {program, nullptr};
        char* asked[] = {program, option, name, nullptr};
        const ScopedVariable theme("QT_QPA_PLATFORMTHEME", "qt6ct");
        QCOMPARE(platform::requestedPlatformTheme(1, plain), QByteArray("qt6ct"));
        QCOMPARE(platform::requestedPlatformTheme(3, asked), QByteArray("gtk3"));
        // an option without its name asks for nothing
        QCOMPARE(platform::requestedPlatformTheme(2, asked), QByteArray("qt6ct"));
    }
};

ZINKAT_TEST(EventDispatcherTest)
#include "EventDispatcherTest.moc"
