#pragma once
// The flags an entity shows ("flagview"): up to eight entries of a kingdom
// and a flag kind, the newest first, each marked active while the
// kingdom's order carries a prize. The painter draws them as icons over
// the entity; the same square picks them with the mouse.
//
//     FlagView* view = Game::Flags::FlagView::Attach(entity, north, Game::Flags::kAttack);
//     view->SetFlagActive(north, Game::Flags::kAttack, false);
//     if (view->ContainsPoint(xSceneControl::ScreenToCamera(cursor))) ...
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "base/event.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "geometry/box.h"
#include "loombase/rect_allocator.h"
#include "scene/entity/entity_extender.h"

namespace Game::Flags {

class Flag;

// One flag of a view: the kingdom that set it (matched by its tag), its
// kind (0 attack, 1 protect, 2 fear, 3 explore, 4 none) and whether it
// is marked active.
struct FlagEntry {
    KingdomDescriptor kingdom;
    int32_t kind = 4;
    bool active = true;
};

// 7000542: an entry's active mark changed.
struct FlagActiveChanged : eEventData {
    FlagActiveChanged(bool active, xEntity::eEntity* host) : active(active), host(host) {}
    bool active;
    xEntity::eEntity* host;
};

class GAME_API FlagView : public xEntity::eExtender {
public:
    static constexpr size_t kMaxEntries = 8;
    static constexpr uint32_t EVENT_FLAG_ACTIVE = 7000542;
    // The kind that stands for any kind in the queries.
    static constexpr int32_t kAnyKind = 4;

    FlagView();
    // Lowers the flag counts this view raised.
    ~FlagView() override;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    uint32_t Options() const override { return 8; }
    const char* Name() const override { return "flagview"; }
    const char* FullName() const override { return "flagview"; }
    eResource* NewObject(unsigned long) const override { return new FlagView; }
    // Entries and offset of the template; the flag counts are this view's
    // own, raised by its own AddFlag only.
    void MakeInstance(const eResource* source, unsigned long key) override;
    // "type" and "size" (blocks, skipped) and "offset" (three numbers).
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // NC_Spawn registers the owner with the painter (unless dead);
    // NC_Destroy unregisters it.
    void OnNotify(xEntity::eNotify& notify) override;

    // The entity's own view, or null (also for a null entity).
    static FlagView* Get(const xEntity::eEntity* entity);
    // The entity's own view, else that of the first entity linked below it
    // that has one, else null.
    static FlagView* Find(const xEntity::eEntity* entity);
    // The entity's own view, made when it has none, with the flag added;
    // null for a null entity.
    static FlagView* Attach(xEntity::eEntity* entity, const KingdomDescriptor& kingdom, int32_t kind);

    // A full view drops its oldest entry first; an entry of the kingdom
    // and kind already held stays as it is, else the new (active) entry
    // goes first and raises the kingdom's flag count.
    void AddFlag(const KingdomDescriptor& kingdom, int32_t kind);
    // Every entry of the kingdom of that kind (any kind for 4).
    void RemoveFlag(const KingdomDescriptor& kingdom, int32_t kind);
    // The mark of the kingdom's entries of that kind; a change sends 7000542.
    void SetFlagActive(const KingdomDescriptor& kingdom, int32_t kind, bool active);
    bool HasFlag(const KingdomDescriptor& kingdom) const;
    // Any entry of the kind (of any kind for 4).
    bool HasKind(int32_t kind) const;
    bool Contains(const KingdomDescriptor& kingdom, int32_t kind) const;
    // The current player's entry, else the first, else a default entry.
    FlagEntry GetShownEntry() const;
    std::span<const FlagEntry> Entries() const { return {entries_.data(), count_}; }
    // The owner, or its uplink while it is linked.
    xEntity::eEntity* GetHostEntity() const;
    // The icons' height above their entity, in screen pixels at scale 1.
    float HeightOffset() const { return offset_[2]; }

    // The icon's square on the screen, corners truncated.
    eRect GetScreenRect() const;
    // The rectangle's corners in camera space, ordered per axis.
    xGeometry::eBox3 GetScreenBox() const;
    // False without entries; borders count.
    bool IntersectsBox(const xGeometry::eBox3& box) const;
    // False without entries; z within 0...1.
    bool ContainsPoint(const Vec3& point) const;

    // The flag entity of the kind ("flag_attack" ...) spawned at the point
    // with the kingdom's entry and nationality; its flag, or null.
    static Flag* SpawnFlag(const KingdomDescriptor& kingdom, const Vec3& position, int32_t kind);
    // Unless the target shows a view already, the flag entity of the kind
    // attached at its "head_fx_point" with the kingdom's entry; the
    // target's flag, or null.
    static Flag* AttachFlag(const KingdomDescriptor& kingdom, xEntity::eEntity* target, int32_t kind);
    // The preview of the kind ("flag_attack_multi" ...) with the kingdom's
    // entry: a local entity (its id from the local range, its spawn off the
    // synchronised generator) at the point, or hanging at the host's
    // "head_fx_point"; null when it cannot be made.
    static xEntity::eEntity* SpawnPreviewFlag(const KingdomDescriptor& kingdom, const Vec3& position, int32_t kind);
    static xEntity::eEntity* SpawnLinkedPreviewFlag(const KingdomDescriptor& kingdom, xEntity::eEntity* host,
                                                    int32_t kind);

    // The flags' picking display: the picks outline the rectangles.
    static bool showSelection;

private:
    void Drop(size_t index);

    // What the painter reads of every view each frame first, next to the
    // extender's own fields: the count, the offset and the newest entries.
    size_t count_ = 0;
    std::array<float, 3> offset_{};
    std::array<FlagEntry, kMaxEntries> entries_{};
    // Whether the entry raised its kingdom's flag count.
    std::array<bool, kMaxEntries> raised_{};
};

}  // namespace Game::Flags
