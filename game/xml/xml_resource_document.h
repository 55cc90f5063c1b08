#pragma once
// Opening a document of the game's data from the repository, as every data
// base's loader does: the read runs inside the game's outside-data guard,
// the reader's and the engine's faults become a report, and a document
// that does not open is reported with the loader's own text.
//
//     DXML::Document document;
//     constexpr xDebug::eWhere kPerks{"Magic/PerksDatabase", 0};
//     if (!DXML::LoadResourceDocument(document, "/gameData/units/perks.xml", kPerks))
//         return;   // reported: "Magic/PerksDatabase(0) : Cannot load "/gameData/units/perks.xml" document."
#include "base/debug.h"
#include "base/string.h"
#include "game/game_api.h"

namespace DXML {

class Document;

// "Cannot load \"<name>\" document.": the failure text loaders use when
// they give none of their own.
GAME_API string CannotLoadText(const char* name);

// Loads the resource into the document; true when it opened and read
// whole. Otherwise reports failure (CannotLoadText of the name when empty)
// at where, and the document keeps its old tree.
GAME_API bool LoadResourceDocument(Document& document, const char* name, const xDebug::eWhere& where,
                                   const string& failure = string());

}  // namespace DXML
