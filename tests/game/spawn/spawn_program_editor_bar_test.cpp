// The spawn programs' editor bar: its panel record and layout, the
// programs of either tree shown under them, and both trees bound again
// when another mission is loaded.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/scene_control.h"
#include "base/event.h"
#include "editor/panel_editor_info.h"
#include "game/gamestates/gamestates_application.h"
#include "game/spawn/spawn_global_programs_db.h"
#include "game/spawn/spawn_program_collection.h"
#include "game/spawn/spawn_program_editor_bar.h"
#include "game/spawn/spawn_type_city_building.h"
#include "game/spawn/spawn_type_unit.h"
#include "rix/server.h"
#include "scene/helper/helper_triggers.h"
#include "tests/editor/panel_bar_fixture.h"
#include "tests/game/support/extender_scene.h"
#include "ui/group.h"
#include "ui/rix_editor.h"

namespace {

using Bar = xSceneControl::SpawnProgramEditorBar;

// Checks the editor bar through its three parts: a tree of the mission's programs, a tree of the
// global ones, and a property list for the program chosen in either. The two trees draw on stores
// of different lifetime, the mission's collection coming and going with a scene while the global
// store belongs to the application. Most of the order in these tests follows from that: programs
// are made, the bar is activated to bind its trees, a tree entry is selected, and then the scene
// is replaced or dropped to see what the bar still holds.
class SpawnProgramEditorBarTest : public xTest::eGameControlBarFixture {
protected:
    // The global store outlives the test, so programs left in it would turn up in the tree of the
    // next one and upset the exact name lists.
    ~SpawnProgramEditorBarTest() override { Global().Clear(); }

    static Game::GlobalSpawnProgramsDB& Global() { return Game::Application::Instance().GetGlobalSpawnPrograms(); }

    // Made by the mission editor's record, as the editor makes its panels.
    Bar* MakeBar() { return PlaceRecorded<Bar>(Bar::kPath); }

    // Reads the names in the order the editor lists them; the callers depend on that order.
    static std::vector<std::string> Names(const xUi::eRIXEditor* editor)
    {
        std::vector<std::string> names;
        for (const xRix::eProperty& property : editor->Items())
            names.push_back(property.name.Text());
        return names;
    }

    // The names the editor lists for the program: "spawn type", then those
    // of the type's own properties, then "gold", with the type's own names
    // checked in place.
    static void ExpectTypesOwnAfterTheSpawnType(const xUi::eRIXEditor* editor, Game::SpawnTypeImp* type)
    {
        // A stand-alone server that hands out just the type's own properties. Listing it through a
        // second editor gives the expected names from the type itself, so a property added to a
        // type needs no change here.
        struct TypeOnly : xRix::eServer {
            const char* RIX_Name() const override { return "type only"; }
            void RIX_Handle() override { type->HandleProperties(); }
            Game::SpawnTypeImp* type = nullptr;
        } only;
        only.type = type;
        xUi::eRIXEditor lister(nullptr);
        lister.Setup(&only);
        const std::vector<std::string> own = Names(&lister);
        const std::vector<std::string> names = Names(editor);
        // These checks guard the iterator arithmetic below. The size must allow for the type's
        // names plus "spawn type" and "gold". A failed ASSERT leaves only this helper, not the
        // test that called it.
        ASSERT_FALSE(own.empty());
        ASSERT_NE(std::find(own.begin(), own.end(), "raw"), own.end());
        ASSERT_GE(names.size(), own.size() + 2);
        EXPECT_EQ(names[0], "spawn type");
        // With 3 own names, for example, entries 1 to 3 must equal them and "gold" must stand at
        // index 4.
        EXPECT_EQ(std::vector<std::string>(names.begin() + 1, names.begin() + 1 + long(own.size())), own);
        EXPECT_EQ(names[own.size() + 1], "gold");
    }

    static std::vector<std::string> TreeNames(const xUi::eRIXEditor* editor)
    {
        std::vector<std::string> names;
        for (const xUi::eRIXEditor::eTreeEntry& entry : editor->Tree())
            names.push_back(entry.name);
        return names;
    }
};

TEST_F(SpawnProgramEditorBarTest, TheMissionEditorHasThePanelWithItsThreeGroups)
{
    const xSceneControl::ePanelEditorInfo* record = xSceneControl::ePanelEditorInfo::Find("mission_editor/spawn_programms");
    // Stops the test here, because the record is dereferenced in the next lines.
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->group, "mission_editor");
    EXPECT_EQ(record->icon, "spawn_programms");
    EXPECT_FLOAT_EQ(record->order, 9.0f);

    Bar* bar = MakeBar();  // 200 x 700
    ASSERT_NE(bar, nullptr);
    const struct {
        const xUi::eGroup* group;
        const xUi::eRIXEditor* editor;
        const char* caption;
        int top, height;
        bool tree;
    } rows[] = {
        {bar->missionGroup, bar->missionTree, "Spawn prog's", 3, 210, true},
        {bar->globalGroup, bar->globalTree, "Global spawn prog's", 213, 210, true},
        {bar->paramsGroup, bar->params, "Prog's params", 433, 247, false},
    };
    // The rows add up as follows: the first group ends at 3 + 210 = 213, where the second begins;
    // that one ends at 423, and the parameters start 10 lower at 433 and end at 680, inside the
    // bar's 700.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.caption);
        ASSERT_NE(row.group, nullptr);
        ASSERT_NE(row.editor, nullptr);
        EXPECT_EQ(row.group->Parent(), bar);
        EXPECT_EQ(row.group->Caption(), row.caption);
        EXPECT_EQ(row.group->Width(), 196);
        EXPECT_EQ(row.group->Top(), row.top);
        EXPECT_EQ(row.group->Height(), row.height);
        EXPECT_EQ(row.editor->Parent(), row.group);
        EXPECT_EQ(row.editor->Width(), 196);
        EXPECT_EQ(row.editor->Height(), row.height);
        EXPECT_EQ(row.editor->TreeMode(), row.tree);
        // Both tree flags follow one column: the two program lists have them on, the property list
        // has them off.
        EXPECT_EQ(row.editor->TreeTurnOnRight(), row.tree);
    }
}

TEST_F(SpawnProgramEditorBarTest, AChosenProgramShowsItsPropertiesWithItsTypesOwnAfterTheSpawnType)
{
    Game::SpawnProgram* farms = Global().CreateItem("farms");
    farms->SetSpawnType(Game::SpawnProgramData::kBuildings);
    // The slash makes a group "orcs" with the program inside it, which gives the tree an entry
    // that is no program.
    Global().CreateItem("orcs/raiders");
    ExtenderScene scene;
    Game::SpawnProgram* wolves = Game::SpawnProgramCollection::Get()->CreateItem("wolves");
    Bar* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    // Activation binds the trees to their stores; nothing is chosen yet, so no program is shown.
    bar->Active(true);
    EXPECT_EQ(bar->missionTree->Server(), Game::SpawnProgramCollection::Get());
    EXPECT_EQ(bar->globalTree->Server(), &Global());
    EXPECT_EQ(bar->Shown(), nullptr);

    bar->globalTree->TreeSelect(bar->globalTree->TreeFind("farms"));
    EXPECT_EQ(bar->Shown(), farms);
    EXPECT_EQ(bar->params->Server(), farms);
    EXPECT_TRUE(bar->paramsGroup->Flag(xUi::eDialog::kVisible));
    ExpectTypesOwnAfterTheSpawnType(bar->params, farms->BuildingType());
    const std::vector<std::string> names = Names(bar->params);
    // Takes everything from "gold" to the end, so an extra or missing property after the type's
    // own fails too. Without "gold" the range is empty and the comparison fails.
    EXPECT_EQ(std::vector<std::string>(std::find(names.begin(), names.end(), "gold"), names.end()),
              (std::vector<std::string>{"gold", "count", "spawn time", "max count", "First wave"}));

    // A group shows nothing; the mission tree shows its own programs.
    bar->globalTree->TreeSelect(bar->globalTree->TreeFind("orcs"));
    // The previous choice, farms, has to be dropped and not left standing in the property list.
    EXPECT_EQ(bar->Shown(), nullptr);
    EXPECT_EQ(bar->params->Server(), nullptr);
    // Both trees feed the same property list, so a choice in the mission tree takes it over. This
    // program was never given a type, and its unit type is the one expected.
    bar->missionTree->TreeSelect(bar->missionTree->TreeFind("wolves"));
    EXPECT_EQ(bar->Shown(), wolves);
    ExpectTypesOwnAfterTheSpawnType(bar->params, wolves->UnitType());
    bar->Active(false);
}

// The bar stays active while one scene ends and the next begins, so the rebinding must come from
// the new scene becoming ready and not from a fresh activation.
TEST_F(SpawnProgramEditorBarTest, AnotherMissionLoadedRebindsBothTrees)
{
    Global().CreateItem("farms");
    Bar* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    {
        ExtenderScene first;
        Game::SpawnProgramCollection::Get()->CreateItem("wolves");
        bar->Active(true);
        bar->missionTree->TreeSelect(bar->missionTree->TreeFind("wolves"));
        ASSERT_NE(bar->Shown(), nullptr);
        // A renamed helper shows the choice again.
        Game::SpawnProgramCollection::Get()->Clear();
        eEvent(xHelper::eTriggers::EVENT_RENAMED).Send();
        EXPECT_EQ(bar->Shown(), nullptr);
    }
    ExtenderScene second;
    Game::SpawnProgramCollection* programs = Game::SpawnProgramCollection::Get();
    programs->CreateItem("bears");
    programs->CreateItem("ants");
    Global().CreateItem("mills");
    // The programs are created before Init, so they are already in the collection when the bar
    // binds to it.
    second.scene.Init();  // ready: 13062
    EXPECT_EQ(bar->missionTree->Server(), programs);
    // Entries appear in the order of creation and are not sorted: "bears" stands before "ants".
    EXPECT_EQ(TreeNames(bar->missionTree), (std::vector<std::string>{"bears", "ants"}));
    EXPECT_EQ(bar->globalTree->Server(), &Global());
    // "mills" was added while the bar was already bound, so its presence shows that the global
    // tree was refreshed as well.
    EXPECT_EQ(TreeNames(bar->globalTree), (std::vector<std::string>{"farms", "mills"}));
    EXPECT_EQ(bar->Shown(), nullptr);
    bar->missionTree->TreeSelect(bar->missionTree->TreeFind("ants"));
    EXPECT_EQ(bar->Shown(), programs->Find("ants"));
    bar->Active(false);
}

// Here the bar is hidden before its scene ends, so it has to let go of the old programs when it is
// shown again. With no scene the mission tree has no server, no entries and no choice.
TEST_F(SpawnProgramEditorBarTest, ShownAgainAfterItsMissionWentItHoldsNoProgramsOfThatMission)
{
    Bar* bar = MakeBar();
    ASSERT_NE(bar, nullptr);
    {
        ExtenderScene scene;
        Game::SpawnProgramCollection::Get()->CreateItem("wolves");
        bar->Active(true);
        bar->missionTree->TreeSelect(bar->missionTree->TreeFind("wolves"));
        ASSERT_NE(bar->Shown(), nullptr);
        bar->Active(false);
    }
    bar->Active(true);  // no scene now
    EXPECT_EQ(bar->missionTree->Server(), nullptr);
    EXPECT_TRUE(bar->missionTree->Tree().empty());
    EXPECT_EQ(bar->Shown(), nullptr);
    EXPECT_EQ(bar->params->Server(), nullptr);
    {
        ExtenderScene scene;
        Game::SpawnProgramCollection::Get()->CreateItem("bears");
        // The bar is still active from the time without a scene, so it is hidden first to make the
        // next call a real activation, which binds it to the new collection.
        bar->Active(false);
        bar->Active(true);
        EXPECT_EQ(bar->missionTree->Server(), Game::SpawnProgramCollection::Get());
        EXPECT_EQ(TreeNames(bar->missionTree), std::vector<std::string>{"bears"});
        bar->Active(false);
    }
}

}  // namespace
