// The selection engine "step_select": what its gatherers add and keep in a
// scene of two kingdoms, a unit and a building of a kingdom that is not
// listed, and an entity without a nationality; the registries of its
// pieces in their order; its items as a stored selector holds them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_level.h"
#include "game/triggerssystem/triggerssystem_gatherer_kinds.h"
#include "game/triggerssystem/triggerssystem_selecting_engine_item.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "game/triggerssystem/triggerssystem_step_select.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "scene/helper/helper_selector.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/listed_entities.h"
#include "tests/game/triggerssystem/command_texts.h"
#include "tests/support/console_capture.h"

namespace {

using namespace Game::TriggerSystem;

// One step: the kind's registered name and its parameter as text; a null
// kind stands for an empty place in the list.
struct Step {
    const char* kind;
    std::string value;
};

// The stored text without its line breaks and indents.
std::string Compact(const std::string& text)
{
    std::string compact;
    for (char c : text)
        if (c != '\r' && c != '\n' && c != '\t')
            compact += c;
    return compact;
}

std::unique_ptr<eASE_StepSelect> Engine(const std::vector<Step>& steps)
{
    auto engine = std::make_unique<eASE_StepSelect>();
    for (const Step& step : steps) {
        if (!step.kind) {
            engine->items.Items().push_back(nullptr);
            continue;
        }
        xRix::eServer* made = engine->items.Item_Create(step.kind);
        if (auto* raw = dynamic_cast<SelectionGathererRaw*>(made))
            raw->raw = step.value;
        else if (auto* tag = dynamic_cast<SelectionGathererTag*>(made))
            tag->tag = step.value;
        else if (auto* kingdom = dynamic_cast<SelectionGathererKingdom*>(made))
            kingdom->kingdom = DescriptorOf(step.value).tag;
        else if (auto* level = dynamic_cast<SelectionGathererLevel*>(made))
            level->level = std::stoi(step.value);
        else if (auto* zone = dynamic_cast<SelectionGathererZone*>(made))
            zone->zone = step.value;
        else if (auto* amount = dynamic_cast<SelectionGathererAmount*>(made))
            amount->amount = std::stoi(step.value);
    }
    return engine;
}

// North and south listed; "wild" is no kingdom of the scene. The zone
// "gate" holds what stands at the origin.
class StepSelect : public testing::Test {
protected:
    StepSelect()
    {
        for (const char* kingdom : {"north", "south"})
            Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(kingdom)));
        MissionZone("gate", 0, 0, 10);
        Game::Level::FromEntity(northArcher)->SetLevel(3);
        for (xEntity::eEntity* entity : {northKnight, southKnight, northTower, plain})
            xEntity::Tagged(entity, eTag("raiders"), true);
    }

    xEntity::eEntity* Unit(const char* kingdom, const char* raw, float x)
    {
        xEntity::eEntity* unit = scene.Entity({"test_unit", "test_nationality", "level", "ideath"});
        ListedUnit(unit, kingdom, raw, x);
        Game::Level::FromEntity(unit)->SetMaxLevel(10);
        return unit;
    }
    xEntity::eEntity* Building(const char* kingdom, const char* raw, float x)
    {
        xEntity::eEntity* building = scene.Entity({"test_building", "test_nationality"});
        ListedBuilding(building, kingdom, raw, x);
        return building;
    }

    ExtenderScene scene;
    // In the scene's order.
    xEntity::eEntity* northKnight = Unit("north", "knight", 0);
    xEntity::eEntity* northArcher = Unit("north", "archer", 50);
    xEntity::eEntity* southKnight = Unit("south", "knight", 0);
    xEntity::eEntity* wildKnight = Unit("wild", "knight", 0);
    xEntity::eEntity* northTower = Building("north", "tower", 0);
    xEntity::eEntity* wildTower = Building("wild", "tower", 50);
    xEntity::eEntity* plain = scene.Entity({});
};

// The first item gathers, every later one filters; the console lines are
// the kingdom filter's only.
TEST_F(StepSelect, EachStepGathersOrFiltersInOrder)
{
    using Entities = std::vector<xEntity::eEntity*>;
    const Entities tagged = {northKnight, southKnight, northTower, plain};
    const Entities everything = {northKnight, northArcher, southKnight, wildKnight, northTower, wildTower, plain};
    const struct {
        std::vector<Step> steps;
        Entities selected;
        strings lines;
    } cases[] = {
        {{}, {}, {}},
        // A zone that is not there: nothing gathered, nothing filtered.
        {{{"zone", "moat"}}, {}, {}},
        {{{"tag", "raiders"}, {"zone", "moat"}}, tagged, {}},
        {{{"zone", "gate"}}, {northKnight, southKnight, northTower}, {}},
        {{{"raw", "knight archer"}, {"zone", "gate"}}, {northKnight, southKnight}, {}},
        // The first of the scene; a cut of what was gathered; unsigned.
        {{{"amount", "3"}}, {northKnight, northArcher, southKnight}, {}},
        {{{"tag", "raiders"}, {"amount", "3"}}, {northKnight, southKnight, northTower}, {}},
        {{{"tag", "raiders"}, {"amount", "0"}}, {}, {}},
        {{{"amount", "-1"}}, everything, {}},
        {{{"tag", "raiders"}, {"amount", "-1"}}, tagged, {}},
        // A line for each entry with a nationality, 1 when it goes.
        {{{"tag", "Raiders"}, {"kingdom", "North"}},
         {northKnight, northTower},
         {"K == north; stored kingdom == north result == 0\n", "K == south; stored kingdom == north result == 1\n",
          "K == north; stored kingdom == north result == 0\n"}},
        // A unit of no listed kingdom is no unit the raw, level and zone
        // gathers see; buildings count whatever their kingdom, and the
        // kingdom gather walks the whole scene.
        {{{"raw", "KNIGHT  tower"}}, {northKnight, southKnight, northTower, wildTower}, {}},
        {{{"raw", "knight tower"}, {"raw", "KNIGHT tower"}}, {northTower, wildTower}, {}},
        {{{"kingdom", "wild"}}, {wildKnight, wildTower}, {}},
        {{{"level", "1"}}, {northKnight, southKnight}, {}},
        {{{"tag", "raiders"}, {"level", "1"}}, {northKnight, southKnight}, {}},
        {{{"level", "3"}}, {northArcher}, {}},
        // Reached twice, listed once.
        {{{"raw", "knight knight"}}, {northKnight, southKnight}, {}},
        // An empty first place leaves the next step filtering nothing;
        // empty places later are skipped.
        {{{nullptr, ""}, {"tag", "raiders"}}, {}, {}},
        {{{"tag", "raiders"}, {nullptr, ""}, {"tag", "nobody"}}, {}, {}},
    };
    for (const auto& c : cases) {
        std::string trace;
        for (const Step& step : c.steps)
            trace += std::string(step.kind ? step.kind : "-") + "(" + step.value + ") ";
        SCOPED_TRACE(trace);
        const std::unique_ptr<eASE_StepSelect> engine = Engine(c.steps);
        xTest::eConsoleCapture console;
        Entities found;
        engine->Select(&found, false);
        EXPECT_EQ(found, c.selected);
        EXPECT_EQ(console.Lines(), c.lines);
    }
}

// The list is the caller's: what it held stays first, and is not added
// again.
TEST_F(StepSelect, SelectAppendsToTheCallersListOnce)
{
    const std::unique_ptr<eASE_StepSelect> engine = Engine({{"tag", "raiders"}});
    std::vector<xEntity::eEntity*> found = {northArcher, southKnight};
    engine->Select(&found, true);
    EXPECT_EQ(found, (std::vector<xEntity::eEntity*>{northArcher, southKnight, northKnight, northTower, plain}));
    EXPECT_FALSE(engine->Empty());
    // Through a selector, the list starts empty.
    xHelper::eSelector selector;
    selector.Init(xHelper::eSelector::eS_Source, "step_select");
    ASSERT_NE(dynamic_cast<eASE_StepSelect*>(selector.Engine()), nullptr);
    EXPECT_FALSE(selector.Empty());
    EXPECT_TRUE(selector.Entities().empty());
}

// Each registry lists the game's pieces in their order, makes them by
// exact name, and the items list offers the gatherers in that order.
TEST(StepSelectRegistries, ThePiecesInTheirOrder)
{
    const strings gatherers = {"raw", "tag", "kingdom", "level", "zone", "amount"};
    strings names;
    for (const SelectionGatherer::Info& info : SelectionGatherer::IR_Infos())
        names.push_back(info.key);
    EXPECT_EQ(names, gatherers);
    names.clear();
    for (const SelectingEngineItem::Info& info : SelectingEngineItem::IR_Infos())
        names.push_back(info.key);
    EXPECT_EQ(names, (strings{"include", "exclude"}));
    names.clear();
    for (const auto& info : xHelper::xSelection::eEngine::IR_Infos())
        names.push_back(info.key);
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "step_select");
    EXPECT_EQ(xHelper::eSelector::StdEngines().count("step_select"), 1u);

    SelectionGatherers list;
    strings offered;
    list.Item_GetList(offered);
    EXPECT_EQ(offered, gatherers);
    for (const std::string& name : gatherers) {
        const xRix::eServer* made = list.Item_Create(name);
        ASSERT_NE(made, nullptr) << name;
        EXPECT_EQ(list.NameOf(made), name);
    }
    EXPECT_EQ(list.Item_Create("Tag"), nullptr);
    EXPECT_EQ(list.Item_Create("include"), nullptr);
    EXPECT_EQ(list.Size(), 6);
}

// Include and exclude items say they are made, and keep gatherers of
// their own under their name.
TEST(StepSelectRegistries, IncludeAndExcludeItemsAreMadeByName)
{
    for (const char* name : {"include", "exclude"}) {
        xTest::eConsoleCapture console;
        std::unique_ptr<SelectingEngineItem> item(SelectingEngineItem::IR_Create(name));
        ASSERT_NE(item, nullptr) << name;
        EXPECT_STREQ(item->Name(), name);
        EXPECT_EQ(console.Lines(), strings{"Creating " + string(name) + " selection item\n"});
        item->gatherers.Item_Create("zone");
        EXPECT_EQ(Compact(Stored(*item)), std::string("{") + name + " {\"zone\" {zone \"\"}}}") << name;
    }
    EXPECT_EQ(SelectingEngineItem::IR_Create("step_select"), nullptr);
}

// A selector of the engine stores the items by name, each with its one
// parameter, and reads them back; an unknown name makes no item.
TEST(StepSelectStored, TheSelectorKeepsTheItemsByName)
{
    xHelper::eSelector selector;
    selector.Init(xHelper::eSelector::eS_Source, "");
    selector.Source("step_select");
    auto& engine = *static_cast<eASE_StepSelect*>(selector.Engine());
    static_cast<SelectionGathererRaw*>(engine.items.Item_Create("raw"))->raw = "Knight tower";
    static_cast<SelectionGathererKingdom*>(engine.items.Item_Create("kingdom"))->kingdom = eTag("north");
    static_cast<SelectionGathererLevel*>(engine.items.Item_Create("level"))->level = 4;
    static_cast<SelectionGathererAmount*>(engine.items.Item_Create("amount"))->amount = -1;
    const std::string stored = Stored(selector);
    EXPECT_EQ(Compact(stored),
              "{source step_select}{items {\"raw\" {raw \"Knight tower\"}}{\"kingdom\" {kingdom north}}"
              "{\"level\" {level 4}}{\"amount\" {amount -1}}}");

    xHelper::eSelector loaded;
    loaded.Init(xHelper::eSelector::eS_Source, "");
    LoadFrom(loaded, stored);
    ASSERT_EQ(loaded.Source(), "step_select");
    EXPECT_EQ(Stored(loaded), stored);
    const auto& items = static_cast<eASE_StepSelect*>(loaded.Engine())->items;
    ASSERT_EQ(items.Size(), 4);
    EXPECT_EQ(static_cast<const SelectionGathererKingdom*>(items.Item(1))->kingdom, eTag("north"));
    EXPECT_EQ(static_cast<const SelectionGathererAmount*>(items.Item(3))->amount, -1);

    // A name no gatherer carries makes no item; a kingdom meets in any case.
    xHelper::eSelector typed;
    typed.Init(xHelper::eSelector::eS_Source, "");
    LoadFrom(typed, "{source step_select} {items {nobody {raw x}} {kingdom {kingdom North}}}");
    const auto& kept = static_cast<eASE_StepSelect*>(typed.Engine())->items;
    ASSERT_EQ(kept.Size(), 1);
    EXPECT_EQ(static_cast<const SelectionGathererKingdom*>(kept.Item(0))->kingdom, eTag("north"));
}

}  // namespace
