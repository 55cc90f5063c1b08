// The kingdoms editor without a window: its records, the apply's removals,
// additions and flags, a rename, Cancel, a list that cannot be applied, and
// the window its console command toggles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/diplomacy/diplomacy_kingdoms_editor.h"
#include "game/world/world_vh_fogmap.h"
#include "loombase/console_script.h"
#include "rix/value_info.h"
#include "script/atom.h"
#include "script/base.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"
#include "ui/group.h"
#include "ui/pages.h"
#include "ui/rix_editor.h"

namespace {

using Game::KingdomDescriptor;
using Game::Trading::KingdomsEditor;

// Drives one editor directly, without opening its window. Tests change the editor's records, then
// apply or cancel, and compare the kingdoms, read through Names(), with what they were before.
class KingdomsEditorTest : public ::testing::Test {
protected:
    KingdomsEditorTest()
    {
        kingdoms.AddKingdom(KingdomDescriptor(eTag("north"), KingdomDescriptor::kHumanPlayer));
        kingdoms.AddKingdom(KingdomDescriptor(eTag("south")));
        // The colour and the enemy relation are not what a new kingdom gets, so they tell a south
        // that was kept from one that was removed and made again.
        kingdoms.FindByName("south")->SetColor(0xFF102030);
        diplomacy.SetRelation(kingdoms.KingdomAt(0)->Descriptor(), kingdoms.KingdomAt(1)->Descriptor(),
                              Game::Diplomacy::enemy);
        // Fill() comes last because it takes the records from the kingdoms present at that moment.
        editor.Fill();
    }
    // Gives the names in the kingdoms' own order, with a star after a human player's: the
    // fixture's start reads "north*", "south".
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (size_t i = 0; i < kingdoms.Count(); ++i)
            names.push_back(kingdoms.KingdomAt(i)->Descriptor().Name() +
                            (kingdoms.KingdomAt(i)->Descriptor().IsHumanPlayer() ? "*" : ""));
        return names;
    }
    void Notify(int code)
    {
        xUi::eNotifyInfo info;
        info.code = code;
        editor.OnNotify(info);
    }
    static string Export(Game::Trading::KingdomDescriptorRIX* record)
    {
        string text;
        record->RIX_Export(&text, xRix::eValueInfo());
        return text;
    }

    ExtenderScene scene;
    // These references call Get() as they are initialised, so they have to stay below the scene.
    Game::Kingdoms& kingdoms = *Game::Kingdoms::Get();
    Game::Diplomacy& diplomacy = *Game::Diplomacy::Get();
    KingdomsEditor editor;
};

TEST_F(KingdomsEditorTest, TheRecordsAreTheKingdomsAndAnUnchangedListChangesOnlyTheFlags)
{
    ASSERT_EQ(editor.records.Size(), 2);
    EXPECT_STREQ(editor.records.Record(0)->RIX_Name(), "north");
    EXPECT_EQ(Export(editor.records.Record(0)), "N:north; P:1");
    EXPECT_EQ(Export(editor.records.Record(1)), "N:south; P:0");
    // The pointer is kept to show that applying leaves the same kingdom object in place, not an
    // equal new one.
    const Game::Kingdom* south = kingdoms.FindByName("south");
    // The two flags are swapped, so one apply has to both clear and set the human player flag.
    editor.records.Record(0)->flags = 0;
    editor.records.Record(1)->flags = KingdomDescriptor::kHumanPlayer;
    Notify(KingdomsEditor::kApply);
    EXPECT_EQ(editor.EndCode(), KingdomsEditor::kApply);
    EXPECT_EQ(Names(), (std::vector<std::string>{"north", "south*"}));
    EXPECT_EQ(kingdoms.FindByName("south"), south);
    EXPECT_EQ(south->Color(), 0xFF102030u);
    // The explored map keeps the flag the kingdom was made with.
    EXPECT_FALSE(south->Fogmap().Descriptor().IsHumanPlayer());
    EXPECT_EQ(diplomacy.GetRelation(KingdomDescriptor(eTag("north")), KingdomDescriptor(eTag("south"))),
              Game::Diplomacy::enemy);
}

TEST_F(KingdomsEditorTest, ARenameRemovesTheOldKingdomAndAddsANewOneOfDefaults)
{
    // Apply matches records to kingdoms by name, so a renamed record reads as south removed and
    // west added. That is why west has no colour and is neutral to north. The name is also stored
    // in lower case: "West" becomes "west".
    ASSERT_TRUE(editor.records.Item_Name(editor.records.Record(1), "West"));
    EXPECT_STREQ(editor.records.Record(1)->RIX_Name(), "west");
    editor.records.Item_Get("east");
    editor.Apply();
    EXPECT_EQ(Names(), (std::vector<std::string>{"north*", "west", "east"}));
    EXPECT_EQ(kingdoms.FindByName("west")->Color(), Game::Kingdom::kNoColor);
    EXPECT_EQ(diplomacy.GetRelation(KingdomDescriptor(eTag("north")), KingdomDescriptor(eTag("west"))),
              Game::Diplomacy::neutral);
    // A record emptied of its name names no kingdom: "west" goes.
    editor.records.Item_Name(editor.records.Record(1), "");
    EXPECT_TRUE(editor.records.Record(1)->tag.empty());
}

TEST_F(KingdomsEditorTest, CancelLeavesTheKingdomsAndEmptiesTheList)
{
    // Both kinds of edit, an added record and a changed flag, are pending when Cancel arrives, and
    // neither may reach the kingdoms.
    editor.records.Item_Get("east");
    editor.records.Record(0)->flags = 0;
    Notify(KingdomsEditor::kCancel);
    EXPECT_EQ(editor.EndCode(), KingdomsEditor::kCancel);
    EXPECT_EQ(editor.records.Size(), 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"north*", "south"}));
}

TEST_F(KingdomsEditorTest, AListWithANameTwiceOrMoreThanSixteenChangesNothingAndIsReportedOnce)
{
    const struct {
        const char* name;
        int extra;
        const char* report;
    } cases[] = {
        {"North", 0, "Game/Trading/KingdomsEditor(0) : Can't create kingdom north kingdom already exist!"},
        {nullptr, 15, "Game/Trading/KingdomsEditor(0) : Too much kingdoms"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extra);
        // The editor is shared by both cases, so each one refills it to drop the records the
        // previous case left.
        editor.Fill();
        // Renaming south makes the list ask for a removal as well. South still being there
        // afterwards shows that the list is checked before anything is changed.
        editor.records.Item_Name(editor.records.Record(1), "gone");
        if (c.name)
            editor.records.Item_Get(c.name);
        // The names k0 to k14 all differ, so only the count can fail: 2 filled records and 15
        // extra make 17, one over the limit of 16.
        for (int i = 0; i < c.extra; ++i)
            editor.records.Item_Get("k" + std::to_string(i));
        // Made after the edits and anew for each case, so it holds only what this Apply() reports;
        // the comparison demands exactly one line.
        ReportRecorder reports;
        editor.Apply();
        EXPECT_EQ(reports.lines, std::vector<std::string>{c.report});
        EXPECT_EQ(Names(), (std::vector<std::string>{"north*", "south"}));
    }
}

TEST_F(KingdomsEditorTest, TheCommandTogglesTheWindowLaidOutOverTheRecords)
{
    const auto* factory = xConsole::StaticBase().AtomFind("vhKingdomsEditor");
    ASSERT_NE(factory, nullptr);
    // The lookup yields a factory, and the atom it makes belongs to the caller.
    const std::unique_ptr<xScript::eAtom> atom((*factory)());
    atom->Eval(nullptr, nullptr, nullptr, nullptr, nullptr);
    // The window is a second editor, separate from the fixture's, and is found by its state name.
    // The cast relies on that name belonging to a KingdomsEditor.
    auto* window = static_cast<KingdomsEditor*>(xUi::FindWindow(KingdomsEditor::kStateName));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Width(), 320);
    EXPECT_EQ(window->Height(), 640);
    ASSERT_NE(window->group, nullptr);
    EXPECT_EQ(window->group->Caption(), " Kingdoms manager ");
    EXPECT_EQ(window->group->Height(), 580);
    EXPECT_EQ(window->tree->Height(), 550);
    EXPECT_EQ(window->tree->Server(), &window->records);
    // Nothing here called Fill() on this window, so opening it has to load the two kingdoms by
    // itself.
    EXPECT_EQ(window->records.Size(), 2);
    // OK closes it.
    xUi::eNotifyInfo info;
    info.code = KingdomsEditor::kApply;
    window->OnNotify(info);
    // The window is looked up again by name, since the old pointer must not be used once it has
    // closed.
    EXPECT_EQ(xUi::FindWindow(KingdomsEditor::kStateName), nullptr);
}

}  // namespace
