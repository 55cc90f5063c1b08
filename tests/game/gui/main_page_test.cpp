// The game's main page: the page the start-up shows holds the scene view,
// one at a time.
#include <gtest/gtest.h>

#include "app/scene_view.h"
#include "base/global_module.h"
#include "game/gui/gui_entity_selection_control.h"
#include "game/gui/gui_main_page.h"
#include "ui/pages.h"
#include "ui/ui_frame.h"

namespace {

TEST(MainPage, ShownByNameItHoldsTheSceneViewAndASecondMakesNoOther)
{
    xUi::Init();
    xUi::eDialog* desktop = xUi::GetDesktop();
    ASSERT_NE(desktop, nullptr);
    xSceneControl::ViewDestroy();
    ASSERT_TRUE(xUi::xPage::Show("main_page", false));
    xUi::eDialog* page = xUi::xPage::Current();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Name(), "main_page");
    EXPECT_EQ(page->Width(), desktop->Width());
    EXPECT_EQ(page->Height(), desktop->Height());
    xUi::eDialog* view = xSceneControl::View();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->Parent(), page);
    // The level's input goes to the game's own scene control.
    ASSERT_NE(Game::GameEntitySelectionControl::Current(), nullptr);
    EXPECT_STREQ(Game::GameEntitySelectionControl::Current()->Name(), "vh_entity_manager");

    ASSERT_TRUE(xUi::xPage::Show("main_page", false));
    EXPECT_NE(xUi::xPage::Current(), page);
    EXPECT_EQ(xSceneControl::View(), view);
    EXPECT_EQ(xUi::xPage::Current()->GetDialog("scene_view"), nullptr);
    xUi::Done();
    // The scene controls' list goes with the shell's modules.
    GlobalDestroy("app");
}

}  // namespace
