#pragma once
// The main game window's pending flags: the preview flag entity shown for
// each flag the player is about to set, found by its entity id so that the
// flag painter draws it beside the scene's own flags.
//
//     Game::Ui::PreviewFlags previews;
//     Game::Ui::PreviewFlags::SetCurrent(&previews);
//     previews.Apply(record, Game::Ui::PreviewFlags::kAdd);      // the preview shows
//     previews.Apply(record, Game::Ui::PreviewFlags::kCommit);   // its entries go to the target
//     if (xEntity::eEntity* shown = Game::Ui::PreviewFlags::Find(id)) ...
#include <cstdint>
#include <vector>

#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "geometry/vec3.h"

namespace xEntity {
class eEntity;
}

namespace Game::Ui {

class GAME_API PreviewFlags {
public:
    // A pending flag: its place (the origin for order flags), the target's
    // id (0xFFFF for ground flags), its kind and kingdom.
    struct Record {
        Vec3 position{ZERO_VALUE};
        uint16_t entity = 0xFFFF;
        int32_t kind = 0;
        KingdomDescriptor kingdom;
    };
    enum Mode {
        // A ground preview at the place (fear, explore) or one hanging at
        // the target (attack, protect).
        kAdd,
        // The matching preview and its entries go.
        kRemove,
        // The matching preview's entries join the target's own view; the
        // preview goes.
        kCommit,
    };

    PreviewFlags();
    // Deletes the previews still held.
    ~PreviewFlags();
    PreviewFlags(const PreviewFlags&) = delete;
    PreviewFlags& operator=(const PreviewFlags&) = delete;

    void Apply(const Record& record, Mode mode);
    // The held preview of the current scene whose entity has the id, or
    // null.
    xEntity::eEntity* Preview(uint16_t id) const;
    size_t Size() const { return held_.size(); }

    // The current main game window's list, or null; returns the previous.
    static PreviewFlags* Current();
    static PreviewFlags* SetCurrent(PreviewFlags* list);
    // Preview of the current list; null without one.
    static xEntity::eEntity* Find(uint16_t id);

private:
    struct Held {
        Record record;
        xEntity::eEntity* preview;
    };
    // The held one of the record (same target, kind, kingdom and, for
    // ground flags, place), or end.
    std::vector<Held>::iterator Match(const Record& record);

    std::vector<Held> held_;
};

}  // namespace Game::Ui
