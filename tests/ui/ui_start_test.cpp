// The ui's start and end: Init makes the "desktop" dialog the root unless
// one is installed, and Done lets go of the one it made only.
#include <gtest/gtest.h>

#include "ui/dialog.h"
#include "ui/dialog_class.h"
#include "ui/ui_frame.h"

namespace {

int desktopsGone = 0;

class eCountedDesktop : public xUi::eDialog {
public:
    ~eCountedDesktop() override { ++desktopsGone; }
};

const xUi::eDialogClass desktopClass("desktop", []() -> xUi::eDialog* { return new eCountedDesktop; });

TEST(UiStartTest, InitMakesTheDesktopOnceAndDoneLetsItGo)
{
    desktopsGone = 0;
    xUi::Init();
    xUi::eDialog* desktop = xUi::GetDesktop();
    ASSERT_NE(desktop, nullptr);
    EXPECT_EQ(desktop->Name(), "desktop");
    xUi::Init();
    EXPECT_EQ(xUi::GetDesktop(), desktop);
    xUi::Done();
    EXPECT_EQ(xUi::GetDesktop(), nullptr);
    EXPECT_EQ(desktopsGone, 1);
    xUi::Done();
    EXPECT_EQ(desktopsGone, 1);
}

TEST(UiStartTest, InitKeepsARootTheCallerInstalled)
{
    desktopsGone = 0;
    eCountedDesktop own;
    xUi::InstallDesktop(&own);
    xUi::Init();
    EXPECT_EQ(xUi::GetDesktop(), &own);
    xUi::Done();
    EXPECT_EQ(xUi::GetDesktop(), nullptr);
    EXPECT_EQ(desktopsGone, 0);
}

}  // namespace
