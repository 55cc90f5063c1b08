// The entity's debug text: its sections in order, a dead unit's text, the
// health share, the pieces that show their building's text, the stored
// flags and the console commands that hand the extender out and take it
// back.
#include <gtest/gtest.h>

#include <memory>

#include "../support/extender_scene.h"
#include "../support/stub_task.h"
#include "../support/work_clip.h"
#include "base/format.h"
#include "game/ai/ai_behaviour.h"
#include "game/ai/ai_motivator.h"
#include "game/buildings/buildings_building.h"
#include "game/buildings/buildings_building_section.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_entity_debug_info.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_guard_point.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_level.h"
#include "game/units/units_unit.h"
#include "loombase/console_script.h"
#include "scene/entity/entity_notify_codes.h"
#include "script/atom.h"
#include "script/base.h"
#include "support/sdl_text.h"
#include "tests/render/font_fixture.h"

namespace {

using Game::EntityDebugInfo;

// A unit with every fact the text shows.
OpenEntity* FullUnit(ExtenderScene& scene)
{
    OpenEntity* unit = OpenEntity::In(scene);
    for (const char* name : {"health", "level", "test_unit", "test_nationality", "guard_point"})
        unit->ExtenderCreate(name);
    auto* behaviour = new Game::AI::Behaviour;
    auto* patrol = new StubTask("PatrolTask");
    // The pointer is kept after the task is added because it has to be made current at the end of
    // this function.
    behaviour->AddTask(Game::AI::kEveryday, patrol);
    unit->ExtenderAdd(behaviour);
    auto* motives = new Game::AI::Motivator;
    motives->CurrentMotive(Game::AI::kRelaxation);
    motives->MotiveValue(Game::AI::kWork, 40);
    // A fraction is chosen here so the text can show both forms: 62.5 keeps its decimal, while 40
    // is printed without one.
    motives->MotiveValue(Game::AI::kRelaxation, 62.5f);
    unit->ExtenderAdd(motives);
    unit->Spawn();
    // 25 within 0 to 200 gives the 12.5 percent expected in the health line.
    Game::Extender<Game::Health>(unit)->SetValue(Utility::ValueBounds<float>(25, 0, 200), true);
    Game::Level* level = Game::Extender<Game::Level>(unit);
    level->SetMaxLevel(10);
    level->SetLevel(3);
    // The tag is written with a capital, but the text shows it in lower case, as "norland".
    Game::Extender<Game::EntityNationality>(unit)->SetKingdom(Game::KingdomDescriptor(eTag("Norland")));
    Game::Unit* data = Game::Extender<Game::Unit>(unit);
    data->taxCard.keeper.Set(0, 15);
    data->personalCard.keeper.Set(0, 7);
    Game::Extender<Game::GuardPoint>(unit)->AddGuard(scene.Entity({}));
    // After the nationality's change, which stops the current task.
    behaviour->SetCurrentTask(patrol);
    return unit;
}

// Attaches the extender by its registered name, which is what makes the cast valid, and composes
// once so the text can be read without painting. The text does not follow later changes by itself,
// so tests that alter the entity call Compose again.
EntityDebugInfo* InfoOf(xEntity::eEntity* entity)
{
    auto* info = static_cast<EntityDebugInfo*>(entity->ExtenderCreate("entitydebuginfo"));
    info->Compose();
    return info;
}

// The sections from the treasures onward, which a living and a dead unit have in common. The
// experience is read from the level and printed in the same general form, so the expected text
// does not depend on how much experience level 3 stands for.
std::string Tail(const Game::Level& level)
{
    return "TaxMoney: 15\nPersonalMoney: 7\nLevel: 3.\nExperience: " +
           (format("%1%") % level.Experience()).str() +
           ".\nGuards count: 1\nCurrent motive: relaxation.\nwork: 40.\nrelaxation: 62.5.\n";
}

TEST(EntityDebugInfoTest, AFreshExtenderShowsEverySectionItsOwnerSupportsInOrder)
{
    ExtenderScene scene;
    OpenEntity* unit = FullUnit(scene);
    EntityDebugInfo* info = InfoOf(unit);
    EXPECT_FALSE(info->ShowsBuildingInfo());
    EXPECT_EQ(info->Text(), "FatherLand : norland\nHealth : 25.00000000 (12.50000000%)\nTask: PatrolTask\n" +
                                Tail(*Game::Extender<Game::Level>(unit)));
    // Without a current task the line remains and says none. It is not dropped like the three
    // sections switched off below.
    Game::Extender<Game::AI::Behaviour>(unit)->ResetCurrentTask();
    info->Show(EntityDebugInfo::kTreasures, false);
    info->Show(EntityDebugInfo::kMotivation, false);
    info->Show(EntityDebugInfo::kLevelUpInfo, false);
    info->Compose();
    EXPECT_EQ(info->Text(), "FatherLand : norland\nHealth : 25.00000000 (12.50000000%)\nTask: none\nGuards count: 1\n");
    // An entity with none of the facts has no text.
    EXPECT_EQ(InfoOf(scene.Entity({}))->Text(), "");
}

TEST(EntityDebugInfoTest, ADeadUnitsTextBeginsWithDeathAndKeepsTheLaterSections)
{
    ExtenderScene scene;
    OpenEntity* unit = FullUnit(scene);
    // The death extender is added before the message is sent, and the assertion confirms that the
    // unit really counts as dead before its text is judged.
    unit->ExtenderAdd(new Game::Death);
    Game::NC_Die().Send(unit);
    ASSERT_TRUE(Game::IsDead(unit));
    // The kingdom, health and task lines give way to "death" and an empty line, while money,
    // level, guards and motives still follow.
    EXPECT_EQ(InfoOf(unit)->Text(), "death\n\n" + Tail(*Game::Extender<Game::Level>(unit)));
}

TEST(EntityDebugInfoTest, EqualHealthBoundsGiveNoShare)
{
    ExtenderScene scene;
    xEntity::eEntity* unit = scene.Entity({"health"});
    struct Case {
        Utility::ValueBounds<float> value;
        const char* text;
    };
    // With bounds of 30 and 30 there is no range to take a share of, so the percentage is left
    // out. The second case has a range from 0 to 60 but loses its percentage through the two extra
    // flags. At the top of its range, 60 between 20 and 60 is a full 100 percent.
    const Case cases[] = {
        {Utility::ValueBounds<float>(30, 30, 30), "Health : 30.00000000\n"},
        {Utility::ValueBounds<float>(30, 0, 60, false, true), "Health : 30.00000000\n"},
        {Utility::ValueBounds<float>(60, 20, 60), "Health : 60.00000000 (100.00000000%)\n"},
    };
    EntityDebugInfo* info = InfoOf(unit);
    for (const Case& c : cases) {
        // The same info extender serves all the cases, so each Compose has to replace the previous
        // text and not add to it.
        Game::Extender<Game::Health>(unit)->SetValue(c.value, true);
        info->Compose();
        EXPECT_EQ(info->Text(), c.text);
    }
}

TEST(EntityDebugInfoTest, ABuildingShowsItsBrownieMoodAndTheMoneyOfItsCashMachine)
{
    ExtenderScene scene;
    OpenEntity* entity = OpenEntity::In(scene);
    entity->ExtenderCreate("test_building");
    entity->ExtenderCreate("test_nationality");
    entity->Spawn();
    Game::Extender<Game::EntityNationality>(entity)->SetKingdom(Game::KingdomDescriptor(eTag("Southmark")));
    Game::Building* building = Game::Extender<Game::Building>(entity);
    // The mood is set to a value other than the 80 a new building shows, so the line must come
    // from this building.
    building->brownie.mood.SetValue(62.5f);
    EntityDebugInfo* info = InfoOf(entity);
    ASSERT_TRUE(info->ShowsBuildingInfo());
    EXPECT_EQ(info->Text(), "Brownie mood: 62.5\nFatherLand : southmark\n");

    // An account for each kind of card.
    building->SetCashMachine(std::make_unique<Game::Utils::DefaultCashMachine>());
    // The two accounts get different amounts, 120.25 and 3, so a mix-up between the tax and
    // personal lines would show.
    building->cashMachine->GetAccount(Game::Utils::CashCard::kTax)->Set(0, 120.25f);
    building->cashMachine->GetAccount(Game::Utils::CashCard::kPersonal)->Set(0, 3.0f);
    info->Compose();
    EXPECT_EQ(info->Text(), "Brownie mood: 62.5\nTax money: 120.25\nPersonal money: 3\nFatherLand : southmark\n");

    // An unbound castle machine answers no account and shows none.
    building->SetCashMachine(std::make_unique<Game::Utils::CastleCashMachine>());
    info->Compose();
    EXPECT_EQ(info->Text(), "Brownie mood: 62.5\nFatherLand : southmark\n");

    // A dead building drops its building and kingdom lines.
    entity->ExtenderAdd(new Game::Death);
    Game::NC_Die().Send(entity);
    info->Compose();
    EXPECT_EQ(info->Text(), "death\n\n");
}

TEST(EntityDebugInfoTest, APiecePaintsItsBuildingsTextAndTheBuildingOffersItsOwnFlag)
{
    // Declared before the scene and so destroyed after it, which keeps the font files in place for
    // as long as the scene lives.
    xTest::eFontFolder fonts;  // the painted texts are rasterised with them
    ExtenderScene scene;
    fonts.Both();
    xEntity::eEntity* building = scene.Entity({"test_building", "health"});
    xEntity::eEntity* roof = scene.Entity({"test_building_piece"});
    // This link is how the piece finds the building whose text it shows.
    Game::Extender<Game::BuildingPiece>(roof)->ownerbuilding = building;
    auto* own = static_cast<EntityDebugInfo*>(building->ExtenderCreate("entitydebuginfo"));
    EXPECT_TRUE(own->ShowsBuildingInfo());
    roof->ExtenderCreate("entitydebuginfo");
    // Compose is not called here: painting the roof must itself bring the building's text up to
    // date, while the roof's own text stays empty.
    xEntity::NC_Paint().Send(roof);
    EXPECT_EQ(own->Text(), "Brownie mood: 80\nHealth : 0.00000000 (0.00000000%)\n");
    EXPECT_EQ(Game::Extender<EntityDebugInfo>(roof)->Text(), "");
}

TEST(EntityDebugInfoTest, TheTenFlagsAreStoredAndOlderKeysAreSkipped)
{
    EntityDebugInfo info;
    info.Show(EntityDebugInfo::kHealth, false);
    info.Show(EntityDebugInfo::kBuildArea, false);
    // The text is compared exactly, so the key order and line ends are part of the stored form.
    // Each flag is written, whether on or off.
    const string saved = xTest::Written([&](auto& w) { info.Store(w, nullptr); });
    EXPECT_EQ(saved,
              "{showfatherland 1}\r\n{showhealth 0}\r\n{showcurrenttask 1}\r\n{showtreasures 1}\r\n"
              "{showlevelupinfo 1}\r\n{showorderflags 1}\r\n{showguardpoints 1}\r\n"
              "{showsafetyemittionarea 1}\r\n{showmotivation 1}\r\n{showbuildarea 0}\r\n");
    EntityDebugInfo loaded;
    // The extra keys stand after the known ones; loading must pass over them without an error and
    // without changing any of the ten flags.
    xTest::eTextReader in(saved + "{showsatiety 1} {showjoy 0} {showname 1}");
    loaded.Load(in.reader);
    EXPECT_FALSE(loaded.Shows(EntityDebugInfo::kHealth));
    EXPECT_FALSE(loaded.Shows(EntityDebugInfo::kBuildArea));
    EXPECT_TRUE(loaded.Shows(EntityDebugInfo::kMotivation));
    EntityDebugInfo copy;
    // A copy made from the loaded extender must keep the hidden health section and not go back to
    // the default of showing it.
    copy.MakeInstance(&loaded, 0);
    EXPECT_FALSE(copy.Shows(EntityDebugInfo::kHealth));
}

TEST(EntityDebugInfoTest, HidingRemovesEveryTextAndShowingAttachesFreshExtenders)
{
    ExtenderScene scene;
    xEntity::eEntity* a = scene.Entity({"health"});
    xEntity::eEntity* b = scene.Entity({});
    // Finds a console command by name, creates its atom and evaluates it without arguments. The
    // lambda returns nothing because ASSERT_NE needs a void function, and a failed assertion
    // leaves only the lambda, not the test.
    auto run = [](const char* name) {
        const auto* factory = xConsole::StaticBase().AtomFind(name);
        ASSERT_NE(factory, nullptr) << name;
        const std::unique_ptr<xScript::eAtom> atom((*factory)());
        atom->Eval(nullptr, nullptr, nullptr, nullptr, nullptr);
    };
    run("vhShowEntityDebugInfo");
    ASSERT_NE(Game::Extender<EntityDebugInfo>(a), nullptr);
    ASSERT_NE(Game::Extender<EntityDebugInfo>(b), nullptr);
    // Changes one flag so that the last check can tell a new extender from the old one: if the old
    // one came back, health would still be hidden.
    Game::Extender<EntityDebugInfo>(a)->Show(EntityDebugInfo::kHealth, false);
    // After this the extenders are gone, so the test looks each one up again instead of holding on
    // to a pointer.
    run("vhHideEntityDebugInfo");
    EXPECT_EQ(Game::Extender<EntityDebugInfo>(a), nullptr);
    EXPECT_EQ(Game::Extender<EntityDebugInfo>(b), nullptr);
    run("vhShowEntityDebugInfo");
    ASSERT_NE(Game::Extender<EntityDebugInfo>(a), nullptr);
    EXPECT_TRUE(Game::Extender<EntityDebugInfo>(a)->Shows(EntityDebugInfo::kHealth));
}

}  // namespace
