// The game's main page: the page the start-up shows holds the scene view,
// one at a time.
#include <gtest/gtest.h>

#include "app/scene_view.h"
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

    ASSERT_TRUE(xUi::xPage::Show("main_page", false));
    EXPECT_NE(xUi::xPage::Current(), page);
    EXPECT_EQ(xSceneControl::View(), view);
    EXPECT_EQ(xUi::xPage::Current()->GetDialog("scene_view"), nullptr);
    xUi::Done();
}

}  // namespace
