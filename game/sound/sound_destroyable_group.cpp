// The destroyable-building sound group.
#include "game/sound/sound_destroyable_group.h"

#include <algorithm>

#include "game/sound/sound_kinds.h"

namespace Game::Sound {
namespace {

constexpr int kEvents[] = {kBuildingDestroied,     kBuildingIsBuilding, kBuildingBuildingIsSelected,
                           kBuildingReadyIsSelected, kBuildingPeopleAmbient, kBuilding25Live,
                           kBuilding50Live,        kBuilding75Live};

bool IsDamageState(int event)
{
    return event == kBuilding25Live || event == kBuilding50Live || event == kBuilding75Live;
}

}  // namespace

DestroyableBGroup::DestroyableBGroup(const uint8_t* silenced) : SoundGroup(kGroupDestroyableBuilding, silenced) {}

DestroyableBGroup::~DestroyableBGroup() { StopAll(); }

void DestroyableBGroup::Reset(GlobalSoundDesc* global)
{
    StopAll();
    entries.clear();
    entries.reserve(std::size(kEvents));
    for (int event : kEvents)
        entries.push_back(Entry{event, SoundDesc(global)});
}

const DestroyableBGroup::Entry* DestroyableBGroup::Find(int event) const
{
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.event == event; });
    return found == entries.end() ? nullptr : &*found;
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
    if (instant) {
        entry->desc.Play(true, Where());
        return;
    }
    if (entry->desc.IsPlaying())
        return;
    if (IsDamageState(event))
        StopDamageStates();
    entry->desc.Play(false, Where());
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
    for (size_t i = 0; i < entries.size() && i < other->entries.size(); ++i)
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
