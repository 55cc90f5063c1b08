#pragma once
// A unit's perks: an ordered list of owned instances, its look-up by name,
// whether it must be stored, its stored form and its copy for a new unit.
//
//     Game::PerkList perks;
//     Game::PerkInstanceList::Store(writer, perks);     // {perkinstance "haste" {remove 4.5}}
//     Game::PerkInstanceList::Load(reader, loaded, module);   // the same instances, effects not applied
#include <memory>
#include <vector>

#include "game/game_api.h"
#include "game/magic/magic_perk_instance.h"
#include "loombase/tag.h"

namespace xIo::xSdl {
class eReader;
class eWriter;
}  // namespace xIo::xSdl

namespace Game {

using PerkList = std::vector<std::unique_ptr<PerkInstance>>;

struct GAME_API PerkInstanceList {
    // The first instance of the name, or null.
    static PerkInstance* FindByName(const PerkList& list, const eTag& name);
    // The counts or a name at some place differ, or an instance is not in
    // its default state: the list must be stored.
    static bool Differ(const PerkList& list, const PerkList& prototype);
    // One "perkinstance" block per named instance with the perk's name and
    // "mask", "remove", "reactivate" where they differ from the
    // description's.
    static void Store(xIo::xSdl::eWriter& writer, const PerkList& list);
    // Each block's instance found by name or made (the fallback perk for a
    // name not listed, also without the scene's perks storage), the keys
    // present over its current state, then appended when new. Other keys
    // are skipped.
    static void Load(xIo::xSdl::eReader& reader, PerkList& list, PerkInstanceCallback& callback);
    // For each source instance in order: a new one of its name with the
    // callback, in the source's default or current state, appended.
    static void CopyFrom(const PerkList& source, PerkInstanceCallback& callback, PerkList& target,
                         bool useDefaults);
};

}  // namespace Game
