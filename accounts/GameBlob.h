#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

#include "game/GameEvents.h"

namespace accounts {

// A game's events and aim path as the games' database keeps them: a compact binary blob that
// begins with its format version, so that later formats can still read the games of today.
// Everything but events.start goes in (the start is a column of the game's row). Targets and waves
// are 1..8, as the game gives them (any other is written as the nearest of them); points, times
// and reactions may be any qint32, and the path's samples may come in any order: all of it comes
// back as it went in. A game of three minutes with the aim path of a 1,000 Hz mouse takes some
// 25 KB (bench/blob_bench.cpp); the format is described in GameBlob.cpp.
inline constexpr quint8 kGameBlobVersion = 1;

QByteArray encodeGameBlob(const game::GameEvents& events);

// Reads a blob back; events.start stays null. Any bytes give either the game that
// encodeGameBlob(game) turns into exactly these bytes, or nothing: never a read past the end.
// Without its path, only the appearances, captures and misses are read and checked: nearly all
// of a blob's bytes, and of the time to read it, are the path's.
enum class BlobPath { Read, Skip };
std::optional<game::GameEvents> decodeGameBlob(QByteArrayView blob, BlobPath path = BlobPath::Read);

}  // namespace accounts
