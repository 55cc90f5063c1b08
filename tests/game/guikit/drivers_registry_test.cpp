// The drivers registry, its null drivers and the input interfaces' state.
#include <gtest/gtest.h>

#include "game/guikit/guikit_drivers_registry.h"
#include "recording_drivers.h"

namespace {

// A render that counts its filled quads.
class CountingRender : public GuiTest::RecordingRender {
public:
    CountingRender() : RecordingRender(journal_) {}
    bool FillQuad(const GUI::Quad&, const GUI::Color&) override { return ++fills > 0; }
    int fills = 0;

private:
    GuiTest::Journal journal_;
};

TEST(DriversRegistry, UnknownNamesFallBackToTheNullDriver)
{
    GUI::DriversRegistry& drivers = GUI::DriversRegistry::Instance();
    CountingRender first;
    CountingRender second;
    EXPECT_FALSE(drivers.RegisterRender("test_render", nullptr));
    ASSERT_TRUE(drivers.RegisterRender("test_render", &first));
    drivers.SetRender("test_render");
    EXPECT_EQ(&drivers.GetRender(), &first);
    // Registering a name again replaces its entry but leaves the driver in use alone; only
    // SetRender looks the name up.
    ASSERT_TRUE(drivers.RegisterRender("test_render", &second));
    EXPECT_EQ(&drivers.GetRender(), &first);  // until selected again
    // An unregistered name does not keep the current driver but switches to the null one, so
    // callers get a usable reference.
    drivers.SetRender("never_registered");
    GUI::RenderInterface& null = drivers.GetRender();
    EXPECT_NE(&null, &first);
    EXPECT_EQ(null.GetScreenSize().width, 0);
    EXPECT_EQ(null.GetScreenSize().height, 0);
    EXPECT_TRUE(null.FillQuad(GUI::Quad{}, GUI::Color{}));
    EXPECT_FALSE(null.DrawVertices(nullptr));
    drivers.SetRender("default_render");
    EXPECT_EQ(&drivers.GetRender(), &null);

    drivers.SetLocalizer("never_registered");
    drivers.SetSoundManager("never_registered");
    drivers.SetInputDriver("never_registered");
    // The null localizer answers false and leaves the text as it was.
    string text = "#key";
    EXPECT_FALSE(drivers.GetLocalizer().Localize(text));
    EXPECT_EQ(text, "#key");
    EXPECT_TRUE(drivers.GetSoundManager().IsEnabled());
    ASSERT_NE(drivers.GetInputDriver().GetKeyboard(), nullptr);
}

TEST(DriversRegistry, RecordsPackAndClip)
{
    EXPECT_EQ((GUI::Color{0x80, 0x11, 0x22, 0x33}).Packed(), 0x80112233u);
    // The right edge is the last column inside the rectangle: 10 + 100 - 1 = 109.
    EXPECT_EQ((GUI::ClipRect{10, 20, 100, 50}).Right(), 109);
}

class TestKeyboard : public GUI::KeyboardInterface {
public:
    bool Update(float) override
    {
        // Each update moves a state on by one step: pressed becomes held and released becomes up,
        // while held and up stay.
        for (int& state : state_)
            state = state == GUI::KEY_PRESSED ? GUI::KEY_HELD : state == GUI::KEY_RELEASED ? GUI::KEY_UP : state;
        return true;
    }
    bool GetKeyPressed(int) override { return false; }
    void Press(int key) { state_[static_cast<size_t>(key)] = GUI::KEY_PRESSED; }
};

class TestMouse : public GUI::MouseInterface {
public:
    bool Update(float) override { return true; }
};

TEST(InputInterfaces, KeyStatesAgeAndLockingHidesThem)
{
    TestKeyboard keys;
    EXPECT_TRUE(keys.IsUp(28, false));
    keys.Press(28);
    EXPECT_TRUE(keys.IsDown(28, true));
    keys.Update(0.1f);
    // With true, IsDown accepts only a fresh press, which lasts until the next Update; with false,
    // a held key counts too.
    EXPECT_FALSE(keys.IsDown(28, true));
    EXPECT_TRUE(keys.IsDown(28, false));
    keys.SetLocked(true);
    EXPECT_FALSE(keys.IsDown(28, false));
    // A locked keyboard answers false to both questions, so not down does not mean up: key 1 was
    // never pressed.
    EXPECT_FALSE(keys.IsUp(1, false));
    EXPECT_FALSE(keys.IsDown(300, false));
}

TEST(InputInterfaces, MouseSpeedIsHeldAndAHeldPositionKeepsTheFirst)
{
    TestMouse mouse;
    mouse.SetSpeed(5.0f);
    // The speed is kept between 0.01 and 2, so 5 becomes 2 and 0 becomes 0.01.
    EXPECT_FLOAT_EQ(mouse.GetSpeed(), 2.0f);
    mouse.SetSpeed(0.0f);
    EXPECT_FLOAT_EQ(mouse.GetSpeed(), 0.01f);
    mouse.SetPosition({10, 20});
    mouse.HoldPosition(true);
    mouse.SetPosition({30, 40});
    // A second hold does not take the position anew, so 10 is still answered. Positions set
    // meanwhile are remembered and show on release, here 30.
    mouse.HoldPosition(true);
    EXPECT_EQ(mouse.GetPosition().x, 10);
    mouse.HoldPosition(false);
    EXPECT_EQ(mouse.GetPosition().x, 30);
    mouse.SetLocked(true);
    mouse.LockButton(0, true);
    mouse.SetLocked(false);
    // Button 0 reads as up once the mouse is unlocked, although it was locked in between.
    EXPECT_TRUE(mouse.IsButtonUp(0, false));
}

}  // namespace
