// The pending flags' previews.
#include "game/gui/gui_preview_flags.h"

#include <algorithm>

#include "game/diplomacy/diplomacy_flag.h"
#include "game/diplomacy/diplomacy_flag_view.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_local_entities.h"

namespace Game::Ui {
namespace {

// Pairs each pending flag record with the preview entity spawned for it. Apply adds such a pair,
// or finds it again by its record and takes it out, on a commit after copying its entries to the
// target's own view. The scene may drop a preview earlier, so a stored pointer is checked against
// the scene before it is used. The current list is only borrowed, and its owner keeps it.
PreviewFlags* current = nullptr;

// Only an entity the current scene still holds is looked at.
bool Alive(const xEntity::eEntity* preview)
{
    xScene::eScene* scene = xScene::eScene::the;
    return preview && scene && scene->LocalEntities().Holds(preview);
}

void Drop(xEntity::eEntity* preview)
{
    if (Alive(preview))
        xEntity::Delete(preview, xEntity::DM_PLAIN);
}

}  // namespace

PreviewFlags::PreviewFlags() = default;

PreviewFlags::~PreviewFlags()
{
    for (const Held& held : held_)
        Drop(held.preview);
    // Keeps Find from reaching a destroyed list; another list that has become current meanwhile
    // stays.
    if (current == this)
        current = nullptr;
}

std::vector<PreviewFlags::Held>::iterator PreviewFlags::Match(const Record& record)
{
    return std::find_if(held_.begin(), held_.end(), [&](const Held& held) {
        const Record& r = held.record;
        // The place counts only for ground flags, which all carry 0xFFFF: two fear flags of one
        // kingdom at different spots stay separate, while an order flag on entity 12 matches at
        // whatever position.
        return r.entity == record.entity && r.kind == record.kind && r.kingdom.tag == record.kingdom.tag &&
               (record.entity != 0xFFFF || r.position == record.position);
    });
}

void PreviewFlags::Apply(const Record& record, Mode mode)
{
    xScene::eScene* scene = xScene::eScene::the;
    if (mode == kAdd) {
        xEntity::eEntity* preview = nullptr;
        if (record.kind == Flags::kFear || record.kind == Flags::kExplore) {
            preview = Flags::FlagView::SpawnPreviewFlag(record.kingdom, record.position, record.kind);
        } else if (scene) {
            xEntity::eEntity* target = scene->FindEntity(xEntity::eEntityId(record.entity));
            preview = Flags::FlagView::SpawnLinkedPreviewFlag(record.kingdom, target, record.kind);
        }
        // A spawn that gave nothing is not recorded, so a later remove or commit of that record
        // finds no match and does nothing.
        if (preview)
            held_.push_back(Held{record, preview});
        return;
    }
    const auto found = Match(record);
    if (found == held_.end())
        return;
    xEntity::eEntity* preview = found->preview;
    held_.erase(found);
    // A preview that has left the scene has no view to read, so its record goes without anything
    // being copied, even on a commit.
    Flags::FlagView* shown = Alive(preview) ? Flags::FlagView::Get(preview) : nullptr;
    if (mode == kCommit && shown && scene) {
        xEntity::eEntity* target = scene->FindEntity(xEntity::eEntityId(record.entity));
        if (Flags::FlagView* real = Flags::FlagView::Find(target))
            for (const Flags::FlagEntry& entry : shown->Entries())
                real->AddFlag(entry.kingdom, entry.kind);
    }
    // Comes after the commit loop, which still needs these entries.
    if (shown)
        shown->RemoveFlag(record.kingdom, Flags::FlagView::kAnyKind);
    Drop(preview);
}

xEntity::eEntity* PreviewFlags::Preview(uint16_t id) const
{
    // The liveness test must stay first, as reading the id of a deleted entity would use a
    // dangling pointer.
    for (const Held& held : held_)
        if (Alive(held.preview) && held.preview->Id().Get() == id)
            return held.preview;
    return nullptr;
}

PreviewFlags* PreviewFlags::Current() { return current; }

PreviewFlags* PreviewFlags::SetCurrent(PreviewFlags* list)
{
    PreviewFlags* previous = current;
    current = list;
    return previous;
}

xEntity::eEntity* PreviewFlags::Find(uint16_t id) { return current ? current->Preview(id) : nullptr; }

}  // namespace Game::Ui
