// The flags an entity shows: entries, flag counts and the painter's ids.
#include "game/diplomacy/diplomacy_flag_view.h"

#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_flag_view_painter.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/world/world_player_manager.h"
#include "io/sdl_iterator.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_notify_codes.h"

namespace Game::Flags {
namespace {

// Keeps the list of flags an entity shows, in step with the flag counts of the kingdoms that set
// them. AddFlag puts new entries in front and Drop takes entries out; both move entries_ and
// raised_ together, since a raised_ mark belongs to the entry at the same index. A count is
// lowered only for an entry whose mark says this view raised it, so copied entries leave the
// counts alone. Spawn and destroy notices tell the painter which entities to draw, and the queries
// read the first count_ entries.
Kingdom* SceneKingdom(const KingdomDescriptor& kingdom)
{
    Kingdoms* kingdoms = Kingdoms::SE_Find();
    return kingdoms && !kingdom.tag.empty() ? kingdoms->FindKingdom(kingdom) : nullptr;
}

// Kingdoms are compared by tag alone. Kind 4 in the query fits any entry, so RemoveFlag(north, 4)
// clears all of north's flags.
bool Matches(const FlagEntry& entry, const KingdomDescriptor& kingdom, int32_t kind)
{
    return entry.kingdom.tag == kingdom.tag && (kind == FlagView::kAnyKind || entry.kind == kind);
}

}  // namespace

bool FlagView::showSelection = false;

FlagView::FlagView() = default;

FlagView::~FlagView()
{
    // Dropping from the end needs no shifting, and each Drop lowers the count its entry raised.
    while (count_ > 0)
        Drop(count_ - 1);
}

int FlagView::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void FlagView::MakeInstance(const eResource* source, unsigned long key)
{
    eExtender::MakeInstance(source, key);
    const auto* prototype = static_cast<const FlagView*>(source);
    entries_ = prototype->entries_;
    count_ = prototype->count_;
    // Copied entries raised no count here: the copy lowers none of them.
    raised_.fill(false);
    offset_ = prototype->offset_;
}

void FlagView::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (item.IsKey("offset")) {
        for (float& value : offset_)
            item >> value;
    } else if (item.IsKey("type") || item.IsKey("size")) {
        SkipItem(item);
    } else {
        eExtender::LoadIt(item);
    }
}

// A view made before its owner spawns is registered by the spawn notice, one made afterwards by
// the owner notice, so either order gets it drawn.
void FlagView::OnNotify(xEntity::eNotify& notify)
{
    if (uint32_t(notify) == xEntity::NOTIFY_OWNER_SET) {
        // Made on an entity that spawned before: drawn from now on.
        if (Owner() && Owner()->Spawned() && !IsDead(Owner()))
            VhFlagViewPainter::Register(Owner()->Id());
    } else if (Notify<xEntity::NC_Spawn>()) {
        if (Owner() && !IsDead(Owner()))
            VhFlagViewPainter::Register(Owner()->Id());
    } else if (Notify<xEntity::NC_Destroy>()) {
        // Also for the dead: an id left behind would outlive its entity.
        if (Owner())
            VhFlagViewPainter::Unregister(Owner()->Id());
    }
}

FlagView* FlagView::Get(const xEntity::eEntity* entity) { return entity ? Extender<FlagView>(entity) : nullptr; }

FlagView* FlagView::Find(const xEntity::eEntity* entity)
{
    if (FlagView* own = Get(entity))
        return own;
    if (!entity)
        return nullptr;
    // Only entities linked directly below are searched, one level deep.
    for (const xEntity::eEntity* below : xEntity::Linker(entity)->Downlinks())
        if (FlagView* view = Get(below))
            return view;
    return nullptr;
}

FlagView* FlagView::Attach(xEntity::eEntity* entity, const KingdomDescriptor& kingdom, int32_t kind)
{
    if (!entity)
        return nullptr;
    FlagView* view = Get(entity);
    if (!view)
        view = dynamic_cast<FlagView*>(entity->ExtenderCreate("flagview"));
    if (view)
        view->AddFlag(kingdom, kind);
    return view;
}

// The index must be below count_. Dropping 0 of three entries moves 1 and 2 down to 0 and 1 and
// resets slot 2 to a default entry. The count is lowered first, while the entry still names its
// kingdom; a kingdom that is gone is passed over.
void FlagView::Drop(size_t index)
{
    if (raised_[index])
        if (Kingdom* owner = SceneKingdom(entries_[index].kingdom))
            --owner->flagCount;
    for (size_t i = index + 1; i < count_; ++i) {
        entries_[i - 1] = entries_[i];
        raised_[i - 1] = raised_[i];
    }
    --count_;
    entries_[count_] = FlagEntry();
    raised_[count_] = false;
}

void FlagView::AddFlag(const KingdomDescriptor& kingdom, int32_t kind)
{
    // Room is made before the shift below, which writes to index count_ and would run past the
    // arrays with eight entries held.
    if (count_ == kMaxEntries)
        Drop(count_ - 1);
    if (Contains(kingdom, kind))
        return;
    for (size_t i = count_; i > 0; --i) {
        entries_[i] = entries_[i - 1];
        raised_[i] = raised_[i - 1];
    }
    entries_[0] = FlagEntry{kingdom, kind, true};
    ++count_;
    Kingdom* owner = SceneKingdom(kingdom);
    // The mark stays false when no kingdom was found, so that Drop will not lower a count that was
    // never raised.
    raised_[0] = owner != nullptr;
    if (owner)
        ++owner->flagCount;
}

void FlagView::RemoveFlag(const KingdomDescriptor& kingdom, int32_t kind)
{
    // Walked from the end because Drop moves later entries down: a forward walk would skip the
    // entry that slides into the freed place.
    for (size_t i = count_; i > 0; --i)
        if (Matches(entries_[i - 1], kingdom, kind))
            Drop(i - 1);
}

void FlagView::SetFlagActive(const KingdomDescriptor& kingdom, int32_t kind, bool active)
{
    for (size_t i = 0; i < count_; ++i) {
        FlagEntry& entry = entries_[i];
        // The kind is compared exactly, so 4 does not stand for any kind here. An entry that
        // already has the mark is passed over and sends no event.
        if (entry.kingdom.tag != kingdom.tag || entry.kind != kind || entry.active == active)
            continue;
        entry.active = active;
        // The data lives on the stack for this one event, so a receiver must not keep its address.
        FlagActiveChanged data(active, GetHostEntity());
        eEvent(EVENT_FLAG_ACTIVE, &data).Send();
    }
}

bool FlagView::HasFlag(const KingdomDescriptor& kingdom) const { return Contains(kingdom, kAnyKind); }

bool FlagView::HasKind(int32_t kind) const
{
    for (const FlagEntry& entry : Entries())
        if (kind == kAnyKind || entry.kind == kind)
            return true;
    return false;
}

bool FlagView::Contains(const KingdomDescriptor& kingdom, int32_t kind) const
{
    for (const FlagEntry& entry : Entries())
        if (Matches(entry, kingdom, kind))
            return true;
    return false;
}

FlagEntry FlagView::GetShownEntry() const
{
    // With the newest entry first, a player with several flags here gets the latest one. The entry
    // is returned as a copy and does not follow later changes.
    const KingdomDescriptor& current = CurrentPlayerFatherland();
    if (!current.tag.empty())
        for (const FlagEntry& entry : Entries())
            if (entry.kingdom.tag == current.tag)
                return entry;
    return count_ > 0 ? entries_[0] : FlagEntry();
}

xEntity::eEntity* FlagView::GetHostEntity() const
{
    xEntity::eEntity* owner = Owner();
    xEntity::eEntity* uplink = owner ? xEntity::Uplink(owner) : nullptr;
    return uplink ? uplink : owner;
}

}  // namespace Game::Flags
