#pragma once
// The items-attachment extender: item entities hung at bones of a unit, at
// most one per bone. This first slice keeps, per bone, the raw id of the
// item that hangs there, in the order the bones were first used.
//
//     if (Game::ItemsAttachment* items = Game::Extender<Game::ItemsAttachment>(unit))
//         items->Attach(xEntity::xRaw::eId("helmet"), eTag("head"), false);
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

    // Hangs an item of the raw id at the owner's bone, replacing the item
    // there unless it has the same raw id (or force is given). A bone the
    // owner does not have is reported ("Entity %1% has no %2%") and nothing
    // changes.
    void Attach(const xEntity::xRaw::eId& item, const eTag& bone, bool force);

    std::vector<Attached> attached;
};

}  // namespace Game
