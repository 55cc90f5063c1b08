// The flags an entity shows.
#include "game/diplomacy/diplomacy_flag_view.h"

#include <algorithm>

#include "game/extenders/extenders_extender.h"
#include "scene/entity/entity.h"

namespace Game::Flags {

bool FlagView::showSelection = false;

int FlagView::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

FlagView* FlagView::Find(const xEntity::eEntity* entity)
{
    return entity ? Extender<FlagView>(entity) : nullptr;
}

FlagView* FlagView::Attach(xEntity::eEntity* entity, const KingdomDescriptor& descriptor, int32_t kind)
{
    if (!entity)
        return nullptr;
    FlagView* view = Find(entity);
    if (!view)
        view = dynamic_cast<FlagView*>(entity->ExtenderCreate("flagview"));
    if (view)
        view->AddFlag(descriptor, kind);
    return view;
}

FlagView::Entry* FlagView::At(const KingdomDescriptor& descriptor)
{
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [&](const Entry& entry) { return entry.descriptor == descriptor; });
    return it == entries_.end() ? nullptr : &*it;
}

const FlagView::Entry* FlagView::Find(const KingdomDescriptor& descriptor) const
{
    return const_cast<FlagView*>(this)->At(descriptor);
}

bool FlagView::AddFlag(const KingdomDescriptor& descriptor, int32_t kind)
{
    if (Entry* entry = At(descriptor)) {
        entry->kind = kind;
        return true;
    }
    if (entries_.size() >= kMaxEntries)
        return false;
    Entry entry;
    entry.descriptor = descriptor;
    entry.kind = kind;
    entries_.push_back(entry);
    return true;
}

void FlagView::Clear(const KingdomDescriptor& descriptor)
{
    std::erase_if(entries_, [&](const Entry& entry) { return entry.descriptor == descriptor; });
}

void FlagView::SetMarker(const KingdomDescriptor& descriptor, int32_t kind, bool hasPrize)
{
    if (!At(descriptor) && !AddFlag(descriptor, kind))
        return;
    Entry* entry = At(descriptor);
    entry->marker = kind;
    entry->hasPrize = hasPrize;
}

}  // namespace Game::Flags
