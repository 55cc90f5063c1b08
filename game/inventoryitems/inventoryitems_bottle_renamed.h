#pragma once
// 7000437: a bottle prototype got a new name; what referred to the old name
// may follow.
//
//     Game::BottleRenamed renamed{eTag("small_heal"), eTag("minor_heal")};
//     eEvent(Game::BottleRenamed::kId, &renamed).Send();
#include <cstdint>
#include <utility>

#include "base/event.h"
#include "loombase/tag.h"

namespace Game {

struct BottleRenamed : eEventData {
    static constexpr uint32_t kId = 7000437;
    BottleRenamed(eTag oldName, eTag newName) : oldName(std::move(oldName)), newName(std::move(newName)) {}
    eTag oldName;
    eTag newName;
};

}  // namespace Game
