#pragma once
// The steps that the mission commands' keywords share: finding a kingdom by
// its name, a kingdom's descriptor from a kingdom text, a mission zone by its
// name, an entity by its unique name, the items of a set text, and the
// console line a command writes.
//
//     if (Game::Kingdom* kingdom = Game::TriggerSystem::FindKingdom(name)) ...
//     for (const string& zone : Game::TriggerSystem::SplitSet("gate  moat ")) ...   // "gate", "moat"
//     Game::TriggerSystem::ConsoleLine("Kingdom <" + name + "> not found.");
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/game_api.h"
#include "loombase/tag.h"

namespace Game {
class Kingdom;
}
namespace xHelper {
class eRemapableId;
class eZone;
}
namespace xEntity {
class eEntity;
}
namespace xEntity::xRaw {
class eId;
}

namespace Game::TriggerSystem {

// Whether a kingdom text names no kingdom: empty, or blanks only (the one
// blank the kingdoms' browse list offers first means none).
GAME_API bool NoKingdom(const string& kingdom);
// The scene's kingdom of the name (any case); null without one or outside a
// scene. Blanks only are the empty name.
GAME_API Kingdom* FindKingdom(const string& name);
// A kingdom text as a keyword's argument: the text, for the lines that name
// it, and the tag the scene's kingdom of that name (any case) is found by,
// made once from it (the empty tag for blanks only), so that a keyword that
// keeps its literal arguments reads the name once.
struct GAME_API KingdomName {
    KingdomName() = default;
    explicit KingdomName(const string& name);
    string text;
    eTag tag;
};
// A descriptor carrying the lower-cased name as its tag; the empty tag for
// an empty name or blanks only.
GAME_API KingdomDescriptor DescriptorOf(const string& name);
// The kingdom of the text; for an empty text (or blanks only) every
// kingdom of the scene, in its order.
GAME_API std::vector<KingdomDescriptor> KingdomsOf(const string& kingdom);
// The mission zone of the name; null for an empty or unknown name or
// outside a scene.
GAME_API const xHelper::eZone* FindZone(const string& name);
// The same by the id made of the name.
GAME_API const xHelper::eZone* FindZoneOf(const xHelper::eRemapableId& id);
// Whether there is no zone or the entity stands inside it.
GAME_API bool InZone(const xHelper::eZone* zone, const xEntity::eEntity* entity);
// The entity registered under the unique name, found without selecting it
// (the camera stays); null without one or outside a scene.
GAME_API xEntity::eEntity* NamedEntity(const string& name);
// The prototype a text names, as a resource name: lower-cased, "\\" turned
// into "/".
GAME_API xEntity::xRaw::eId RawOf(const string& text);
// The units the units observer keeps for the kingdom whose prototype is
// the one named, in the observer's order.
GAME_API std::vector<xEntity::eEntity*> UnitsOf(const KingdomDescriptor& kingdom, const string& prototype);
// The scene's entities bearing the tag: each that is no unit and each
// living unit (one with a death extender that lives). Counted in place,
// without a list of its own.
GAME_API int32_t CountTagged(const eTag& tag);
// The items of a text between blanks (or any of the separators), in order;
// empty items dropped.
GAME_API std::vector<string> SplitSet(const string& text, const char* separators = " ");
// Whether the game is paused or its message box open; then the running
// script is suspended to run the keyword again with the same arguments.
GAME_API bool SuspendedWhilePaused();
// One console line in mode 3.
GAME_API void ConsoleLine(const string& text);
// For an empty argument that the keyword needs, the console line "Can not
// execute <keyword> script command. <argument> is empty!"; true when the
// line was written.
GAME_API bool EmptyArgument(const char* keyword, const char* argument, const string& value);

}  // namespace Game::TriggerSystem
