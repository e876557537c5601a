#include "app/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

DataFolderError::DataFolderError(const QString& path, const QString& reason)
    : LibraryError(QStringLiteral("Zinkat cannot use the data folder %1: %2")
                       .arg(QDir::toNativeSeparators(path), reason)) {}

DataFolderBusy::DataFolderBusy(const QString& path)
    : LibraryError(QStringLiteral("Zinkat is already running with the data folder %1.\n"
                                  "Use that window, or end it first.")
                       .arg(QDir::toNativeSeparators(path))) {}

QString DataFolder::defaultPath() {
    // AppDataLocation by the program's own name, whatever the running binary is called.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Zinkat");
}

DataFolder::DataFolder(const QString& path) : path_(path) {
    if (path.isEmpty()) throw DataFolderError(path, QStringLiteral("no folder was given"));
    const QFileInfo info(path);
    if (info.exists() && !info.isDir()) throw DataFolderError(path, QStringLiteral("not a folder"));
    QDir dir(path);
    if (!dir.mkpath(QStringLiteral(".")))
        throw DataFolderError(path, QStringLiteral("the folder cannot be made"));

    lock_ = std::make_unique<QLockFile>(dir.filePath(QString::fromLatin1(kLockFileName)));
    // Only a lock whose program is gone is stale; a game may run for hours.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        if (lock_->error() == QLockFile::LockFailedError) throw DataFolderBusy(path);
        throw DataFolderError(path, QStringLiteral("it cannot be written"));
    }

    if (!dir.mkpath(QStringLiteral("log")))
        throw DataFolderError(path, QStringLiteral("its folder \"log\" cannot be made"));
    const QString accounts = dir.filePath(QStringLiteral("profile.ini"));
    if (!QFileInfo::exists(accounts)) {
        QFile file(accounts);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw DataFolderError(path, QStringLiteral("its account list cannot be made"));
    }
}

DataFolder::~DataFolder() = default;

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
        const QString base = QDir::cleanPath(shared + QStringLiteral("/.."));
        if (!folders.contains(base)) folders.append(base);
    }
#ifdef ZINKAT_SOURCE_ASSETS
    folders.append(QStringLiteral(ZINKAT_SOURCE_ASSETS));
#endif
    return folders;
}
