#pragma once
// The factories of console commands whose classes live with their
// subsystems; library.cpp registers every command of the library in order.
#include "scene/scene_api.h"

namespace xScript {
class eAtom;
}

namespace xEntity::xInternal {

// "g_link": the first selected entity into any free place of the second.
SCENE_LOCAL xScript::eAtom* MakeLinkCommand();
// "g_linkToStructure": the first selected entity into the second's structure.
SCENE_LOCAL xScript::eAtom* MakeLinkToStructureCommand();

}  // namespace xEntity::xInternal

namespace xPather::xInternal {

// "test_accuratecost": the load test of the land walk.
SCENE_LOCAL xScript::eAtom* MakeTestAccurateCost();
// "dbg_pnetDump": the dump files of a path network.
SCENE_LOCAL xScript::eAtom* MakePnetDump();

}  // namespace xPather::xInternal
