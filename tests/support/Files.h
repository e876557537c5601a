#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

// Whole-file helpers for tests that look at the bytes on disk.
inline QByteArray contentOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

inline void putFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Whether two paths are one file on the disk. A save puts a new file in place of the old one, so
// a hard link made beforehand (hardLink) tells whether the file was written, whatever its bytes.
inline bool sameFile(const QString& a, const QString& b) {
    struct stat one = {};
    struct stat two = {};
    return ::stat(QFile::encodeName(a).constData(), &one) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &two) == 0 && one.st_dev == two.st_dev &&
           one.st_ino == two.st_ino;
}

inline bool hardLink(const QString& file, const QString& link) {
    QFile::remove(link);
    return ::link(QFile::encodeName(file).constData(), QFile::encodeName(link).constData()) == 0;
}
