#pragma once

#include <QLockFile>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "platform/Errors.h"

// The folder that holds the histories ("log/"), the account list ("profile.ini") and, where a
// player put them there, the sounds ("sound/"). The program works inside it.
class DataFolder {
public:
    // The user's own data folder: ~/.local/share/Zinkat on Linux.
    static QString defaultPath();

    // Makes the folder where it is missing, takes it for this program, then makes "log/" and an
    // empty "profile.ini" where they are missing; nothing that is there already is moved,
    // renamed or overwritten. Throws DataFolderBusy while another running program holds the
    // folder (the lock of a program that was killed is taken over), and DataFolderError, naming
    // the folder, when it cannot be made or written.
    //
    // An existing folder is taken only when it is empty, holds nothing but Zinkat's own files
    // (isZinkatsOwn), or is a Zinkat folder: "profile.ini" a file and "log" a folder, whatever
    // else the player keeps beside them. Any other folder, and the root of a file system
    // (isFileSystemRoot tells) whatever it holds, throws DataFolderError before anything is made
    // in it: "/" or a home folder would be strewn with Zinkat's files.
    explicit DataFolder(const QString& path,
                        const std::function<bool(const QString&)>& isFileSystemRoot =
                            &DataFolder::isFileSystemRoot);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const QString& path() const { return path_; }

    static constexpr const char* kLockFileName = "zinkat.lock";

    // Whether folder is the root of a file system: "/", or a folder on another device than the
    // folder above it (a disk, a partition, a mount).
    static bool isFileSystemRoot(const QString& folder);
    // Whether a name in the data folder is one Zinkat makes there: "profile.ini", "log",
    // "sound", the lock, the games' database "games.sqlite" with its journals, and what a
    // killed write or a damaged file left beside them ("profile.ini.AbQxZt",
    // "games.sqlite.damaged-...").
    static bool isZinkatsOwn(const QString& name);

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

class DataFolderError : public platform::LibraryError {
public:
    DataFolderError(const QString& path, const QString& reason);
};

class DataFolderBusy : public platform::LibraryError {
public:
    explicit DataFolderBusy(const QString& path);
};

// The folders that may hold the program's "sound/" folder, most preferred first: the data
// folder, then the installed one, then the source tree's assets when run from a build.
QStringList soundBaseFolders(const QString& dataFolder);
