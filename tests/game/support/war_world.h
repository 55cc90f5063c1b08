#pragma once
// A small map of two kingdoms at war, written at run time, for whole runs in
// which every unit decides alone: "north" and "south" each have a castle and
// a guild, the north's guild is guarded (its guard point hands the three
// guards of the north their circuits), each kingdom has three heroes, and
// four monsters of "wild" wait between them. Every unit walks on a foot
// mover, sees its enemies within 30 m, strikes them with a claw (10 points
// of its melee skill, once a second) and has its real behaviour, motivator,
// level and death; every building has four attack points, a level and an
// RPG module. The map is "War", its mission "Start";
// the local player plays the north.
//
//     class MyTest : public WarWorld {};
//     xTest::eSceneRunner run;
//     run.Load(xScene::eLocation("War:Start"));
//     Found();                                   // guilds, health, reach
//     RunFor(run, 120000);                       // two minutes, watched
//     EXPECT_TRUE(At(Of("Guard")[0]).circuit.size() > 3);
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/game/support/action_table.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/wars.h"
#include "tests/support/repository_fixture.h"

namespace xEntity {
class eEntity;
}
namespace xTest {
class eSceneRunner;
}

class WarWorld : public RepositoryTest {
protected:
    // What one entity of the map is and what became of it in the run.
    struct Member {
        std::string raw;
        std::string kingdom;
        bool building = false;
        float startHealth = 0.0f;
        float leastHealth = 0.0f;
        // The ids of the tasks its behaviour ran, its own choice or an
        // answer to an attacker.
        std::set<std::string> tasks;
        // The entities its attacks went for, at any depth of its tasks.
        std::set<uint16_t> targets;
        // The points of its guard circuit it set out for, in order, with
        // repeats.
        std::vector<int32_t> circuit;
        bool died = false;
        // Whether it ever stood off the map or at a point that is no number.
        bool strayed = false;
    };

    WarWorld();
    ~WarWorld() override;

    // The first load's setting out: every unit's guild, full health for
    // units and buildings, the buildings' attack points, the fighters'
    // reach and claw; what was watched before is forgotten.
    void Found();
    // What every entity does after a quant: its place, its task, its
    // health, its circuit, its death.
    void Watch();
    // Runs the scene's quants, each watched, until the game time has
    // reached the milliseconds.
    void RunFor(xTest::eSceneRunner& run, uint32_t milliseconds);

    // The files of the game saved into "/save/<folder>/", each after a line
    // "== <file>".
    std::string Saved(const xTest::eSceneRunner& runner, const char* folder) const;
    // Loads the saved game as the menu does; the save brings its kingdoms
    // back itself.
    static void Restore(const char* folder);

    static xEntity::eEntity* Entity(uint16_t id);
    // The ids of the map's entities of the kind, in map order.
    std::vector<uint16_t> Of(const char* raw) const;
    // The map's entities of the kind and kingdom, in map order, each given
    // the tag.
    std::vector<xEntity::eEntity*> Tag(const char* raw, const char* kingdom, const char* tag) const;
    const Member& At(uint16_t id) const { return members_.at(id); }
    const std::map<uint16_t, Member>& Members() const { return members_; }
    // How often the kingdoms, wars and nationalities were set out.
    int SetOuts() const { return dresser_.Runs(); }

    ActionTable actions;
    ReportRecorder reports;

private:
    // The kingdoms, the local player's (the north), their wars and each
    // entity's kingdom.
    void Dress() const;
    void Place(const char* raw, float x, float y, const char* kingdom);
    std::string Map();

    std::string map_;
    std::map<uint16_t, Member> members_;
    SettingOut dresser_{[this] { Dress(); }};
};
