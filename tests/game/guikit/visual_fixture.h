/*
 * Registers the control classes, builds the panel tree and puts a window over it, so that a test
 * has only to feed events and read the window's state. The fixture's constructor does this in
 * member order: the root first, then both children in it, then the window, which gets a bare
 * pointer to the root. The event builders return plain values and share no state.
 */
#pragma once
// A window tree of visual components for the GUI tests: a 200 x 100 root
// panel with two 50 x 20 panels, "a" at (10, 10) and "b" at (100, 10), both
// wanting the focus; and events built by kind.
//
//     class WindowTest : public GuiTest::VisualFixture {};
//     TEST_F(WindowTest, ...) { window.ProcessInput(Press(20, 15)); }
#include <memory>

#include "component_classes.h"
#include "game/guikit/controls/guikit_control_classes.h"
#include "game/guikit/controls/guikit_visual_component.h"
#include "game/guikit/guikit_visual_window.h"

namespace GuiTest {

// Runs again for each fixture, through MakeRoot, so the id table is thawed before the fabric is
// initialised once more.
inline void RegisterControls()
{
    RegisterClasses();
    GUI::Application& application = GUI::GetApplication();
    GUI::RegisterControlClasses(application);
    GUI::PropertyIdTable::Instance().ThawForTests();
    application.InitComponentFabric();
}

// The position is relative to the parent: (0, 0) in a panel at (10, 50) is (10, 50) in the root.
inline GUI::VisualComponent* AddPanel(GUI::BaseComponent& parent, const char* name, int x, int y, int w, int h)
{
    GUI::BaseComponent* made = parent.CreateChild("PANEL", name, false, false);
    // The list's element type is deduced from the first pair, so that one has to be spelled out.
    for (const auto& [property, value] : {std::pair{"left", x}, {"top", y}, {"width", w}, {"height", h}})
        made->SetPropertyByName(property, GUI::PropertyValue::Int(value));
    return made->AsVisualComponent();
}

inline GUI::InputEvent Mouse(uint16_t flags, int x, int y, uint32_t button = GUI::InputEvent::kLeftButton)
{
    GUI::InputEvent event;
    event.code = button;
    event.flags = flags;
    event.position = {x, y};
    event.kind = GUI::InputEvent::kMouse;
    return event;
}
inline GUI::InputEvent Move(int x, int y) { return Mouse(GUI::InputEvent::kMoved, x, y); }
inline GUI::InputEvent Press(int x, int y) { return Mouse(GUI::InputEvent::kPressed, x, y); }
inline GUI::InputEvent Release(int x, int y) { return Mouse(GUI::InputEvent::kReleased, x, y); }
inline GUI::InputEvent Key(uint32_t code, uint16_t flags)
{
    GUI::InputEvent event;
    event.code = code;
    event.flags = flags;
    event.kind = GUI::InputEvent::kKey;
    return event;
}

// A 200 x 100 root panel named "root".
inline std::unique_ptr<GUI::BaseComponent> MakeRoot()
{
    RegisterControls();
    std::unique_ptr<GUI::BaseComponent> made = GUI::GetApplication().CreateComponent("PANEL");
    made->AssignName("root");
    made->SetPropertyByName("width", GUI::PropertyValue::Int(200));
    made->SetPropertyByName("height", GUI::PropertyValue::Int(100));
    return made;
}

class VisualFixture : public ::testing::Test {
protected:
    VisualFixture() : root(MakeRoot()), a(AddFocusable("a", 10)), b(AddFocusable("b", 100)), window(root.get()) {}

    GUI::VisualComponent* AddFocusable(const char* name, int x)
    {
        GUI::VisualComponent* panel = AddPanel(*root, name, x, 10, 50, 20);
        panel->SetPropertyByName("wants_focus", GUI::PropertyValue::Bool(true));
        return panel;
    }

    // Declared before a, b and window because their initialisers use it; it is also destroyed
    // after the window that points at it.
    std::unique_ptr<GUI::BaseComponent> root;
    GUI::VisualComponent* a;
    GUI::VisualComponent* b;
    GUI::VisualWindow window;
};

}  // namespace GuiTest
