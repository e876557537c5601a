/*
 * Claims one folder for one running program and lists the places where its sounds may lie. The
 * constructor works in a strict order: it examines the path and whatever is already there before
 * it makes anything, then makes the folder, takes the lock, and only under the lock makes the
 * history folder and the account list. Each refusal leaves as an exception that names the folder.
 * The lock lives as long as the object, so the object must outlive the work done in the folder.
 */
#include "app/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

namespace {

// Said before any window is made, in the language the start chose.
QString text(const char* source) {
    // QT_TRANSLATE_NOOP at the callers only marks a string for the translation tools; the lookup
    // happens here, so the context in both places must stay the same.
    return QCoreApplication::translate("DataFolder", source);
}

}  // namespace

// The two-argument arg fills both places in one pass, so a "%2" inside the path is left as it is.
DataFolderError::DataFolderError(const QString& path, const QString& reason)
    : LibraryError(
          text(QT_TRANSLATE_NOOP("DataFolder", "Zinkat не может работать с папкой данных %1: %2"))
              .arg(QDir::toNativeSeparators(path), reason)) {}

DataFolderBusy::DataFolderBusy(const QString& path)
    : LibraryError(text(QT_TRANSLATE_NOOP("DataFolder",
                                          "Zinkat уже запущен с папкой данных %1.\n"
                                          "Перейдите в его окно или сначала закройте его."))
                       .arg(QDir::toNativeSeparators(path))) {}

QString DataFolder::defaultPath() {
    // AppDataLocation by the program's own name, whatever the running binary is called.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Zinkat");
}

bool DataFolder::isFileSystemRoot(const QString& folder) {
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(folder);
    struct stat self = {};
    struct stat parent = {};
    // stat follows symbolic links, so a link to a mounted disk is judged as that disk. A path that
    // cannot be examined counts as no root.
    if (::stat(name.constData(), &self) != 0 || ::stat((name + "/..").constData(), &parent) != 0)
        return false;
    // "/" is its own parent; a mount point lies on another device than its parent.
    return self.st_dev != parent.st_dev || self.st_ino == parent.st_ino;
#else
    return QDir(folder).isRoot();
#endif
}

bool DataFolder::isZinkatsOwn(const QString& name) {
    // The names "log" and "sound" must match whole; the three file names may go on after a dot or
    // a hyphen. So "games.sqlite-wal" matches, while "logs" and "profile.initial" do not.
    static const QRegularExpression own(
        QStringLiteral("^(log|sound|(profile\\.ini|games\\.sqlite|zinkat\\.lock)([.-].*)?)$"));
    return own.match(name).hasMatch();
}

namespace {

// Why an existing folder cannot be the data folder, or nothing when it can.
QString refusal(const QString& path, const std::function<bool(const QString&)>& isFileSystemRoot) {
    if (isFileSystemRoot(path))
        return text(QT_TRANSLATE_NOOP("DataFolder",
                                      "это корень файловой системы; выберите папку внутри него"));
    const QDir dir(path);
    // Both are asked for, as a lone "profile.ini" could belong to another program. A first start
    // that stopped before the account list was made leaves only the lock and "log", which pass the
    // name check below.
    if (QFileInfo(dir.filePath(QStringLiteral("profile.ini"))).isFile() &&
        QFileInfo(dir.filePath(QStringLiteral("log"))).isDir())
        return QString();  // a Zinkat folder, with whatever the player keeps beside
    // Hidden and system entries are listed too, or a folder holding nothing else would pass for an
    // empty one.
    const QStringList entries = dir.entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (!DataFolder::isZinkatsOwn(entry))
            return text(QT_TRANSLATE_NOOP("DataFolder",
                                          "в ней есть файлы не от Zinkat (например, «%1»); "
                                          "выберите пустую или новую папку либо папку Zinkat"))
                .arg(entry);
    }
    return QString();
}

}  // namespace

DataFolder::DataFolder(const QString& path,
                       const std::function<bool(const QString&)>& isFileSystemRoot)
    : path_(path) {
    if (path.isEmpty())
        throw DataFolderError(path, text(QT_TRANSLATE_NOOP("DataFolder", "папка не указана")));
    const QFileInfo info(path);
    if (info.exists() && !info.isDir())
        throw DataFolderError(path, text(QT_TRANSLATE_NOOP("DataFolder", "это не папка")));
    if (info.exists()) {
        if (const QString why = refusal(path, isFileSystemRoot); !why.isEmpty())
            throw DataFolderError(path, why);
    }
    QDir dir(path);
    // mkpath makes missing parent folders as well, and succeeds when the folder is already there.
    if (!dir.mkpath(QStringLiteral(".")))
        throw DataFolderError(path,
                              text(QT_TRANSLATE_NOOP("DataFolder", "папку не удаётся создать")));

    // Should a later step throw, this member is destroyed with the unfinished object and gives the
    // lock back.
    lock_ = std::make_unique<QLockFile>(dir.filePath(QString::fromLatin1(kLockFileName)));
    // Only a lock whose program is gone is stale; a game may run for hours.
    lock_->setStaleLockTime(0);
    // Zero means no waiting: a second start is told at once. Only LockFailedError means that
    // another holder has the folder; other errors are reported as a folder that cannot be written.
    if (!lock_->tryLock(0)) {
        if (lock_->error() == QLockFile::LockFailedError) throw DataFolderBusy(path);
        throw DataFolderError(path,
                              text(QT_TRANSLATE_NOOP("DataFolder", "в неё нельзя записывать")));
    }

    if (!dir.mkpath(QStringLiteral("log")))
        throw DataFolderError(
            path, text(QT_TRANSLATE_NOOP("DataFolder", "в ней не удаётся создать папку «log»")));
    const QString accounts = dir.filePath(QStringLiteral("profile.ini"));
    if (!QFileInfo::exists(accounts)) {
        QFile file(accounts);
        // NewOnly refuses a file that already exists, so a list that appears after the check above
        // is never emptied.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw DataFolderError(
                path,
                text(QT_TRANSLATE_NOOP("DataFolder", "в ней не удаётся создать список аккаунтов")));
    }
}

DataFolder::~DataFolder() = default;

// Each entry is the folder above "sound", not "sound" itself. The data folder is listed without a
// look inside, so a caller must expect that it holds no sounds.
QStringList soundBaseFolders(const QString& dataFolder) {
    QStringList folders{dataFolder};
    // Installed: <prefix>/bin/zinkat beside <prefix>/share/zinkat/sound.
    const QString installed =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../share/zinkat"));
    if (QFileInfo(installed + QStringLiteral("/sound")).isDir())
        folders.append(QDir::cleanPath(installed));
    for (const QString& shared : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation,
                                                           QStringLiteral("zinkat/sound"),
                                                           QStandardPaths::LocateDirectory)) {
        // Cleaned paths make the comparison below work: a program in /usr/bin gives
        // /usr/share/zinkat above, and /usr/share/zinkat/sound found here gives the same base,
        // which is not added twice.
        const QString base = QDir::cleanPath(shared + QStringLiteral("/.."));
        if (!folders.contains(base)) folders.append(base);
    }
#ifdef ZINKAT_SOURCE_ASSETS
    folders.append(QStringLiteral(ZINKAT_SOURCE_ASSETS));
#endif
    return folders;
}
