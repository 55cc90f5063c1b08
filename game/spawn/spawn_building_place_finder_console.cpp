// "vhTestBSPF": a debug request whose callback spawns the building found a
// place for.
#include "base/console.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/multiplayer/multiplayer_multiplayer.h"
#include "game/spawn/spawn_building_place_finder.h"
#include "rix/value_pack.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_spawn.h"
#include "scene/scene/scene_state.h"
#include "script/atom.h"
#include "script/conversion.h"
#include "game/world/world_player_manager.h"

namespace Game {
namespace {

// Spawns the kind at the place, for the current player's kingdom.
class DummyBSPFI : public BuildingSpawnPlaceFinderCallbackInterface {
public:
    // The finder calls this in a later quant than the command's, so nothing of that call is at
    // hand: the kind comes back as raw, and the kingdom is the player's at the time of the spawn.
    // A failed spawn, or one without the nationality extender, passes without a word.
    void OnPlaceFound(const xEntity::xRaw::eId& raw, const Vec3& position) override
    {
        xEntity::eEntity* building = xEntity::eSpawn(raw).Position(position).Manager(xScene::MT_GAME);
        const Kingdoms* kingdoms = Kingdoms::SE_Find();
        if (EntityNationality* nationality = building ? Extender<EntityNationality>(building) : nullptr;
            nationality && kingdoms)
            nationality->SetKingdom(CurrentPlayerFatherland());
    }
};

class TestAtom : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void*,
                      void**) const override
    {
        // Written before any check, so that each early return below leaves 0 in the result.
        if (result)
            xRix::Pack(int32_t(0), result);
        // Spawned on this machine alone, the building would part the games.
        if (Multiplayer::RefusedInMultiplayer("vhTestBSPF"))
            return nullptr;
        string raw;
        if (begin != end)
            xScript::ArgGet(&raw, *begin, *this, "1");
        BuildingObserver* observer = BuildingObserver::SE_Find();
        BuildingSpawnPlaceFinder* finder = BuildingSpawnPlaceFinder::Get();
        // The empty check guards front() below, whose building gives the search its centre.
        if (!observer || !finder || observer->Buildings().empty())
            return nullptr;
        // Static because the finder keeps the pointer after Eval returns; a local would cancel its
        // own request on leaving the scope. One object serves every call of the command, as it
        // holds no state of its own.
        static DummyBSPFI spawner;
        finder->RequestPlace(xEntity::xRaw::eId(raw), observer->Buildings().front()->Position(), 0.0f, &spawner,
                             CurrentPlayerFatherland(), true, 0.0f);
        return nullptr;
    }
};

}  // namespace

xScript::eAtom* BuildingSpawnPlaceFinder::MakeTestCommand() { return new TestAtom; }

}  // namespace Game
