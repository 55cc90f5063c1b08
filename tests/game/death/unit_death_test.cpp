// A unit's death: the phases from the dying animation to the soul with the
// grave between, the editor's indifference to death frames, resurrection,
// removal, the stored form with a grave, and a building's death.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/event_recorder.h"
#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/log_capture.h"
#include "../support/work_clip.h"
#include "game/death/death_building_death.h"
#include "game/death/death_unit_death.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_mana.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_grave_manager.h"
#include "game/units/units_unit.h"
#include "io/repository.h"
#include "rix/call.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_opacity.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volume_ables.h"
#include "scene/entity/entity_volumes.h"
#include "support/repository_fixture.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"

namespace {

using Game::UnitDeath;

// The prototypes "g" (a grave), "lose_fx" and "ressurect" in a mounted
// folder, and a scene in game mode.
class UnitDeathTest : public RepositoryTest {
protected:
    // The members are built before this body runs, so the scene and the phase recorder already
    // exist here. The recorder therefore hears every phase change from a unit's first spawn on.
    UnitDeathTest()
    {
        GlobalDestroy("mod");
        Write("d/Entity/G.def", "{entity {constrain zero}}");
        Write("d/Entity/FX/Lose_FX.def", "{entity {constrain zero}}");
        Write("d/Entity/FX/Ressurect.def", "{entity {constrain zero}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        scene.scene.GameMode(true);
        // These tests follow the death alone: the grave manager would
        // delete every soul that is not a hero's (the graves' tests).
        Game::GraveManager::Get()->Destroy();
    }

    // A spawned unit with health and mana at half, the grave name given.
    UnitDeath* Unit(const char* grave = "g")
    {
        // The extenders go on before the spawn, and the health and mana values are set after it.
        // An empty grave name makes a unit that leaves no grave.
        OpenEntity* unit = OpenEntity::In(scene);
        for (const char* name : {"health", "mana", "ideath.unitdeath", "test_nationality"})
            unit->ExtenderCreate(name);
        // Every unit has a homeland, which its phase changes are told with.
        Game::Extender<Game::EntityNationality>(unit)->SetFatherLand(Game::KingdomDescriptor(eTag("north")));
        unit->CreateSkeleton();
        auto* head = new xBone::eBone;
        head->Name(eTag("head_fx_point"));
        head->LinkTo(unit->Skeleton());
        probe = new WorkProbe;
        unit->ExtenderAdd(probe);
        unit->Spawn();
        // Half-full values make the clamp visible later: a resurrection adds 80 to a health of 50
        // and 48 to a mana of 30, and both sums pass the maximum of 100 and 60.
        Game::Extender<Game::Health>(unit)->SetValue(Utility::ValueBounds<float>(50, 0, 100), true);
        Game::Extender<Game::Mana>(unit)->SetValue(Utility::ValueBounds<float>(30, 0, 60));
        // The lookup goes by the base type, and the cast is unchecked: it holds because
        // "ideath.unitdeath" was created above.
        auto* death = static_cast<UnitDeath*>(Game::Extender<Game::Death>(unit));
        death->GraveName(grave);
        // The spawn itself tells phase 1. It is dropped here so that a test's list starts with the
        // first change the test causes.
        phases.records.clear();
        return death;
    }
    // Hands over the phase numbers told since the last call and empties the list, so a call whose
    // result is ignored serves as a reset. The entity of each record is left out, so the phases of
    // two units in one test would run together.
    std::vector<int> Phases()
    {
        std::vector<int> values;
        for (const Game::eEntityNumber& record : phases.records)
            values.push_back(record.value);
        phases.records.clear();
        return values;
    }
    // Calls the action by its registered name, spelled with one "r" in "resurect". A refusal is
    // not a failed call: the call still returns true and the text tells the outcome, "ok" or
    // "resurrect failed".
    static std::string DoResurrect(UnitDeath* death)
    {
        xRix::eValue result;
        EXPECT_TRUE(xRix::xService::Call(death, "do resurect", &result, static_cast<xRix::eArgs*>(nullptr), &typeid(string)));
        string text;
        xRix::Unpack(&text, result);
        return text;
    }

    ExtenderScene scene;
    // Points at the probe of the unit made last by Unit(); a second call replaces it. It stays
    // null in tests that build their units another way.
    WorkProbe* probe = nullptr;
    EventRecorder<Game::eEntityNumber> phases{Game::EVENT_DEATH_PHASE};
};

TEST_F(UnitDeathTest, ADeadUnitFadesLeavesAGraveAndBecomesASoul)
{
    UnitDeath* death = Unit();
    xEntity::eEntity* unit = death->Owner();
    EventRecorder<Game::eEntityNumber> died(Game::EVENT_UNIT_DIED);
    EventRecorder<Game::eEntityNumber> soul(Game::EVENT_SOUL_PHASE);

    // The message works at once, without a scene step: the phase, the event and the request for
    // the "death" work are all there when Send returns.
    Game::NC_Die().Send(unit);
    EXPECT_TRUE(Game::IsDead(unit));
    EXPECT_FALSE(UnitDeath::IsActive(unit));
    EXPECT_EQ(death->Phase(), Game::DP_UnitDie);
    EXPECT_EQ(probe->requests, (std::vector<std::string>{"death"}));
    ASSERT_EQ(died.records.size(), 1u);
    EXPECT_EQ(died.records[0].entity, unit);

    // The corpse starts to fade when the animation reports its death frame, not when the unit
    // dies. "DEATH" counts with kind 2, "FINAL_DEATH" with kind 0.
    Game::NC_WorkState(eTag("DEATH"), 2).Send(unit);
    EXPECT_EQ(death->Phase(), Game::DP_UnitPutrefaction);
    // Steps are in milliseconds and this phase lasts one second by default, so 500 leaves the unit
    // half visible.
    scene.Step(500);
    EXPECT_EQ(death->Phase(), Game::DP_UnitPutrefaction);
    EXPECT_FLOAT_EQ(death->UnitVisibility(), 0.5f);
    scene.Step(500);  // one second after the frame
    EXPECT_EQ(death->Phase(), Game::DP_GraveResurrection);
    ASSERT_NE(death->Grave(), nullptr);
    EXPECT_EQ(xEntity::Name(death->Grave()), "g");
    // The grave is created fully transparent at the moment the corpse has reached zero, so neither
    // is seen at the change of phase.
    EXPECT_EQ(xEntity::xOpacity::Get(death->Grave()), 0.0f);
    EXPECT_EQ(xEntity::xOpacity::Get(unit), 0.0f);
    // The selection volume sits on the unit, not on the grave entity: the invisible unit is what a
    // click on the grave selects.
    const xEntity::eVolume* volume = xEntity::VolumeFind(unit, eTag("grave_sel_vol"));
    ASSERT_NE(volume, nullptr);
    EXPECT_TRUE(volume->Able(xEntity::VA_SELECT));
    // Each of these phases is entered when the one before has used up its second, so one step of
    // 1000 moves the death on by exactly one phase.
    for (const int phase : {Game::DP_GraveAlive, Game::DP_GravePutrefaction, Game::DP_Soul}) {
        scene.Step(1000);
        EXPECT_EQ(death->Phase(), phase);
    }
    // The numbers are not in the order of time: 0 dying, 2 corpse fading, 6 grave appearing, 4
    // grave standing, 5 grave fading, 7 soul.
    EXPECT_EQ(Phases(), (std::vector<int>{0, 2, 6, 4, 5, 7}));
    // Becoming a soul ends the grave but not the unit: the entity is still there, at x = 1000, and
    // the soul event has been told once.
    EXPECT_TRUE(UnitDeath::IsSoul(unit));
    EXPECT_EQ(death->Grave(), nullptr);
    EXPECT_EQ(unit->Position(), Vec3(1000, 0, 0));
    EXPECT_EQ(soul.records.size(), 1u);
}

TEST_F(UnitDeathTest, WithoutAGraveTheCorpseBecomesASoul)
{
    UnitDeath* death = Unit("");
    // Health running out starts the same death as the die message does.
    Game::NC_HealthZero(nullptr, 0).Send(death->Owner());
    Game::NC_WorkState(eTag("FINAL_DEATH"), 0).Send(death->Owner());
    scene.Step(1000);
    // With no grave name the three grave phases 6, 4 and 5 are skipped, and the corpse's own
    // second leads straight to the soul.
    EXPECT_EQ(Phases(), (std::vector<int>{0, 2, 7}));
}

TEST_F(UnitDeathTest, TheEditorIgnoresDeathFrames)
{
    scene.scene.GameMode(false);
    UnitDeath* death = Unit();
    // Dying itself works outside game mode; what is ignored there are the frames that would carry
    // the death on.
    Game::NC_Die().Send(death->Owner());
    // Both pairs are ones that count in game mode, so the unchanged phase is due to the mode
    // alone.
    for (const auto& [name, kind] : std::vector<std::pair<const char*, int>>{{"DEATH", 2}, {"FINAL_DEATH", 0}})
        Game::NC_WorkState(eTag(name), kind).Send(death->Owner());
    EXPECT_EQ(death->Phase(), Game::DP_UnitDie);
    scene.scene.GameMode(true);
    // In game mode the same two names with their kinds swapped do nothing either: the name and the
    // kind must fit together.
    for (const auto& [name, kind] : std::vector<std::pair<const char*, int>>{{"DEATH", 0}, {"FINAL_DEATH", 2}})
        Game::NC_WorkState(eTag(name), kind).Send(death->Owner());
    EXPECT_EQ(death->Phase(), Game::DP_UnitDie);
}

TEST_F(UnitDeathTest, AStandingGraveCanBeResurrectedWithManaAndHealthAdded)
{
    UnitDeath* death = Unit();
    xEntity::eEntity* unit = death->Owner();
    Game::NC_Die().Send(unit);
    Game::NC_WorkState(eTag("DEATH"), 2).Send(unit);
    EXPECT_EQ(DoResurrect(death), "resurrect failed");  // phase 2
    // The first second ends the corpse's fading, the second one the grave's appearing. Only then
    // does the grave stand and accept a resurrection.
    scene.Step(1000);
    scene.Step(1000);
    ASSERT_EQ(death->Phase(), Game::DP_GraveAlive);
    EventRecorder<Game::eEntityNumber> resurrections(Game::EVENT_RESURRECTION);
    EventRecorder<Game::eEntityNumber> alive(Game::EVENT_ALIVE_AGAIN);
    // Drops the phases of the death, 0, 2, 6 and 4, so that the check at the end sees the
    // resurrection's alone.
    Phases();
    EXPECT_EQ(DoResurrect(death), "ok");
    EXPECT_EQ(death->Phase(), Game::DP_UnitResurrection);
    EXPECT_EQ(Game::Extender<Game::Health>(unit)->Current(), 100.0f);  // 50 + 80, clamped
    EXPECT_EQ(Game::Extender<Game::Mana>(unit)->Current(), 60.0f);     // 30 + 48, clamped
    EXPECT_EQ(resurrections.records.size(), 1u);
    EXPECT_EQ(probe->requests.back(), "idle");
    EXPECT_TRUE(unit->Visible());
    // Visibility runs the other way now, from 0 up to 1 within the second.
    scene.Step(500);
    EXPECT_FLOAT_EQ(death->UnitVisibility(), 0.5f);
    scene.Step(500);  // the resurrection's second: alive again, the grave gone
    EXPECT_EQ(death->Phase(), Game::DP_UnitAlive);
    EXPECT_TRUE(UnitDeath::IsActive(unit));
    EXPECT_EQ(death->Grave(), nullptr);
    EXPECT_EQ(alive.records.size(), 1u);
    EXPECT_EQ(Phases(), (std::vector<int>{3, 1}));
    // A living unit is refused just as a fading corpse was.
    EXPECT_EQ(DoResurrect(death), "resurrect failed");
}

TEST_F(UnitDeathTest, ARemovedUnitFadesOutAndGoes)
{
    UnitDeath* death = Unit();
    xEntity::eEntity* unit = death->Owner();
    // The id is kept because the pointer must not be used once the scene has deleted the unit.
    const xEntity::eEntityId id = unit->Id();
    const size_t before = scene.scene.Entities().size();
    Game::NC_Remove().Send(unit);
    EXPECT_EQ(scene.scene.Entities().size(), before + 1);  // the effect
    EXPECT_TRUE(death->LoseTimer().IsSet());
    // The fade takes two seconds: 1000 ms leave 0.5 and 1700 ms leave 0.15, which still keeps the
    // unit. At 1900 ms it is below the limit of 0.1, and the unit is gone by the check after one
    // more short step.
    scene.Step(1000);
    EXPECT_FLOAT_EQ(xEntity::xOpacity::Get(unit), 0.5f);
    scene.Step(700);
    EXPECT_NE(scene.scene.FindEntity(id), nullptr);
    scene.Step(200);  // 0.05: below 0.1
    scene.Step(40);
    EXPECT_EQ(scene.scene.FindEntity(id), nullptr);
}

// What the death does to the unit extender: a unit inside a building goes
// without an effect, a soul loses its cash and its building, a resurrection
// finds a building of the unit's kingdom unless the old one is kept: for a
// lord, its kingdom's hall of lords.
TEST_F(UnitDeathTest, TheUnitsBuildingAndCashFollowItsDeath)
{
    xEntity::eEntity* home = scene.Entity({"test_building", "test_nationality", "test_entity_classes"});
    Homeland(home, "north");
    // This class marks the building as the hall that a lord of the same kingdom is given on
    // resurrection.
    Game::Extender<Game::EntityClasses>(home)->Add(Game::EntityClasses::Tags().hallLords);
    // Makes the unit a lord of the building's kingdom with cash on both cards and the building as
    // its owner. The extender is added to a unit that has already spawned.
    const auto withUnit = [&](UnitDeath* death) {
        xEntity::eEntity* unit = death->Owner();
        Homeland(unit, "north");
        auto* extender = static_cast<Game::Unit*>(unit->ExtenderCreate("test_unit"));
        extender->lordId = "sir_bran";
        extender->taxCard.keeper.Set(0, 25);
        extender->personalCard.keeper.Set(0, 7);
        Game::Unit::SetOwnerBuilding(unit, home);
        return extender;
    };

    UnitDeath* inside = Unit();
    withUnit(inside)->inBuilding = true;
    const xEntity::eEntityId insideId = inside->Owner()->Id();
    const size_t before = scene.scene.Entities().size();
    Game::NC_Remove().Send(inside->Owner());
    EXPECT_EQ(scene.scene.Entities().size(), before);  // no effect
    // There is no fade to wait for: one short step is enough for a unit inside a building.
    scene.Step(40);
    EXPECT_EQ(scene.scene.FindEntity(insideId), nullptr);

    UnitDeath* death = Unit();
    Game::Unit* unit = withUnit(death);
    Game::NC_Die().Send(death->Owner());
    Game::NC_WorkState(eTag("DEATH"), 2).Send(death->Owner());
    scene.Step(1000);
    scene.Step(1000);
    ASSERT_EQ(death->Phase(), Game::DP_GraveAlive);
    // With the owner cleared first, any building found afterwards must come from the resurrection.
    // Passing true keeps the old state, here no building at all.
    Game::Unit::SetOwnerBuilding(death->Owner(), nullptr);
    death->Resurrect(true);
    EXPECT_EQ(unit->OwnerBuilding(), nullptr);
    // The phase is set back by hand because the resurrection just made has left the standing
    // grave, the phase this test resurrects from.
    death->SetPhase(Game::DP_GraveAlive);
    death->Resurrect(false);
    EXPECT_EQ(unit->OwnerBuilding(), home);
    death->SetPhase(Game::DP_Soul);
    EXPECT_EQ(unit->taxCard.keeper.Get(0), 0);
    EXPECT_EQ(unit->personalCard.keeper.Get(0), 0);
    EXPECT_EQ(unit->OwnerBuilding(), nullptr);
}

TEST_F(UnitDeathTest, ASaveKeepsThePhaseTheTimerAndTheGrave)
{
    // Must exist before the loads, since it collects what they report.
    ReportRecorder reports;
    UnitDeath* death = Unit();
    Game::NC_Die().Send(death->Owner());
    Game::NC_WorkState(eTag("DEATH"), 2).Send(death->Owner());
    scene.Step(1000);
    // A quarter of the way into the grave's appearing, so the save holds a running timer and a
    // partly visible grave rather than values a fresh unit would have.
    scene.Step(250);
    ASSERT_NE(death->Grave(), nullptr);
    const std::string text = xTest::Written([&](auto& w) { death->Store(w, nullptr); });

    UnitDeath* back = Unit();
    xTest::eTextReader in(text);
    back->Load(in.reader);
    EXPECT_FALSE(back->IsAlive());
    EXPECT_EQ(back->Phase(), Game::DP_GraveResurrection);
    // The grave is stored as an entity id, so the loaded death finds the very same entity in this
    // scene and makes no second one.
    EXPECT_EQ(back->Grave(), death->Grave());
    EXPECT_FLOAT_EQ(back->GraveVisibility(), death->GraveVisibility());
    EXPECT_EQ(back->PhaseTimer().deadline, death->PhaseTimer().deadline);
    EXPECT_TRUE(reports.lines.empty()) << reports.lines.front();
    EXPECT_EQ(UnitDeath::MakeFullName(back->Subname()), "ideath.unitdeath");
    EXPECT_TRUE(back->Options() & xEntity::eExtender::eO_SecondGroup);

    // A grave that is gone is reported; unknown phase names change no time.
    xTest::eTextReader wrong("{grave 0x12345}");
    back->Load(wrong.reader);
    EXPECT_EQ(back->Grave(), nullptr);
    // Drops what the load before reported, so the exact comparison below sees the next load alone.
    reports.lines.clear();
    // The list is pairs of a phase name and seconds. An unknown name is passed over together with
    // its number, and "soul" after it is still read; a phase not listed keeps its default of one
    // second.
    xTest::eTextReader lost("{grave 0x7ff0} {long_phases \"grave_alive\" 60 \"nonsense\" 5 \"soul\" 3}");
    back->Load(lost.reader);
    EXPECT_EQ(back->Grave(), nullptr);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"Death/Deaths/UnitDeath(705) : Grave entity not found!"}));
    EXPECT_EQ(back->Time(Game::DP_GraveAlive), 60.0f);
    EXPECT_EQ(back->Time(Game::DP_Soul), 3.0f);
    EXPECT_EQ(back->Time(Game::DP_GravePutrefaction), 1.0f);
}

TEST_F(UnitDeathTest, ABuildingRemovedLosesItsHealthAndDies)
{
    xEntity::eEntity* building = scene.Entity({"health", "test_building", "ideath.buildingdeath"});
    Game::Extender<Game::Health>(building)->SetValue(Utility::ValueBounds<float>(300, 0, 500), true);
    EXPECT_FALSE(Game::IsDead(building));
    Game::NC_Remove().Send(building);
    // The building's health drops from 300 to zero within the message itself, with no scene step
    // between.
    EXPECT_EQ(Game::Extender<Game::Health>(building)->Current(), 0.0f);
    EXPECT_TRUE(Game::IsDead(building));
    // An entity without a death extender counts as not dead.
    EXPECT_FALSE(Game::IsDead(scene.Entity({})));
}

TEST_F(UnitDeathTest, AUnitDamagedToNothingDiesThroughItsMachineAndIsResurrected)
{
    // The machine goes from "idle" to "dying" on the tag "death". The dying work gives its
    // "FINAL_DEATH" notice at its start, so the fading begins as soon as the work does.
    const auto machine = MachinePrototype(
        "{start \"idle\"} {state \"idle\" {tag \"idle\"} {to \"dying\"}} {state \"dying\" {tag \"death\"} {to \"idle\"}}"
        "{statework \"dying\" {syncnotifystart \"FINAL_DEATH\"} {animname \"clip_a\"}}");
    // A real machine takes the place of the probe here: the work requests of the death are served,
    // and the death frame comes back from the work instead of being sent by the test.
    WorkUnit unit(scene, *machine);
    for (const char* name : {"health", "mana", "ideath.unitdeath"})
        unit.entity->ExtenderCreate(name);
    unit.Spawn();
    auto* death = static_cast<UnitDeath*>(Game::Extender<Game::Death>(unit.entity));
    death->GraveName("g");
    Game::Health* health = Game::Extender<Game::Health>(unit.entity);
    health->SetValue(Utility::ValueBounds<float>(10, 0, 100), true);
    // Lets the machine run a step before the damage is done.
    scene.Step(40);

    health->SetHealth(0, false);
    Game::NC_HealthZero(nullptr, 0).Send(unit.entity);
    EXPECT_EQ(death->Phase(), Game::DP_UnitDie);
    scene.Step(40);  // the machine serves "death": the dying work starts
    EXPECT_EQ(unit.State(), "dying");
    EXPECT_EQ(death->Phase(), Game::DP_UnitPutrefaction);
    scene.Step(1000);
    scene.Step(1000);
    ASSERT_EQ(death->Phase(), Game::DP_GraveAlive);
    EXPECT_EQ(DoResurrect(death), "ok");
    scene.Step(40);
    EXPECT_EQ(unit.State(), "idle");
    scene.Step(1000);
    EXPECT_EQ(death->Phase(), Game::DP_UnitAlive);
    // From zero the added 80 stays below the maximum of 100, so the amount is seen unclamped.
    EXPECT_EQ(health->Current(), 80.0f);
    EXPECT_FALSE(Game::IsDead(unit.entity));

    const std::string fsmText = xTest::Written([&](auto& w) { unit.fsm->Store(w, machine.get()); });
    const std::string deathText = xTest::Written([&](auto& w) { death->Store(w, nullptr); });
    // Machine and death are stored as separate texts and loaded into a new unit before it spawns.
    // It then starts idle and alive without going through the death again.
    WorkUnit back(scene, *machine);
    back.entity->ExtenderCreate("ideath.unitdeath");
    xTest::eTextReader fsmIn(fsmText), deathIn(deathText);
    back.fsm->Load(fsmIn.reader);
    Game::Extender<Game::Death>(back.entity)->Load(deathIn.reader);
    back.Spawn();
    EXPECT_EQ(back.State(), "idle");
    EXPECT_EQ(static_cast<UnitDeath*>(Game::Extender<Game::Death>(back.entity))->Phase(), Game::DP_UnitAlive);
    EXPECT_TRUE(UnitDeath::IsActive(back.entity));
}

TEST_F(UnitDeathTest, ReflectionShowsThePhaseAndTakesGravesAndTimesOnlyWhenTheyFit)
{
    UnitDeath* death = Unit("");
    // Asks for the value as text whatever its own type is, so a phase reads as its name and an
    // endless time as "infinity".
    auto get = [&](const char* name) {
        xRix::eValue value;
        EXPECT_TRUE(xRix::xService::Get(death, name, &value, &typeid(string))) << name;
        string text;
        xRix::Unpack(&text, value);
        return text;
    };
    // The result of the set is not checked: a refusal shows in the value that stays and in the
    // console line.
    auto set = [&](const char* name, auto value) {
        xRix::eValue packed;
        xRix::Pack(value, &packed);
        xRix::xService::Set(death, name, packed, &typeid(value));
    };
    EXPECT_EQ(get("Phase"), "unit_alive");
    EXPECT_EQ(get("Times/soul"), "infinity");
    {
        xTest::eConsoleCapture capture;
        set("Grave", string("nowhere"));
        EXPECT_NE(capture.Text().find("Not found grave \"nowhere\"."), string::npos) << capture.Text();
        EXPECT_EQ(death->GraveName(), "");
        set("Grave", string("g"));
        EXPECT_EQ(death->GraveName(), "g");
        set("Times/grave_alive", -2.0f);
        EXPECT_NE(capture.Text().find("Invalid time, uses: (time >= 0.0f sec)."), string::npos) << capture.Text();
        // The refused -2 leaves the default of one second.
        EXPECT_EQ(death->Time(Game::DP_GraveAlive), 1.0f);
        set("Times/grave_alive", 30.0f);
        EXPECT_EQ(death->Time(Game::DP_GraveAlive), 30.0f);
    }
    Game::NC_Die().Send(death->Owner());
    EXPECT_EQ(get("Phase"), "unit_die");
    set("Grave", string(""));  // read only while the unit is not alive
    EXPECT_EQ(death->GraveName(), "g");
    EXPECT_EQ(DoResurrect(death), "resurrect failed");
}

TEST_F(UnitDeathTest, AHerosDeathIsToldApartAndASpawnedUnitTellsItsPhase)
{
    // Left unspawned so that the hero class is in place before the spawn.
    xEntity::eEntity* hero = scene.Entity({"test_entity_classes", "ideath.unitdeath"}, false);
    Game::Extender<Game::EntityClasses>(hero)->Add(eTag("hero"));
    hero->Spawn();
    // This unit is not made by Unit(), so the phase told by the spawn is still in the list.
    EXPECT_EQ(Phases(), (std::vector<int>{1}));
    EventRecorder<Game::eEntityNumber> heroes(Game::EVENT_HERO_DIED);
    EventRecorder<Game::eEntityNumber> others(Game::EVENT_UNIT_DIED);
    Game::NC_Die().Send(hero);
    // A hero's death is told by its own event in place of the common one, not in addition to it.
    EXPECT_EQ(heroes.records.size(), 1u);
    EXPECT_TRUE(others.records.empty());
}

}  // namespace
