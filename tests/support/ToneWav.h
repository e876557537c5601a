#pragma once

#include <QByteArray>
#include <QtEndian>
#include <cmath>

// A 16-bit PCM mono WAV file holding a tone of the given length, for tests and benchmarks that
// need a sound that really plays.
inline QByteArray toneWav(int msecs) {
    const int rate = 22050;
    const int samples = rate * msecs / 1000;
    QByteArray data(samples * 2, '\0');
    for (int i = 0; i < samples; ++i)
        qToLittleEndian<qint16>(qint16(8000 * std::sin(i * 0.12)), data.data() + 2 * i);
    QByteArray wav;
    auto u32 = [&wav](quint32 v) { wav.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&wav](quint16 v) { wav.append(reinterpret_cast<const char*>(&v), 2); };
    wav.append("RIFF");
    u32(36 + quint32(data.size()));
    wav.append("WAVEfmt ");
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    wav.append("data");
    u32(quint32(data.size()));
    wav.append(data);
    return wav;
}
