#pragma once

#include <QString>
#include <exception>

namespace platform {

// The errors of the class library that the program shows in the standard error box.
class LibraryError : public std::exception {
public:
    explicit LibraryError(QString message)
        : message_(std::move(message)), utf8_(message_.toUtf8()) {}
    const QString& message() const { return message_; }
    const char* what() const noexcept override { return utf8_.constData(); }

private:
    QString message_;
    QByteArray utf8_;
};

class RegistryError : public LibraryError {
public:
    using LibraryError::LibraryError;
    static RegistryError getData(const QString& name) {
        return RegistryError(QStringLiteral("Failed to get data for '%1'").arg(name));
    }
    static RegistryError invalidType(const QString& name) {
        return RegistryError(QStringLiteral("Invalid data type for '%1'").arg(name));
    }
    static RegistryError setData(const QString& name) {
        return RegistryError(QStringLiteral("Failed to set data for '%1'").arg(name));
    }
};

class FileOpenError : public LibraryError {
public:
    explicit FileOpenError(const QString& file)
        : LibraryError(QStringLiteral("Cannot open file %1").arg(file)) {}
};

class FileCreateError : public LibraryError {
public:
    // reason: why, in the system's words, where it is known; the message stays the library's.
    explicit FileCreateError(const QString& file, const QString& reason = {})
        : LibraryError(QStringLiteral("Cannot create file %1").arg(file)), reason_(reason) {}
    const QString& reason() const { return reason_; }

private:
    QString reason_;
};

class ConvertError : public LibraryError {
public:
    explicit ConvertError(const QString& text)
        : LibraryError(QStringLiteral("'%1' is not a valid integer value").arg(text)) {}
};

class ListIndexError : public LibraryError {
public:
    explicit ListIndexError(int index)
        : LibraryError(QStringLiteral("List index out of bounds (%1)").arg(index)) {}
};

// Reads a decimal integer as the class library does: optional sign, digits, nothing else.
qint32 strToInt(const QString& text);

}  // namespace platform
