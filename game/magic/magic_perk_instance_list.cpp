// A unit's perk list: look-up, comparison, stored form and copy.
#include "game/magic/magic_perk_instance_list.h"

#include <cmath>

#include "game/extenders/extenders_extender.h"
#include "game/magic/magic_perk_access.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game {
namespace {

// Compares, saves, restores and copies lists of owned perk instances. Store writes a value only
// where it departs from the perk's description, and Load lays the keys it finds over the state an
// instance already has, so an omitted key leaves that value alone. Both halves must therefore
// agree on key names. Load and CopyFrom make instances through CreatePerkInstance with the
// caller's callback and append them, so list order is kept.
constexpr float kStoredTolerance = 1e-5f;

bool Differs(float value, float reference) { return std::fabs(value - reference) > kStoredTolerance; }

}  // namespace

PerkInstance* PerkInstanceList::FindByName(const PerkList& list, const eTag& name)
{
    for (const auto& instance : list)
        if (instance->Description().name == name)
            return instance.get();
    return nullptr;
}

// Order counts: "haste", "stun" against "stun", "haste" differs at place 0. The prototype supplies
// just its size and names; each state is compared with the instance's own default.
bool PerkInstanceList::Differ(const PerkList& list, const PerkList& prototype)
{
    if (list.size() != prototype.size())
        return true;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->Description().name != prototype[i]->Description().name)
            return true;
        if (!PerkInstanceState::Equals(list[i]->DefaultState(), list[i]->CurrentState()))
            return true;
    }
    return false;
}

void PerkInstanceList::Store(xIo::xSdl::eWriter& writer, const PerkList& list)
{
    for (const auto& instance : list) {
        const PerkDescription& description = instance->Description();
        if (description.name == eTag())
            continue;
        const PerkInstanceState state = instance->CurrentState();
        xIo::xSdl::eWriter::eBlock block(writer, "perkinstance");
        block << description.name.str();
        if (state.mask != description.mask)
            writer["mask"] << state.mask;
        // With a live time of 5 and 4.5 left, the difference of 0.5 exceeds the tolerance and
        // "remove" is written; an untouched 5 is left out.
        if (Differs(state.remove, description.liveTime))
            writer["remove"] << state.remove;
        if (Differs(state.reactivate, description.period))
            writer["reactivate"] << state.reactivate;
    }
}

void PerkInstanceList::Load(xIo::xSdl::eReader& reader, PerkList& list, PerkInstanceCallback& callback)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (!item.IsKey("perkinstance")) {
            SkipItem(item);
            continue;
        }
        string text;
        item >> text;
        const eTag name(text.c_str());
        std::unique_ptr<PerkInstance> made;
        PerkInstance* instance = FindByName(list, name);
        // An instance already in the list is updated in place, so a second block of the same name
        // changes the first one's instance.
        if (!instance) {
            made = CreatePerkInstance(name, callback);
            instance = made.get();
        }
        PerkInstanceState state = instance->CurrentState();
        for (auto key = reader.begin(); key != reader.end(); ++key) {
            if (key.IsKey("mask")) {
                key >> state.mask;
            } else if (key.IsKey("remove")) {
                key >> state.remove;
            } else if (key.IsKey("reactivate")) {
                key >> state.reactivate;
            } else {
                SkipItem(key);
            }
        }
        instance->ApplyState(state);
        // Moving the owner leaves the raw pointer valid. For an instance found in the list "made"
        // is null, and nothing is appended twice.
        if (made)
            list.push_back(std::move(made));
    }
}

// Source and target must be different lists, since appending to the list being walked would
// invalidate the loop's iterators. Target keeps what it already holds.
void PerkInstanceList::CopyFrom(const PerkList& source, PerkInstanceCallback& callback, PerkList& target,
                                bool useDefaults)
{
    for (const auto& instance : source) {
        const PerkInstanceState state = useDefaults ? instance->DefaultState() : instance->CurrentState();
        std::unique_ptr<PerkInstance> copy = CreatePerkInstance(state.name, callback);
        copy->ApplyState(state);
        target.push_back(std::move(copy));
    }
}

}  // namespace Game
