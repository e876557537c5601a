#include "platform/Windows1251.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace platform {

namespace {

constexpr const char* kCodePage = "windows-1251";

}  // namespace

// Qt's converter of the code page comes from ICU. A decoder per thread, made once: making one
// costs several lines' reading, and a file is read a line at a time. Stateless, so a line never
// depends on the one before.
QString decodeWindows1251(QByteArrayView bytes) {
    thread_local QStringDecoder decoder(kCodePage, QStringDecoder::Flag::Stateless);
    return decoder(bytes);
}

// A fresh encoder each time: its error stays set once a text had a character the code page
// lacks, and resetState does not clear it. A write encodes a whole file at once.
std::optional<QByteArray> encodeWindows1251(QStringView text) {
    QStringEncoder encoder(kCodePage, QStringEncoder::Flag::Stateless);
    QByteArray bytes = encoder(text);
    if (encoder.hasError()) return std::nullopt;
    return bytes;
}

}  // namespace platform
