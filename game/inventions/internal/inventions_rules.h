#pragma once
// What the laboratory and the kingdom-wide research share: whether a
// building may start an invention, and the news of a finished one.
#include "game/game_api.h"
#include "loombase/tag.h"

namespace Game {

class Building;
class Inventions;
class Inventor;
struct InventionInfo;
struct KingdomDescriptor;
class TreasureKeeper;

namespace InventionRules {

// Which level test closes the rule: the laboratory's allows one level
// above the building's at any time, the kingdom's only while the building
// is not being upgraded.
enum class Level { kLaboratory, kKingdom };

// Not finished nor under way for the building, known, affordable for the
// payer, every direct prerequisite finished for the building, and the
// level test, as the scene's research answers. False without a building or
// a scene.
GAME_LOCAL bool MayInvent(const Inventions* inventions, const eTag& name, const Building* building,
                          const TreasureKeeper& payer, Level level);
// Whether the research is of the invention.
GAME_LOCAL bool Researches(const Inventor& inventor, const eTag& name);
// 7000415 with the name, the building and the kingdom.
GAME_LOCAL void SendInvented(const eTag& name, Building* building, const KingdomDescriptor& kingdom);

}  // namespace InventionRules

}  // namespace Game
