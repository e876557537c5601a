/*
 * Accepts play requests and does nothing with them, so no sound starts here.
 */
#include "platform/SdlSoundPlayer.h"

namespace platform {

struct SdlSoundPlayer::Impl {};

SdlSoundPlayer::SdlSoundPlayer() : impl_(std::make_unique<Impl>()) {}

SdlSoundPlayer::~SdlSoundPlayer() = default;

void SdlSoundPlayer::play(const QString&, PlayMode) {}
}  // namespace platform
