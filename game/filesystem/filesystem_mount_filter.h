#pragma once
// The mount filter of the editions: keeps out of the repository the data
// that the selected edition must not see. The base game leaves out the
// units and buildings of the expansions that its own packages carry; an
// expansion leaves out the maps of the expansions before it.
//
//     xIo::xRepository::RegisterMountFilter(new FileSystem::VhMountFilter());
//     // edition 0: "/entity/units/heroes/hero_ice_mage/..." of folder type 0 is not mounted
//
// The edition is read from the command-line record at every mount: it must
// not change once the mounting began.
#include <array>
#include <utility>
#include <vector>

#include "game/filesystem/internal/mount_prefixes.h"
#include "game/game_api.h"
#include "io/repository.h"

namespace FileSystem {

class GAME_API VhMountFilter : public xIo::xRepository::IMountFilter {
public:
    // The lists of the four editions.
    VhMountFilter();

    // False when the selected edition's list holds the folder type with a
    // prefix that begins the name, ignoring case; true for an edition
    // outside 0 to 3.
    bool Accept(const xIo::eName<xIo::eResourceNameTag>& name, xIo::xRepository::FolderType type) override;

private:
    // Per edition, the prefixes of each folder type its list names.
    using TypePrefixes = std::pair<xIo::xRepository::FolderType, internal::MountPrefixes>;
    std::array<std::vector<TypePrefixes>, 4> editions_;
};

} // namespace FileSystem
