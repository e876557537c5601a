#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

#include "game/GameEvents.h"

namespace accounts {

// A game's events and aim path as the games' database keeps them: a compact binary blob that
// begins with its format version, so that later formats can still read the games of today.
// Everything but events.start goes in (the start is a column of the game's row).
inline constexpr quint8 kGameBlobVersion = 1;

QByteArray encodeGameBlob(const game::GameEvents& events);

// Reads a blob back; events.start stays null. Any bytes give either the game that
// encodeGameBlob(game) turns into exactly these bytes, or nothing: never a read past the end.
std::optional<game::GameEvents> decodeGameBlob(QByteArrayView blob);

}  // namespace accounts
