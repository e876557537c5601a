#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdlib>

// A temporary data folder, the working directory of the fuzzing process. Every input starts from
// a fresh folder holding only an empty folder "log"; scripts/fuzz puts it on a memory file system
// where it can, since the program syncs every file it writes.
class FuzzDir {
public:
    static FuzzDir& instance() {
        static FuzzDir dir;
        return dir;
    }

    void reset() {
        QDir::setCurrent(root_.path());
        QDir(data_).removeRecursively();
        if (!QDir().mkpath(data_ + QStringLiteral("/log")) || !QDir::setCurrent(data_))
            std::abort();
    }

    // The folder that holds the data folder; nothing of the program may touch it.
    QString outside() const { return root_.path(); }

    static void write(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) std::abort();
    }
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    FuzzDir() : data_(root_.path() + QStringLiteral("/data")) {
        if (!root_.isValid()) std::abort();
    }
    QTemporaryDir root_;
    QString data_;
};
