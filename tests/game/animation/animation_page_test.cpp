// The animation page: its layout and position, the one selected machine it
// follows, its buttons and its histories of ten lines.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "../support/extender_scene.h"
#include "../support/work_clip.h"
#include "app/scene_control_selection.h"
#include "base/event.h"
#include "game/animation/animation_page.h"
#include "loombase/console_script.h"
#include "scene/entity/entity_api.h"
#include "scene/scene/scene_events.h"
#include "script/atom.h"
#include "script/base.h"
#include "ui/pages.h"

namespace {

using Game::Animation::AnimPage;

// Runs the animation page against one spawned unit whose machine goes back and forth between two
// looped states, idle and walk. A test opens the page through its console command, selects the
// unit and lets quants pass, then reads the page's lists and histories. The page and the selection
// are reached globally, not held by the fixture, so the destructor has to close the one and clear
// the other before the next test.
class AnimPageTest : public testing::Test {
protected:
    AnimPageTest()
        : machine(MachinePrototype("{start \"idle\"} {state \"idle\" {tag \"idle\"} {to \"walk\"}}"
                                   "{state \"walk\" {tag \"move\"} {to \"idle\"}}"
                                   "{statework \"idle\" {looped} {animname \"clip_a\"}}"
                                   "{statework \"walk\" {looped} {animname \"clip_b\" {speed 2}}}")),
          unit(scene, *machine)
    {
        // The start state is entered in the first quant, so a test may count on idle only after
        // this step.
        unit.Spawn();
        scene.Step(40);
    }
    ~AnimPageTest() override
    {
        // WindowToggle would open a page that a test left closed, hence the check. This body runs
        // before the members are destroyed, so the page and the selection are gone while the
        // entity still exists.
        if (Page())
            xUi::WindowToggle("anim_page");
        xSceneControl::ClearSelection();
    }
    static AnimPage* Page() { return static_cast<AnimPage*>(xUi::FindWindow("anim_page")); }
    // Evaluates a new atom of the console command, which toggles the page: called while the page
    // is open, it closes it and returns null.
    static AnimPage* Open()
    {
        const auto* factory = xConsole::StaticBase().AtomFind("vhAnim");
        EXPECT_NE(factory, nullptr);
        const std::unique_ptr<xScript::eAtom> atom((*factory)());
        atom->Eval(nullptr, nullptr, nullptr, nullptr, nullptr);
        return Page();
    }
    // A quant of the scene and its announcement.
    void Quant()
    {
        // The machine moves first, so listeners to the announcement find the state it has after
        // the quant.
        scene.Step(40);
        eEvent(xScene::EVENT_QUANT).Send();
    }
    void Jump(AnimPage* page)
    {
        // Each state links only to the other one, so row 0 is always the way across.
        page->Targets()->Select(0);
        page->ToButton()->Click();
        Quant();
    }

    // The order matters: unit is built from scene and machine, and must be destroyed before them.
    ExtenderScene scene;
    std::unique_ptr<Game::Animation::AnimationsFSM> machine;
    WorkUnit unit;
};

TEST_F(AnimPageTest, TheLayoutFollowsItsListsAndTheFirstPageOpensBesideTheScreensEdge)
{
    AnimPage* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_STREQ(xUi::PageDescription("anim_page"), "Animation workspace.");
    EXPECT_TRUE(page->AbleClose());
    EXPECT_EQ(page->StatusBarText(), "multiple \\ none objects selected");
    EXPECT_EQ(page->States()->GetBound().right, 145);
    EXPECT_EQ(page->SetStateButton()->Top(), page->States()->Bottom() + 5);
    EXPECT_EQ(page->Targets()->Left(), 148);
    EXPECT_EQ(page->Subsets()->Left(), 221);
    EXPECT_EQ(page->ToButton()->Left(), 148);
    EXPECT_EQ(page->StateHistory()->Top(), page->SetStateButton()->Bottom() + 5);
    EXPECT_EQ(page->AnimHistory()->Top(), page->StateHistory()->Top());
    EXPECT_GT(page->AnimHistory()->Left(), page->StateHistory()->Right() + 3);
    EXPECT_EQ(page->Width(), page->AnimHistory()->Right() + 5);
    EXPECT_EQ(page->Height(), page->StateHistory()->Bottom() + page->StatusBarHeight() + 5);
    // Reopened where it was closed.
    EXPECT_EQ(page->Left(), xUi::Desktop()->Width() - 320);
    EXPECT_EQ(page->Top(), xUi::Desktop()->Height() - 450);
    page->Location(50, 60);
    // The first call closes the page and the second opens it at the stored place. The pointer is
    // taken anew because the old one belongs to the closed window.
    Open();
    EXPECT_EQ(Page(), nullptr);
    page = Open();
    EXPECT_EQ(page->Left(), 50);
    EXPECT_EQ(page->Top(), 60);
}

TEST_F(AnimPageTest, OnlyOneSelectedEntityWithAMachineIsFollowed)
{
    AnimPage* page = Open();
    // An entity without a machine.
    xEntity::eEntity* other = scene.Entity({});
    xSceneControl::SetSelection({unit.entity});
    ASSERT_EQ(page->Subject(), unit.entity);
    char expected[64];
    std::snprintf(expected, sizeof(expected), " id(%04x) name(%s)", unsigned(unit.entity->Id().Get()),
                  xEntity::Name(unit.entity).c_str());
    EXPECT_EQ(page->StatusBarText(), expected);
    // States lists both states in the order of their definition, while Targets holds only those
    // that idle links to.
    ASSERT_EQ(page->States()->Count(), 2);
    EXPECT_EQ(page->States()->Item(1), "walk");
    ASSERT_EQ(page->Targets()->Count(), 1);
    EXPECT_EQ(page->Targets()->Item(0), "walk");
    // The first pick has a machine but is not alone, the second is alone but has no machine;
    // either must empty the page.
    for (const std::vector<xEntity::eEntity*>& picked :
         {std::vector<xEntity::eEntity*>{unit.entity, other}, std::vector<xEntity::eEntity*>{other}}) {
        xSceneControl::SetSelection(picked);
        EXPECT_EQ(page->Subject(), nullptr);
        EXPECT_EQ(page->StatusBarText(), "multiple \\ none objects selected");
        EXPECT_EQ(page->States()->Count(), 0);
    }
    // Without a followed unit to lose, clearing the selection would prove nothing.
    xSceneControl::SetSelection({unit.entity});
    xSceneControl::ClearSelection();
    EXPECT_EQ(page->Subject(), nullptr);
}

TEST_F(AnimPageTest, TheButtonsDriveTheMachineAndTheEleventhHistoryLineDropsTheOldest)
{
    AnimPage* page = Open();
    xSceneControl::SetSelection({unit.entity});
    Quant();
    ASSERT_EQ(page->StateHistory()->Count(), 1);
    EXPECT_EQ(page->StateHistory()->Item(0), "idle");
    // A line holds the clip and its speed: clip_a has none given and shows s1, clip_b shows s2.
    EXPECT_EQ(page->AnimHistory()->Item(0), "clip_a s1;");
    Quant();  // nothing new
    EXPECT_EQ(page->StateHistory()->Count(), 1);
    EXPECT_EQ(page->AnimHistory()->Count(), 1);

    Jump(page);
    EXPECT_EQ(unit.State(), "walk");
    EXPECT_EQ(page->StateHistory()->Item(0), "walk");
    EXPECT_EQ(page->AnimHistory()->Item(0), "clip_b s2;");
    for (int i = 0; i < 10; ++i) {
        xSceneControl::SetSelection({unit.entity});  // the reachable states again
        Jump(page);
    }
    ASSERT_EQ(page->StateHistory()->Count(), AnimPage::kHistoryLines);
    ASSERT_EQ(page->AnimHistory()->Count(), AnimPage::kHistoryLines);
    // Twelve lines were written, idle and walk by turns: the newest is the
    // twelfth (walk), the oldest kept the third (idle).
    EXPECT_EQ(page->StateHistory()->Item(0), "walk");
    EXPECT_EQ(page->StateHistory()->Item(9), "idle");
    EXPECT_EQ(page->AnimHistory()->Item(9), "clip_a s1;");

    // "set state" asks the machine for the state's tag.
    unit.probe->requests.clear();
    // Row 1 is walk, which also carries the tag "move"; the request names the state itself.
    page->States()->Select(1);
    page->SetStateButton()->Click();
    EXPECT_EQ(unit.probe->requests, (std::vector<std::string>{"walk"}));
}

}  // namespace
