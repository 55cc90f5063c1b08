/*
 * Decides for each resource offered to the repository whether the selected edition may see it. The
 * exclusion lists are constant tables, one per edition, which the constructor sorts into prefix
 * sets grouped by folder type. Accept then picks the groups of the current edition and refuses a
 * name that begins with a prefix listed for its own folder type.
 */
#include "game/filesystem/filesystem_mount_filter.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "game/gamestates/gamestates_command_line.h"

namespace FileSystem {
namespace {

// One pair of an edition's list: entries of the folder type whose names
// begin with the prefix are not mounted.
struct MountExclusion {
    xIo::xRepository::FolderType folderType;
    const char* prefix;
};

// Ends a list.
constexpr MountExclusion kEnd{8, nullptr};

// Type 0 alone is listed, so the same names mounted with another folder type would pass.
constexpr MountExclusion kBaseGame[] = {
    {0, "/entity/buildings/castle_pp1"},
    {0, "/entity/buildings/guild_goblin_archer"},
    {0, "/entity/buildings/guild_goblin_spear"},
    {0, "/entity/buildings/guild_ice_mage"},
    {0, "/entity/buildings/logovo_goblin_shaman"},
    {0, "/entity/buildings/temple_arch_hero"},
    {0, "/entity/buildings/tower_goblin"},
    {0, "/entity/buildings/unique_portal_crypt_servant"},
    {0, "/entity/buildings/unique_portal_elemental"},
    {0, "/entity/units/citizens/goblin_caravan"},
    {0, "/entity/units/citizens/guard_veteran_rat"},
    {0, "/entity/units/citizens/hero_mage_caravan"},
    {0, "/entity/units/heroes/hero_death_knight"},
    {0, "/entity/units/heroes/hero_goblin_champion"},
    {0, "/entity/units/heroes/hero_goblin_shaman"},
    {0, "/entity/units/heroes/hero_goblin_spear"},
    {0, "/entity/units/heroes/hero_ice_mage"},
    {0, "/entity/units/monsters/beast_fogv_wolf"},
    {0, "/entity/units/monsters/fantasy_elemental_earth_child"},
    {0, "/entity/units/monsters/goblin_archer"},
    {0, "/entity/units/monsters/goblin_boss"},
    {0, "/entity/units/monsters/goblin_champion"},
    {0, "/entity/units/monsters/goblin_greater_champion"},
    {0, "/entity/units/monsters/goblin_greater_shaman"},
    {0, "/entity/units/monsters/goblin_greater_spear"},
    {0, "/entity/units/monsters/goblin_shaman"},
    {0, "/entity/units/monsters/goblin_spear"},
    kEnd,
};
// A list with nothing to exclude still needs its end mark, since the constructor stops only at a
// null prefix.
constexpr MountExclusion kExpansion1[] = {kEnd};
constexpr MountExclusion kExpansion2[] = {{1, "/map"}, kEnd};
constexpr MountExclusion kExpansion3[] = {{1, "/map"}, {2, "/map"}, kEnd};

// Indexed by edition number, so the order of the lists must follow the editions.
constexpr const MountExclusion* kLists[] = {kBaseGame, kExpansion1, kExpansion2, kExpansion3};

} // namespace

VhMountFilter::VhMountFilter()
{
    // A list added without widening editions_, or the reverse, fails to compile instead of reading
    // past the end of kLists.
    static_assert(std::size(kLists) == std::tuple_size_v<decltype(editions_)>);
    for (size_t edition = 0; edition < editions_.size(); ++edition) {
        std::vector<TypePrefixes>& groups = editions_[edition];
        for (const MountExclusion* pair = kLists[edition]; pair->prefix != nullptr; ++pair) {
            auto group = std::find_if(groups.begin(), groups.end(),
                                      [&](const TypePrefixes& g) { return g.first == pair->folderType; });
            // The insertion may move the vector's storage, so the iterator is taken anew from
            // insert before it is used below.
            if (group == groups.end())
                group = groups.insert(groups.end(), {pair->folderType, internal::MountPrefixes()});
            group->second.Add(pair->prefix);
        }
    }
}

bool VhMountFilter::Accept(const xIo::eName<xIo::eResourceNameTag>& name, xIo::xRepository::FolderType type)
{
    const int edition = g_commandLine.edition;
    if (edition < 0 || edition >= static_cast<int>(editions_.size()))
        return true;
    // Example for edition 3: "/map/a.xml" is refused for types 1 and 2, but accepted for type 3,
    // which has no group, and for type 0. The prefix is compared as plain text, so it covers
    // everything beneath a folder of that name.
    for (const TypePrefixes& group : editions_[static_cast<size_t>(edition)])
        if (group.first == type && group.second.Begins(name))
            return false;
    return true;
}

} // namespace FileSystem
