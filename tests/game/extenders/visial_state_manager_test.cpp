// The visual state manager: candidates of a change, single descriptions,
// the idle fall-back, animation entries on building pieces, and what the
// home tells it.
#include <gtest/gtest.h>

#include "../support/extender_scene.h"
#include "../support/work_clip.h"
#include "game/buildings/buildings_building_section.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_home.h"
#include "game/extenders/extenders_visial_state_manager.h"
#include "scene/entity/entity_linking.h"
#include "support/sdl_text.h"

namespace {

using Game::VisialStateManager;

// Manager() must be called before Piece(), since pieces are hung on the building that it creates.
// Requests become entries when the scene steps, so tests step once before they look at them.
class VisualStateTest : public testing::Test {
protected:
    // The descriptions are loaded before Spawn(), so the manager knows them when the building
    // appears. The bone named slot is where Piece() attaches.
    VisialStateManager* Manager(const char* block)
    {
        building = scene.Entity({"visialstatemanager", "test_building", "home"}, false);
        ExtenderScene::Bones(building, {"slot"});
        auto* states = Game::Extender<VisialStateManager>(building);
        xTest::eTextReader reader(block);
        states->Load(reader.reader);
        building->Spawn();
        return states;
    }

    // A shown piece of the raw id, linked to the building, playing clips.
    xEntity::eEntity* Piece(const char* raw, const char* clip)
    {
        // Created unspawned, so that the raw id, skeleton and clip are in place before the piece
        // is shown. The raw id is what a description's ref is matched with, and the clip is what
        // its name refers to.
        xEntity::eEntity* piece = scene.Entity({"test_building_piece"}, false);
        piece->RawId(xEntity::xRaw::eId(raw));
        piece->CreateSkeleton();
        piece->Skeleton()->CreateAnimationSystem();
        xTest::eTextReader in(std::string("{work_clip \"") + clip + "\"}");
        piece->Skeleton()->Animations()->Load(in.reader);
        piece->Spawn();
        xEntity::eLinking link(xEntity::UT_PLAIN, piece, building->Skeleton()->Find(eTag("slot")));
        return piece;
    }

    static bool Running(const xEntity::eEntity* piece, const char* clip)
    {
        // An unknown clip gives null and counts as not running. The cast relies on Piece() loading
        // nothing but work clips.
        auto* animator = static_cast<WorkClipAnimator*>(piece->Skeleton()->Animations()->Animator(eTag(clip)));
        return animator && animator->running;
    }

    ExtenderScene scene;
    xEntity::eEntity* building = nullptr;
};

// Both descriptions want the same effect on the same bone, and only the first is single.
TEST_F(VisualStateTest, ASingleDescriptionWantedTwiceGetsOneEntryAndWaitsForItsPiece)
{
    VisialStateManager* states =
        Manager("{desc {single} {enable IDLE NO_PEOPLE_INSIDE} {effect} {ref smoke_bone} {name smoke} {other 1 2}}"
                "{desc {enable \"Idle\" NO_PEOPLE_INSIDE} {effect} {ref smoke_bone} {name smoke}}");
    ASSERT_EQ(states->Descriptions().size(), 2u);
    scene.Step(40);
    // No piece has the bone: both wait.
    ASSERT_EQ(states->Entries().size(), 2u);
    EXPECT_EQ(states->Entries()[0].state, Game::VisualStateEntry::kWaiting);
    // This change makes the manager go through its descriptions again. The single one already has
    // an entry and gets no other, while the second is entered once more: 2 + 1 = 3.
    states->HeroEntering(0);
    scene.Step(40);
    EXPECT_EQ(states->Entries().size(), 3u);
    // Both spellings, IDLE and "Idle", matched the idle condition, as tags ignore case. The third
    // field is empty again after the step; the home test reads it before one.
    EXPECT_EQ(states->StateText(), "idle ; no_people_inside ;  ;");
}

TEST_F(VisualStateTest, ALoopedAnimationRestartsAtItsEndAndAnotherIsDropped)
{
    VisialStateManager* states = Manager("{desc {enable IDLE} {anim} {ref roof} {name spin} {looped}}"
                                         "{desc {enable IDLE} {anim} {ref mill} {name turn}}"
                                         "{desc {enable ENTERING_HERO} {anim} {ref mill} {name wave} {looped}}");
    // Animations are single and stop with their piece; heroes' entries
    // never loop.
    EXPECT_TRUE(states->Descriptions()[0].single && states->Descriptions()[0].detachOff);
    EXPECT_FALSE(states->Descriptions()[2].looped);
    // The two active descriptions each find their own piece. The wave on the mill stays out, since
    // no hero is entering, so two entries are expected and not three.
    xEntity::eEntity* roof = Piece("roof", "spin");
    xEntity::eEntity* mill = Piece("mill", "turn");
    scene.Step(40);
    ASSERT_EQ(states->Entries().size(), 2u);
    EXPECT_TRUE(Running(roof, "spin"));
    EXPECT_TRUE(Running(mill, "turn"));
    EXPECT_TRUE(states->IsManagedPiece(roof));
    EXPECT_FALSE(states->IsManagedPiece(building));

    // Stop() reports the end of the clip, and the manager starts a looped one again within that
    // call. No step lies between this line and the check.
    roof->Skeleton()->Animations()->Stop(eTag("spin"));
    EXPECT_TRUE(Running(roof, "spin"));
    EXPECT_EQ(states->Entries().size(), 2u);
    // The unlooped clip ends for good and its entry goes with it, which leaves the roof's as the
    // only one.
    mill->Skeleton()->Animations()->Stop(eTag("turn"));
    ASSERT_EQ(states->Entries().size(), 1u);
    EXPECT_EQ(states->Entries()[0].target.Get(), roof);
}

TEST_F(VisualStateTest, AHiddenPieceIsWaitedForUntilItIsShown)
{
    VisialStateManager* states = Manager("{desc {enable IDLE} {anim} {ref roof} {name spin} {looped}}");
    xEntity::eEntity* roof = Piece("roof", "spin");
    auto* piece = Game::Extender<Game::BuildingPiece>(roof);
    // Hidden before the first step, so the animation never gets the chance to start on a visible
    // piece.
    piece->Hide();
    scene.Step(40);
    // A second step shows that waiting neither drops the entry nor adds another for the same
    // description.
    scene.Step(40);
    ASSERT_EQ(states->Entries().size(), 1u);
    EXPECT_EQ(states->Entries()[0].state, Game::VisualStateEntry::kWaiting);
    EXPECT_FALSE(Running(roof, "spin"));
    piece->Show();
    scene.Step(40);
    EXPECT_EQ(states->Entries()[0].state, Game::VisualStateEntry::kRunning);
    EXPECT_TRUE(Running(roof, "spin"));
}

// The idle health is an inclusive limit: 40 starts the countdown and 30 does not.
TEST_F(VisualStateTest, ADamagedBuildingFallsBackToIdleOnlyFromTheIdleHealth)
{
    VisialStateManager* states = Manager("{desc {idlehealth 40} {idledelay 0.5}}");
    EXPECT_EQ(states->IdleHealth(), 40.0f);
    states->ReportBroking(30.0f);
    // Longer than the idle delay of 0.5 s, so a countdown started at health 30 would have ended by
    // now.
    scene.Step(600);
    EXPECT_EQ(states->Condition(), eTag("BROKING"));
    states->ReportBroking(40.0f);
    // The delay counts from the second report: 400 ms is too early, and the 200 ms that follow
    // bring it to 600 ms, past the limit.
    scene.Step(400);
    EXPECT_EQ(states->Condition(), eTag("BROKING"));
    scene.Step(200);
    EXPECT_EQ(states->Condition(), eTag("IDLE"));
}

TEST_F(VisualStateTest, TheHomeTellsItOfPeopleInside)
{
    VisialStateManager* states = Manager("{desc {enable PEOPLE_INSIDE} {effect} {ref b} {name smoke}}");
    xEntity::eEntity* unit = scene.Entity({"level"});
    Game::Extender<Game::Home>(building)->AddInhabitant(unit);
    // The home informs the manager directly, so the state is right before any step. The entry for
    // the smoke needs the next quant.
    EXPECT_EQ(states->StateText(), "idle ; people_inside ; entering_hero ;");
    scene.Step(40);
    EXPECT_EQ(states->Entries().size(), 1u);
    Game::Extender<Game::Home>(building)->RemoveInhabitant(unit);
    // Removing the only inhabitant turns the second field round at once, and the step after it
    // removes the smoke that depended on people being inside.
    EXPECT_EQ(states->StateText(), "idle ; no_people_inside ; exiting_hero ;");
    scene.Step(40);
    EXPECT_TRUE(states->Entries().empty());
}

}  // namespace

#include "base/global_module.h"
#include "io/repository.h"
#include "scene/entity/entity_linker.h"
#include "tests/support/repository_fixture.h"

namespace {

// Effects from a prototype of the repository.
class VisualEffectTest : public RepositoryTest {
protected:
    // The prototype has to be on disk and mounted before the scene exists, hence the scene pointer
    // that is filled last.
    VisualEffectTest()
    {
        GlobalDestroy("mod");
        Write("d/entity/fx/smoke.def", "{entity {constrain zero}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        scene = std::make_unique<ExtenderScene>();
    }

    // A building whose manager puts smoke on the chimney of its roof piece,
    // one quant on.
    VisialStateManager* SmokingRoof(xEntity::eEntity** building, xEntity::eEntity** roof)
    {
        *building = scene->Entity({"visialstatemanager", "test_building"}, false);
        ExtenderScene::Bones(*building, {"slot"});
        auto* states = Game::Extender<VisialStateManager>(*building);
        // Not looped, on which both tests depend: a detach is then the end of the entry and not a
        // reason to wait for the piece.
        xTest::eTextReader reader("{desc {enable IDLE} {effect} {ref chimney} {name smoke}}");
        states->Load(reader.reader);
        (*building)->Spawn();
        *roof = scene->Entity({"test_building_piece"});
        // The manager looks for the chimney on pieces below the building, so the bone must be
        // there and the piece linked before the step.
        ExtenderScene::Bones(*roof, {"chimney"});
        {
            // The inner block ends the linking object before the scene steps, so the quant sees a
            // finished link.
            xEntity::eLinking link(xEntity::UT_PLAIN, *roof, (*building)->Skeleton()->Find(eTag("slot")));
        }
        scene->Step(40);
        return states;
    }

    std::unique_ptr<ExtenderScene> scene;
};

TEST_F(VisualEffectTest, AnEffectStandsAtItsPieceInTheNeutralManagerAndGoesWithAnUnloopedPiece)
{
    xEntity::eEntity *building = nullptr, *roof = nullptr;
    VisialStateManager* states = SmokingRoof(&building, &roof);
    ASSERT_EQ(states->Entries().size(), 1u);
    // The entry owns the way to the effect and may go, so the test keeps a link of its own.
    const eSoftLink<xEntity::eEntity> effect(states->Entries()[0].effect.Get());
    ASSERT_NE(effect.Get(), nullptr);
    EXPECT_EQ(effect->Manager(), xScene::MT_NEUTRAL);
    // The effect is left out of a saved scene, and its entry is the only trace of it in the
    // manager.
    EXPECT_FALSE(effect->Flag(xEntity::xFlags::storeable));
    // The effect hangs on the piece and not on the building, so it moves with the roof and the
    // manager has to follow the piece's links.
    EXPECT_EQ(xEntity::Linker(effect.Get())->Uplink(), roof);
    EXPECT_EQ(int(xEntity::Linker(effect.Get())->UplinkType()), 5);

    // Detached, the piece takes the unlooped effect's entry with it.
    xEntity::Linker(roof)->Detach();
    // No step is needed: the manager hears of the detach while it happens and drops the entry at
    // once.
    EXPECT_TRUE(states->Entries().empty());
}

// The effect linked below a piece comes off the piece: the piece hands the
// detach to the building's manager, which drops the unlooped entry.
TEST_F(VisualEffectTest, AnEffectDetachedFromItsPieceReachesTheManager)
{
    xEntity::eEntity *building = nullptr, *roof = nullptr;
    VisialStateManager* states = SmokingRoof(&building, &roof);
    ASSERT_EQ(states->Entries().size(), 1u);
    xEntity::eEntity* effect = states->Entries()[0].effect.Get();
    ASSERT_NE(effect, nullptr);
    xEntity::Linker(effect)->Detach();
    EXPECT_TRUE(states->Entries().empty());
    // Only the effect came off. The roof keeps its link to the building, so the entry was not lost
    // through the piece leaving.
    EXPECT_EQ(xEntity::Linker(roof)->Uplink(), building);
}

}  // namespace

#include "rix/service.h"
#include "rix/value_pack.h"

namespace {

TEST_F(VisualStateTest, TheReportsAndTheStateAreReachedThroughReflection)
{
    VisialStateManager* states = Manager("{desc {idlehealth 50}}");
    states->ReportBroking(10.0f);
    xRix::eArgs count(1);
    // The cast fixes the packed type, because the called method unpacks an argument of exactly
    // that kind.
    xRix::Pack(int32_t(2), &count[0].value);
    ASSERT_TRUE(xRix::xService::Call(states, "entering_vis", nullptr, &count, &typeid(void)));
    xRix::eValue state;
    ASSERT_TRUE(xRix::xService::Call(states, "state", &state, static_cast<xRix::eArgs*>(nullptr), &typeid(string)));
    string text;
    xRix::Unpack(&text, state);
    // The count of 2 sets people_inside, and the health of 10, below the idle health of 50, sets
    // broking. Read before a step, the hero event is still in the third field.
    EXPECT_EQ(text, "broking ; people_inside ; entering_hero ;");
    // At the idle health the fall-back starts.
    xRix::eArgs health(1);
    // 60 is above the idle health of 50, so the countdown begins. The block gives no idledelay,
    // and the manager's own default has run out after the 1.1 s stepped below.
    xRix::Pack(60.0f, &health[0].value);
    ASSERT_TRUE(xRix::xService::Call(states, "health_vis", nullptr, &health, &typeid(void)));
    scene.Step(1100);
    EXPECT_EQ(states->Condition(), eTag("IDLE"));
}

}  // namespace

namespace {

TEST_F(VisualStateTest, DescriptionsReadTheirKeysAndTheLastKindWins)
{
    // The unknown key other has a nested block, which must be skipped as a whole or the keys after
    // it would be misread. The four backslashes in the source reach the reader as two and are read
    // as one.
    VisialStateManager* states = Manager(
        "{desc {effect} {anim} {ref \"Pieces\\\\Mill\\\\Roof\"} {name Spin} {other {nested {deeper 1}} 2}"
        " {delay 0.5} {rndadd 2} {enable A} {enable B C} {idledelay 3}}"
        "{desc {anim} {effect} {idlehealth 25} {disable IDLE}}"
        "{desc {enable EXITING_HERO} {looped} {texmode_whole}}");
    const auto& descs = states->Descriptions();
    ASSERT_EQ(descs.size(), 3u);
    EXPECT_EQ(descs[0].kind, Game::VisualStateDesc::kAnimation);
    EXPECT_EQ(descs[0].referenceName, "pieces/mill/roof");
    // The name is lower-cased and gets forward slashes, but the tag is made from the text with its
    // backslashes, so the two cannot be derived from each other by comparison.
    EXPECT_EQ(descs[0].reference, eTag("pieces\\mill\\roof"));
    EXPECT_EQ(descs[0].name, eTag("spin"));
    EXPECT_FLOAT_EQ(descs[0].delay, 0.5f);
    EXPECT_FLOAT_EQ(descs[0].randomDelay, 2.0f);
    // A later enable replaces the earlier one instead of adding to it: A is gone, B and C remain.
    EXPECT_EQ(descs[0].enable, (std::vector<eTag>{eTag("b"), eTag("c")}));
    // The completion step: an animation is single and kept on detach; a
    // hero's description single and not looped.
    EXPECT_TRUE(descs[0].single && descs[0].detachOff);
    // The same two keys in the opposite order give the other kind, and an effect does not get the
    // flags that completion adds to an animation.
    EXPECT_EQ(descs[1].kind, Game::VisualStateDesc::kEffect);
    EXPECT_FALSE(descs[1].single || descs[1].detachOff);
    EXPECT_TRUE(descs[2].single);
    EXPECT_FALSE(descs[2].looped);
    // Idle delay and idle health are kept once per manager, not per description: the 3 comes from
    // the first block and the 25 from the second.
    EXPECT_FLOAT_EQ(states->IdleDelay(), 3.0f);
    EXPECT_FLOAT_EQ(states->IdleHealth(), 25.0f);

    VisialStateManager copy;
    // The copy is an extender without an entity, so it takes over the descriptions and the idle
    // values without needing a building.
    copy.CopyDescription(*states);
    EXPECT_EQ(copy.Descriptions().size(), 3u);
    EXPECT_FLOAT_EQ(copy.IdleHealth(), 25.0f);
}

// An empty enable list matches nothing, and a disable list alone does not switch a description on
// either, not even while X is absent.
TEST_F(VisualStateTest, ADescriptionWithoutEnableIsNeverActive)
{
    VisialStateManager* states = Manager("{desc {texmode_whole} {name never}} {desc {texmode_whole} {disable X}}");
    // Each pass changes both the health and the hero event, so the manager has fresh cause to look
    // at its descriptions every time.
    for (const float health : {0.0f, 50.0f, 100.0f}) {
        states->ReportBroking(health);
        states->HeroEntering(1);
        scene.Step(40);
        EXPECT_TRUE(states->Entries().empty()) << health;
        EXPECT_TRUE(states->TextureState().empty());
    }
}

}  // namespace
