#pragma once
// The flags an entity shows ("flagview"): one entry for each kingdom that
// has a flag on it, at most eight, each with the flag's kind and the marker
// shown for it (the kind, and whether a prize goes with it).
//
//     FlagView* view = Game::Flags::FlagView::Attach(entity, north, Game::Flags::kAttack);
//     view->SetMarker(north, Game::Flags::kAttack, true);
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "game/stdlib/stdlib_int_rect.h"
#include "scene/entity/entity_extender.h"

namespace Game::Flags {

class GAME_API FlagView : public xEntity::eExtender {
public:
    static constexpr size_t kMaxEntries = 8;
    static constexpr int32_t kNoMarker = -1;
    // The two pairs of the views' layout.
    static constexpr float kFlagAnchor[2] = {0.5f, 0.5f};
    static constexpr float kMarkerAnchor[2] = {0.0f, 0.5f};

    struct Entry {
        KingdomDescriptor descriptor;
        int32_t kind = 0;
        int32_t marker = kNoMarker;
        bool hasPrize = false;
    };

    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "flagview"; }
    eResource* NewObject(unsigned long) const override { return new FlagView; }

    // The entity's view, or null (also for a null entity).
    static FlagView* Find(const xEntity::eEntity* entity);
    // The entity's view, made when it has none, with the flag added; null
    // for a null entity.
    static FlagView* Attach(xEntity::eEntity* entity, const KingdomDescriptor& descriptor, int32_t kind);

    // The descriptor's entry takes the kind; a new descriptor is appended
    // while fewer than eight are kept, else refused (false).
    bool AddFlag(const KingdomDescriptor& descriptor, int32_t kind);
    // Drops the descriptor's entry.
    void Clear(const KingdomDescriptor& descriptor);
    // The marker of the descriptor's entry (added when missing and there is
    // room).
    void SetMarker(const KingdomDescriptor& descriptor, int32_t kind, bool hasPrize);
    // The descriptor's entry, or null.
    const Entry* Find(const KingdomDescriptor& descriptor) const;
    const std::vector<Entry>& Entries() const { return entries_; }
    // The entity the view is drawn over.
    xEntity::eEntity* GetHostEntity() const { return Owner(); }

    // Where the view was last drawn, in screen pixels.
    StdLib::IntRect screenRect;
    // The flags' selection display: the picks outline the rectangles.
    static bool showSelection;

private:
    Entry* At(const KingdomDescriptor& descriptor);

    std::vector<Entry> entries_;
};

}  // namespace Game::Flags
