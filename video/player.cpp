/*
 * Builds the concrete ePlayerPC behind the ePlayer interface; the caller owns it.
 */
#include "video/player.h"

#include <new>

#include "video/internal/player_pc.h"

namespace xVideo {

ePlayer::~ePlayer() = default;

ePlayer* ePlayer::Create() { return new (std::nothrow) ePlayerPC; }

}  // namespace xVideo
