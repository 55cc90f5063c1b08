#pragma once
// A record of the caravans' cargo table ("/set/caravans.set"): a distance
// bound and the gold a caravan spawned nearer than that carries. The file
// holds nothing but records, two integers each, bound first:
//
//     100 50
//     300 150
#include <cstdint>

#include "game/game_api.h"
#include "game/utility/utility_sdl_serialized.h"

namespace Game::AI {

class GAME_API DistInfo : public Utility::ISDLSerialized {
public:
    DistInfo() = default;
    DistInfo(int32_t distance, int32_t gold) : distance(distance), gold(gold) {}

    // The two integers; a token that is none is reported with the source
    // and its line, and false is answered with the record unchanged.
    bool Read(xIo::xSdl::eReader& reader);
    void Load(xIo::xSdl::eReader& reader) override { Read(reader); }
    void Store(xIo::xSdl::eWriter& writer) const override;

    int32_t distance = 0;
    int32_t gold = 0;
};

}  // namespace Game::AI
