#pragma once
// A map of 210 entities written at run time for the whole-game runs: two
// kingdoms at war ("north" and "south"), each with a castle, a market, a
// guild, a farm and a guard tower, 20 heroes (in parties of four), 30
// peasants, 10 tax collectors, 5 caravans and 15 guards, and 40 monsters of
// "wild" between them; every unit walks on a foot mover with its real
// behaviour, motivator and death. The map is "Mixed" with its mission
// "Start", whose load gives the local player's farm (the north's) the look
// of "farm_red" (the patch "red_farms"); saves go to "/save/half",
// "/save/again" and "/save/whole".
//
//     class MyTest : public MixedWorld {};
//     xTest::eSceneRunner run;
//     run.Load(xScene::eLocation("Mixed:Start"));
//     Found();
//     run.Run(600, [this](uint32_t quant) { Events(quant); });
#include <cstdint>
#include <map>
#include <string>

#include "tests/game/support/log_capture.h"
#include "tests/game/support/wars.h"
#include "tests/support/repository_fixture.h"

namespace xTest {
class eSceneRunner;
}
namespace xEntity {
class eEntity;
}

class MixedWorld : public RepositoryTest {
protected:
    // The entity ids of the map: buildings first, in this order, per kingdom.
    static constexpr uint16_t kNorthCastle = 1;
    static constexpr uint16_t kNorthFarm = 4;
    static constexpr uint16_t kSouthCastle = 86;
    static constexpr uint16_t kFirstHero = 6;
    static constexpr uint16_t kFallenHero = 7;
    static constexpr uint16_t kFallenPeasant = 26;
    static constexpr uint16_t kDyingHero = 91;
    static constexpr uint16_t kDyingGuard = 71;
    // The quants in which a hero of the north and a peasant die and the
    // south's castle falls; the game is saved after the halfway quant,
    // while a hero of the south and a guard of the north are dying.
    static constexpr uint32_t kHeroFalls = 100;
    static constexpr uint32_t kCastleFalls = 150;
    static constexpr uint32_t kHalfway = 300;

    MixedWorld();
    ~MixedWorld() override;

    // The first load's setting out: every unit gets its building, the
    // heroes of a kingdom go in parties of four.
    void Found() const;
    // What happens to the world in the quant: units die, the castle falls.
    void Events(uint32_t quant) const;
    // Loads the saved game of the folder in place of the scene, as the game
    // restores one, and goes on in game mode.
    static void Restore(const char* folder);
    // Saves the running game into the folder; the text of its three files.
    std::string Saved(const xTest::eSceneRunner& runner, const char* folder) const;
    static xEntity::eEntity* Entity(uint16_t id);

    ReportRecorder reports;

private:
    // The kingdoms, the local player's, their wars and each entity's
    // kingdom (kept in memory alone by their present slices).
    void Dress() const;
    void Place(const char* raw, float x, float y, const char* kingdom);
    std::string Map();

    std::string map_;
    std::map<uint16_t, const char*> kingdomOf_;
    std::map<uint16_t, const char*> rawOf_;
    SettingOut dresser_{[this] { Dress(); }};
};
