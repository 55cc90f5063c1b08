#pragma once
// The items-attachment extender: item entities hung at bones of a unit.
// This first slice records what was asked to be attached, in order.
#include <vector>

#include "game/game_api.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_raw_id.h"

namespace Game {

class GAME_API ItemsAttachment : public xEntity::eExtender {
public:
    struct Attached {
        xEntity::xRaw::eId item;
        eTag bone;
    };

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "items_attachment"; }
    eResource* NewObject(unsigned long) const override { return new ItemsAttachment; }

    // Attaches an item of the raw id at the owner's bone.
    void Attach(const xEntity::xRaw::eId& item, const eTag& bone, bool force);

    std::vector<Attached> attached;
};

}  // namespace Game
