#pragma once
// The artefact definitions (at most 128), owned by the application: each a
// name and the perk the artefact puts on its owner. Constructed empty; Load
// fills it once at start-up from "/gameData/units/unit_artefacts.xml".
//
//     Game::ArtefactsDB* artefacts = Game::Application::Instance().GetArtefactsDB();
//     artefacts->Load();                             // a missing file leaves it empty, silently
//     const Game::ArtefactDefinition* ring = artefacts->Find(eTag("ring"));
#include <memory>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "loombase/tag.h"
#include "rix/value_info.h"

namespace DXML {
class Node;
}

namespace Game {

struct GAME_API ArtefactDefinition {
    eTag name;
    eTag perk;
};

class GAME_API ArtefactsDB {
public:
    static constexpr size_t kCapacity = 128;
    // The file read; changeable (tests and tools point it elsewhere).
    static const char* file;

    // Reads the root's first 128 children ("name", "perk"): a name met again
    // and a perk the perks table lacks are reported and skipped.
    void Load();
    // Reads the definitions of a document's root, as Load does.
    void Read(const DXML::Node& root);
    // The definition of the name, or null.
    const ArtefactDefinition* Find(const eTag& name) const;
    // The names' texts in table order.
    void CollectNames(std::vector<string>& names) const;
    // Deletes every definition.
    void Clear() { definitions_.clear(); }
    size_t Size() const { return definitions_.size(); }

private:
    std::vector<std::unique_ptr<ArtefactDefinition>> definitions_;
};

// Browse list of the application's artefact names, in table order; empty
// without a table.
GAME_API void GetAllArtefacts(xRix::eBrowseItems& list, const void* selector, xRix::eGetItemsReason reason);

}  // namespace Game
