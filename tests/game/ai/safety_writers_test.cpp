// The safety field's writers: the order in which emitters and fear flags
// write, and an emitter written as it is at each update after a change.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "game/ai/ai_safety_emitter.h"
#include "game/diplomacy/diplomacy_flags.h"
#include "game/extenders/extenders_level.h"
#include "game/units/units_entity_classes.h"
#include "scene/entity/entity.h"
#include "tests/game/ai/safety_test_scene.h"

namespace {

using Game::Diplomacy;

// 2^24 + 1 rounds back to 2^24 in a float, so the one cell the three
// writers share tells the order: 2^24 when the flag's -1 comes before the
// second emitter's +1, else 2^24 - 1.
TEST(SafetyWritersTest, EmittersAndFearFlagsWriteInTheOrderTheyJoined)
{
    // The scene is the first local and so the last destroyed, after the fear flag declared further
    // down.
    SafetyScene scene;
    const auto north = SafetyScene::Kingdom("north");
    const Vec3 here(0, 0, 0);
    // Two emitters and a flag share one kingdom, point and radius, so the cell read below gets all
    // three writes. 2^24 is where a float's steps grow from 1 to 2, which is what makes a sum of
    // these three depend on its order.
    scene.Emitter(north, 0, 0, "{power 16777216}{radius 4}");
    xEntity::eEntity* second = scene.Emitter(north, 0, 0, "{power 1}{radius 4}");
    // Held in a named local because the flag must still stand at both later steps. It joins third,
    // so the sum runs 2^24, then + 1 rounding back to 2^24, then - 1, giving 16777215.
    const Game::Flags::FearFlag fear(north, here, 4.0f, 1.0f);
    scene.Step(40);
    EXPECT_EQ(SafetyScene::Field().GetValue(north, here), 16777215.0f);
    // Switched off and on again, the second emitter writes last.
    auto* emitter = Game::Extender<Game::SafetyEmitter>(second);
    // Leaving and joining again gives up the old place: the flag's - 1 now comes straight after
    // 2^24, and 16777215 + 1 is exactly 16777216.
    emitter->Deactivate();
    emitter->Activate();
    scene.Step(2000);
    EXPECT_EQ(SafetyScene::Field().GetValue(north, here), 16777216.0f);
    // Loaded inactive, then active: last again, behind the flag.
    SafetyScene::Load(*emitter, "{isactive 0}");
    // No step separates the two loads, so the emitter must lose and regain its place through the
    // loads themselves, not through an update that sees it inactive.
    SafetyScene::Load(*emitter, "{isactive 1}");
    scene.Step(2000);
    EXPECT_EQ(SafetyScene::Field().GetValue(north, here), 16777216.0f);
}

// Five emitters stand 30 apart with radius 2, so no two reach the same point and each value read
// belongs to one writer. A mix-up of places after a departure would show as a value at the wrong
// point.
TEST(SafetyWritersTest, WritersLeavingKeepTheOthersInTheirPlaces)
{
    SafetyScene scene;
    const auto north = SafetyScene::Kingdom("north");
    std::vector<Game::SafetyEmitter*> emitters;
    for (int i = 0; i < 5; ++i)
        emitters.push_back(Game::Extender<Game::SafetyEmitter>(
            scene.Emitter(north, -60.0f + 30.0f * float(i), 0, "{power 1}{radius 2}")));
    scene.Step(40);
    // Leaving in any order, then changing the last: it still writes alone.
    for (int i : {1, 3, 0})
        emitters[size_t(i)]->Deactivate();
    // Emitter 4 is the last to have joined and is changed after three before it have left. Its old
    // 1 must be taken back and 6 written in the same place, while emitter 2 keeps its 1.
    SafetyScene::Load(*emitters[4], "{power 6}");
    scene.Step(2000);
    const float expected[] = {0, 0, 1, 0, 6};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(SafetyScene::Field().GetValue(north, Vec3(-60.0f + 30.0f * float(i), 0, 0)), expected[i]) << i;
}

// Each case starts from a checked 3 for north and ends with both kingdoms' values at the origin,
// so a change must both take back the old write and make the new one.
TEST(SafetyWritersTest, AnEmitterWritesAsItIsAtEachUpdate)
{
    struct Case {
        const char* what;
        std::function<void(SafetyScene&, xEntity::eEntity*)> change;
        // The values expected at the origin after the change. The two kingdoms are enemies, so
        // what one gains the other loses, and the pair are opposites.
        float north, south;
    };
    // The unchanged case is the control: after many more updates the value is still 3, so repeated
    // writing must not add up.
    const Case cases[] = {
        {"unchanged", [](SafetyScene&, xEntity::eEntity*) {}, 3.0f, -3.0f},
        {"moved away",
         [](SafetyScene&, xEntity::eEntity* e) {
             // The origin lies about 85 away from the new place, far outside the radius of 10, so
             // both kingdoms must read 0 there.
             const Vec3 there(60, 60, 0);
             e->SetPlacement(&there, nullptr);
         },
         0.0f, 0.0f},
        {"of the other kingdom",
         [](SafetyScene&, xEntity::eEntity* e) {
             Game::Extender<Game::EntityNationality>(e)->SetKingdom(Game::KingdomDescriptor(eTag("south")));
         },
         -3.0f, 3.0f},
        {"loaded with another power and radius",
         [](SafetyScene&, xEntity::eEntity* e) {
             // Radius 1 still covers the origin, so the new power shows there in full: 5 in place
             // of 3, not 8 on top of it.
             SafetyScene::Load(*Game::Extender<Game::SafetyEmitter>(e), "{power 5}{radius 1}");
         },
         5.0f, -5.0f},
        {"switched off", [](SafetyScene&, xEntity::eEntity* e) { Game::Extender<Game::SafetyEmitter>(e)->Deactivate(); },
         0.0f, 0.0f},
        // The scene destroys it at the end of the quant.
        {"deleted",
         [](SafetyScene& scene, xEntity::eEntity* e) {
             // The entity may not be used once this case has run, which is why the loop below
             // reads the field by position and not through the entity.
             xEntity::Delete(e, xEntity::DM_QUIET);
             scene.Step(40);
         },
         0.0f, 0.0f},
        {"a hero that levels up",
         [](SafetyScene&, xEntity::eEntity* e) {
             // Both extenders have to exist before they are fetched below. The maximum is raised
             // to 10 before level 4 is set, so the level lies within it. The value then goes from
             // 3 to 7, a rise of 4.
             e->ExtenderCreate("level");
             e->ExtenderCreate("entityclasses");
             Game::Extender<Game::EntityClasses>(e)->Add(eTag("hero"));
             Game::Extender<Game::Level>(e)->SetMaxLevel(10);
             Game::Level::SetLevelOf(Game::Extender<Game::Level>(e), 4);
         },
         7.0f, -7.0f},
    };
    for (const Case& c : cases) {
        // A new scene for each case keeps one case's move, deletion or change of kingdom from
        // reaching the next.
        SafetyScene scene;
        const auto north = SafetyScene::Kingdom("north");
        const auto south = SafetyScene::Kingdom("south");
        SafetyScene::Relation(north, south, Diplomacy::enemy);
        const Vec3 here(0, 0, 0);
        xEntity::eEntity* entity = scene.Emitter(north, 0, 0, "{power 3}{radius 10}");
        scene.Step(40);
        // Without this check the cases that expect 0 would pass with an emitter that had never
        // written. A failure here ends the whole test, later cases included.
        ASSERT_EQ(SafetyScene::Field().GetValue(north, here), 3.0f) << c.what;
        c.change(scene, entity);
        scene.Step(2000);
        EXPECT_EQ(SafetyScene::Field().GetValue(north, here), c.north) << c.what;
        EXPECT_EQ(SafetyScene::Field().GetValue(south, here), c.south) << c.what;
    }
}

// Here the emitter is added to an entity that already exists and has its kingdom, instead of being
// made together with it.
TEST(SafetyWritersTest, AnEmitterGivenToAStandingEntityWrites)
{
    SafetyScene scene;
    const auto north = SafetyScene::Kingdom("north");
    xEntity::eEntity* entity = scene.Entity({"test_nationality"});
    Game::Extender<Game::EntityNationality>(entity)->SetKingdom(north);
    entity->ExtenderCreate("safety_emitter");
    // The entity was never given a placement, so the field is read at whatever position it has.
    SafetyScene::Load(*Game::Extender<Game::SafetyEmitter>(entity), "{power 2}{radius 10}");
    scene.Step(40);
    EXPECT_EQ(SafetyScene::Field().GetValue(north, entity->Position()), 2.0f);
}

}  // namespace
