// The building constructor's console commands.
#include "base/console.h"
#include "game/buildings/buildings_constructor.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "script/conversion.h"
#include "game/world/world_player_manager.h"

namespace Game {
namespace {

// A pattern put up on one machine only would part the players' games.
class SetPatternAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        // The result is set to 0 before anything else, so a refused call and one without a
        // constructor still leave a value; result may be null.
        if (result)
            xRix::Pack(int32_t(0), result);
        if (Multiplayer::RefusedInMultiplayer("vhBuildingConstructorSetBuildingPattern"))
            return nullptr;
        string raw;
        // Only the first argument is read. Without one, raw stays empty and SetPattern is still
        // called with the id made from it.
        if (begin != end)
            xScript::ArgGet(&raw, *begin, *this, "1");
        if (BuildingConstructor* constructor = BuildingConstructor::Get())
            constructor->SetPattern(xEntity::xRaw::eId(raw), TreasureKeeper(),
                                    CurrentPlayerFatherland());
        return nullptr;
    }
};

// Takes no arguments into account; when SE_Find gives null, the command only packs its 0.
class ReleasePatternAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue*, const xRix::eValue*, void*, void**) const override
    {
        if (result)
            xRix::Pack(int32_t(0), result);
        if (BuildingConstructor* constructor = BuildingConstructor::SE_Find())
            constructor->ReleasePattern();
        return nullptr;
    }
};

}  // namespace

// Each call makes a new atom and keeps no pointer to it, so it lives on with the caller. The atom
// classes are local to this file, which leaves these two functions as the way to create them.
xScript::eAtom* BuildingConstructor::MakeSetPatternCommand() { return new SetPatternAtom; }
xScript::eAtom* BuildingConstructor::MakeReleasePatternCommand() { return new ReleasePatternAtom; }

}  // namespace Game
