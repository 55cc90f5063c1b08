// The sound page: its layout and place, the one selected entity it edits,
// and its buttons.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/scene_control_selection.h"
#include "game/extenders/extenders_extender.h"
#include "game/sound/sound_extender.h"
#include "game/sound/sound_generic_group.h"
#include "game/sound/sound_page.h"
#include "game/utility/utility_delete_extender.h"
#include "loombase/console_script.h"
#include "rix/value.h"
#include "scene/entity/entity_api.h"
#include "script/atom.h"
#include "script/base.h"
#include "tests/game/support/extender_scene.h"
#include "ui/pages.h"

namespace {

using Game::Sound::SoundPage;

class SoundPageTest : public testing::Test {
protected:
    // This body runs before the scene member is destroyed, so the selection is emptied while its
    // entities' scene still exists. The page is toggled only when it is open, because a toggle of
    // a closed page would open it.
    ~SoundPageTest() override
    {
        if (Page())
            xUi::WindowToggle("sound_page");
        xSceneControl::ClearSelection();
    }
    // The window is found by name and cast without a check, so "sound_page" must stay the name of
    // a SoundPage. A closed page gives null.
    static SoundPage* Page() { return static_cast<SoundPage*>(xUi::FindWindow("sound_page")); }
    // Runs the console command as a user would, through the registered factory, whose new atom is
    // owned here. The command opens a closed page and closes an open one, so the result is null
    // after every second call.
    static SoundPage* Toggle()
    {
        const auto* factory = xConsole::StaticBase().AtomFind("vhSound");
        EXPECT_NE(factory, nullptr);
        const std::unique_ptr<xScript::eAtom> atom((*factory)());
        atom->Eval(nullptr, nullptr, nullptr, nullptr, nullptr);
        return Page();
    }
    static void Press(SoundPage* page, const char* caption)
    {
        xUi::eButton* button = page->Button(caption);
        // A missing button ends only this helper. The calling test goes on with its next line.
        ASSERT_NE(button, nullptr) << caption;
        button->Click();
    }
    // Null when the entity has no sound extender, which the tests use to tell "no extender" from
    // "an extender without a group".
    static Game::Sound::eSound* Sound(xEntity::eEntity* entity) { return Game::Extender<Game::Sound::eSound>(entity); }

    ExtenderScene scene;
};

TEST_F(SoundPageTest, TheLayoutStacksItsRowsAndTheFirstPageOpensBesideTheScreensCorner)
{
    SoundPage* page = Toggle();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Title(), "Sound workspace");
    EXPECT_FALSE(page->AbleClose());
    EXPECT_EQ(page->StatusBarText(), "multiple \\ none objects selected");
    const xUi::eRIXEditor* editor = page->Editor();
    EXPECT_EQ(editor->Left(), 5);
    EXPECT_EQ(editor->Top(), 25);
    EXPECT_EQ(editor->Width(), 450);
    EXPECT_EQ(editor->Height(), 250);
    // From here on, places are checked against the neighbouring control and its gap, so a button
    // of another size does not break the expectations.
    EXPECT_EQ(page->Button("store")->Top(), editor->Bottom() + 5);
    const xUi::eButton* set = page->Button("set");
    const xUi::eButton* del = page->Button("del");
    EXPECT_EQ(set->Top(), page->Button("store")->Bottom() + 5);
    EXPECT_EQ(del->Left(), set->Right() + 8);
    EXPECT_EQ(page->KindCombo()->Left(), del->Right() + 6);
    EXPECT_EQ(page->KindCombo()->Width(), 140);
    ASSERT_EQ(page->KindCombo()->Count(), 4);
    EXPECT_EQ(page->KindCombo()->Item(1), "behavior");
    EXPECT_EQ(page->KindCombo()->Selected(), 0);
    EXPECT_EQ(page->EventCombo()->Left(), page->Button("event stop")->Right() + 3);
    ASSERT_EQ(page->EventCombo()->Count(), 19);
    EXPECT_EQ(page->EventCombo()->Item(0), "generic");
    EXPECT_EQ(page->EventCombo()->Selected(), 0);
    EXPECT_EQ(page->Button("sound helper")->Left(), page->Button("toggle info")->Right() + 8);
    EXPECT_EQ(page->Width(), editor->Right() + 5);
    EXPECT_EQ(page->Height(), page->Button("sound helper")->Bottom() + page->StatusBarHeight() + 5);

    // The first place depends on the desktop: one of 1024 by 768 would put the page at 554, 318.
    EXPECT_EQ(page->Left(), xUi::Desktop()->Width() - 470);
    EXPECT_EQ(page->Top(), xUi::Desktop()->Height() - 450);
    // Reopened where it was closed.
    page->Location(40, 70);
    // The second toggle closes the page and the third opens it again. The pointer must be fetched
    // anew, as the old one belongs to the closed page.
    EXPECT_EQ(Toggle(), nullptr);
    page = Toggle();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Left(), 40);
    EXPECT_EQ(page->Top(), 70);
}

TEST_F(SoundPageTest, OnlyOneSelectedEntityIsEditedAndTheLastOneIsKept)
{
    SoundPage* page = Toggle();
    xEntity::eEntity* mill = scene.Entity({});
    xEntity::eEntity* other = scene.Entity({});
    xSceneControl::SetSelection({mill});
    ASSERT_EQ(page->Subject(), mill);
    char expected[64];
    // The id is padded to at least four hexadecimal digits, so an id of 26 shows as 001a.
    std::snprintf(expected, sizeof(expected), " id(%04x) name(%s)", unsigned(mill->Id().Get()),
                  xEntity::Name(mill).c_str());
    EXPECT_EQ(page->StatusBarText(), expected);
    // The status bar and the subject part ways here. Two entities, or none, change the text, but
    // the page goes on editing the last single one.
    xSceneControl::SetSelection({mill, other});
    EXPECT_EQ(page->StatusBarText(), "multiple \\ none objects selected");
    EXPECT_EQ(page->Subject(), mill);
    xSceneControl::ClearSelection();
    EXPECT_EQ(page->Subject(), mill);
}

TEST_F(SoundPageTest, SetGivesTheEntityAGroupOfTheChosenKindAndDelTakesTheExtenderOff)
{
    SoundPage* page = Toggle();
    xEntity::eEntity* mill = scene.Entity({});
    xSceneControl::SetSelection({mill});
    ASSERT_EQ(Sound(mill), nullptr);

    // "behavior" makes the extender, which gets no group: nothing to edit.
    page->KindCombo()->Selected(1);
    Press(page, "set");
    ASSERT_NE(Sound(mill), nullptr);
    EXPECT_EQ(Sound(mill)->group, nullptr);
    EXPECT_TRUE(page->Editor()->Items().empty());

    // The second "set" works on an entity that already has its extender, and this time the chosen
    // kind brings a group.
    page->KindCombo()->Selected(0);
    Press(page, "set");
    ASSERT_NE(Sound(mill)->group, nullptr);
    // The editor serves the extender and not the group, so its paths start with the group, as in
    // "generic/period".
    EXPECT_EQ(page->Editor()->Server(), Sound(mill));
    EXPECT_FALSE(page->Editor()->Items().empty());

    // The event buttons and the two idle ones change nothing on the page.
    for (const char* caption : {"event start", "event stop", "toggle info", "sound helper"})
        Press(page, caption);
    EXPECT_EQ(page->Title(), "Sound workspace");

    Press(page, "del");
    EXPECT_EQ(Sound(mill), nullptr);
    // The editor has to let go of its server too, or it would go on pointing at an extender that
    // was taken off.
    EXPECT_EQ(page->Editor()->Server(), nullptr);
}

TEST_F(SoundPageTest, StoreWritesOnlyPendingEditsAndAnEditMarksTheTitle)
{
    SoundPage* page = Toggle();
    xEntity::eEntity* mill = scene.Entity({});
    xSceneControl::SetSelection({mill});
    // The kind box still stands at its first entry, the one that gives a group, so there is
    // something to edit.
    Press(page, "set");
    ASSERT_NE(Sound(mill)->group, nullptr);

    xRix::eValue period;
    const float seconds = 2.5f;
    period.Pack(&seconds, &typeid(float), sizeof(float));
    ASSERT_TRUE(page->Editor()->Edit("generic/period", period));
    EXPECT_EQ(page->Title(), "Sound workspace *changed*");
    // Without pending changes "store" does nothing, not even the title.
    page->Editor()->ClearChanges();
    Press(page, "store");
    EXPECT_EQ(page->Title(), "Sound workspace *changed*");

    ASSERT_TRUE(page->Editor()->Edit("generic/period", period));
    Press(page, "store");
    EXPECT_EQ(page->Title(), "Sound workspace");
    // The cast checks the kind of group as well as its value, and the group is looked up again
    // after the store.
    const auto* group = dynamic_cast<const Game::Sound::GenericGroup*>(Sound(mill)->group.get());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->period, 2.5f);

    // The extender gone since the edit: the edit is reported lost.
    ASSERT_TRUE(page->Editor()->Edit("generic/period", period));
    // The text is taken before the store, because the loss is told by appending to it.
    const std::string status = page->StatusBarText();
    // The extender is removed directly and not through "del", so the page learns of it only when
    // it stores.
    Utility::DeleteExtender<Game::Sound::eSound>(mill);
    Press(page, "store");
    EXPECT_EQ(page->StatusBarText(), status + " is DELETED on Store!!!");
    EXPECT_EQ(page->Editor()->Server(), nullptr);
}

TEST_F(SoundPageTest, AnEntityDestroyedSinceItsSelectionIsLeftAloneAndItsEditReportedLost)
{
    SoundPage* page = Toggle();
    xEntity::eEntity* mill = scene.Entity({});
    xSceneControl::SetSelection({mill});
    Press(page, "set");
    xRix::eValue period;
    const float seconds = 2.5f;
    period.Pack(&seconds, &typeid(float), sizeof(float));
    ASSERT_TRUE(page->Editor()->Edit("generic/period", period));
    const std::string status = page->StatusBarText();

    // The entity leaves the scene first and is then destroyed. From here on mill dangles, so the
    // test asks only the page, whose subject must now be null.
    scene.scene.RemoveNow(mill);
    mill->Destroy();
    EXPECT_EQ(page->Subject(), nullptr);
    // Nothing to set a group on, take off or sound.
    for (const char* caption : {"set", "del", "event start", "event stop"})
        Press(page, caption);
    // With no subject the four buttons return without a word. The pending edit survives them, and
    // only "store" reports it lost.
    EXPECT_EQ(page->StatusBarText(), status);
    Press(page, "store");
    EXPECT_EQ(page->StatusBarText(), status + " is DELETED on Store!!!");
    EXPECT_EQ(page->Editor()->Server(), nullptr);
}

}  // namespace
