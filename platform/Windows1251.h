#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <optional>

namespace platform {

// The Cyrillic code page of Windows, through Qt's converter of that name (ICU). Bytes below 0x80
// are ASCII. 0x98 has no character in the code page; it reads as U+0098 and writes back as 0x98,
// so every file round-trips byte for byte.
QString decodeWindows1251(QByteArrayView bytes);

// Empty when text holds a character the code page cannot hold.
std::optional<QByteArray> encodeWindows1251(QStringView text);

}  // namespace platform
