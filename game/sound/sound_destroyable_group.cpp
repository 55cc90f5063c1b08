// The destroyable-building sound group.
#include "game/sound/sound_destroyable_group.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "game/sound/sound_kinds.h"
#include "scene/entity/entity.h"

namespace Game::Sound {
namespace {

// Keeps one descriptor per building event and decides which sounds give way when another starts.
// Reset ties entry i to kEvents[i], and Find uses that fixed order to reach an entry without a
// search. Play and Stop go through Find, so before Reset they find no entry to start or stop.
// Starting a sound also needs an attached entity, whose position it takes.
constexpr int kEvents[] = {kBuildingDestroied,     kBuildingIsBuilding, kBuildingBuildingIsSelected,
                           kBuildingReadyIsSelected, kBuildingPeopleAmbient, kBuilding25Live,
                           kBuilding50Live,        kBuilding75Live};

static_assert(std::size(kEvents) == DestroyableBGroup::kEntries);

// The index of each event's entry, -1 for none.
constexpr std::array<int8_t, 19> kIndexOf = [] {
    std::array<int8_t, 19> index{};
    // Zero is a valid entry index, so the unused events need -1. An event value of 19 or more in
    // kEvents would not compile, since the table is built at compile time.
    index.fill(-1);
    for (size_t i = 0; i < std::size(kEvents); ++i)
        index[size_t(kEvents[i])] = int8_t(i);
    return index;
}();

bool IsDamageState(int event)
{
    return event == kBuilding25Live || event == kBuilding50Live || event == kBuilding75Live;
}

}  // namespace

DestroyableBGroup::DestroyableBGroup(const uint8_t* silenced) : SoundGroup(kGroupDestroyableBuilding, silenced) {}

// Stopping here comes before the entries are destroyed, whose descriptors would otherwise let a
// playing sound run to its end.
DestroyableBGroup::~DestroyableBGroup() { StopAll(); }

void DestroyableBGroup::Reset(GlobalSoundDesc* global)
{
    // Must come before the assignments below: they drop the handles, and a sound still playing
    // could then no longer be stopped from here.
    StopAll();
    for (size_t i = 0; i < entries.size(); ++i) {
        entries[i].event = kEvents[i];
        entries[i].desc = SoundDesc(global);
    }
}

const DestroyableBGroup::Entry* DestroyableBGroup::Find(int event) const
{
    // The entries stand in the order of kEvents once reset.
    const int index = event >= 0 && size_t(event) < kIndexOf.size() ? kIndexOf[size_t(event)] : -1;
    // The comparison rejects entries not yet reset, whose event is still -1. After Reset,
    // kBuilding50Live gives index 6 and matches.
    return index >= 0 && entries[size_t(index)].event == event ? &entries[size_t(index)] : nullptr;
}

DestroyableBGroup::Entry* DestroyableBGroup::Find(int event)
{
    return const_cast<Entry*>(std::as_const(*this).Find(event));
}

DestroyableBGroup::Entry* DestroyableBGroup::Playing()
{
    const auto found = std::find_if(entries.begin(), entries.end(), [](const Entry& e) { return e.desc.IsPlaying(); });
    return found == entries.end() ? nullptr : &*found;
}

void DestroyableBGroup::StopAll()
{
    for (Entry& entry : entries)
        entry.desc.Stop();
}

void DestroyableBGroup::StopDamageStates()
{
    for (Entry& entry : entries)
        if (IsDamageState(entry.event))
            entry.desc.Stop();
}

void DestroyableBGroup::Play(int event, bool instant)
{
    Entry* entry = Find(event);
    if (Silenced() || !entity || !entry)
        return;
    if (event == kBuildingDestroied && !entry->desc.IsPlaying())
        StopAll();
    // Attached: the entity's own position.
    const Vec3& where = entity->Position();
    if (instant) {
        entry->desc.Play(true, where);
        return;
    }
    // Checked before the damage states are stopped; otherwise repeating the current state would
    // cut its own sound and restart it.
    if (entry->desc.IsPlaying())
        return;
    if (IsDamageState(event))
        StopDamageStates();
    entry->desc.Play(false, where);
}

void DestroyableBGroup::Stop(int event)
{
    if (Entry* entry = Find(event); entry && !Silenced())
        entry->desc.Stop();
    if (event == kBuildingIsBuilding || IsDamageState(event))
        StopDamageStates();
}

void DestroyableBGroup::UpdatePosition()
{
    if (Silenced() || !entity)
        return;
    for (Entry& entry : entries)
        entry.desc.UpdatePosition(Where());
}

void DestroyableBGroup::SetEntity(xEntity::eEntity* owner)
{
    const bool first = owner && !entity;
    entity = owner;
    if (!first || Silenced())
        return;
    if (const Entry* playing = Playing()) {
        const int event = playing->event;
        StopAll();
        Play(event, false);
    }
}

void DestroyableBGroup::CopyFrom(const SoundGroup& source)
{
    const auto* other = dynamic_cast<const DestroyableBGroup*>(&source);
    if (!other)
        return;
    // Index by index is enough because reset groups share one order. The events are not copied,
    // and the assignment leaves each handle at -1, so no copied descriptor owns a sound.
    for (size_t i = 0; i < entries.size(); ++i)
        entries[i].desc = other->entries[i].desc;
}

void DestroyableBGroup::Dump(string& out) const
{
    if (Silenced())
        return;
    out += "\n [" + GroupKindName(kind).str() + "] \n  ";
    for (const Entry& entry : entries) {
        entry.desc.Dump(out);
        out += "\n  ";
    }
}

}  // namespace Game::Sound
