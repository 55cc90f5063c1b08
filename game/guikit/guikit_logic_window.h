#pragma once
// The GUI's logic windows: the game's half of a window. A logic window has
// a name by which it is found; opening it puts it on the application's
// window stack at a layer (a smaller layer lies in front: 1 for modal
// boxes, 2 for ordinary windows), closing takes it off. The stack tells it
// when it opens, closes, becomes or stops being the top window.
//
//     GUI::LogicWindow menu("MENU_MAIN");            // findable while it lives
//     menu.Open(2, 0);
//     if (GUI::Application::Instance().GetTopWindowName() == "MENU_MAIN") ...
//     GUI::Application::Instance().CloseAllWindows();   // top first
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_component_class.h"
#include "game/guikit/guikit_property_value.h"

namespace GUI {

class InputMessagesSpy;
class LoadedWindowsTable;
class StackWindow;
class VisualWindow;
struct InputEvent;

class GAME_API LogicWindow {
public:
    // Registers the window under the name (a second window of a name that
    // is taken replaces the first in the look-up) and binds it to the
    // loaded window of the name, when there is one.
    explicit LogicWindow(const string& name);
    // Off the stack and out of the look-up.
    virtual ~LogicWindow();
    LogicWindow(const LogicWindow&) = delete;
    LogicWindow& operator=(const LogicWindow&) = delete;

    // The bound window's name, else the layout name.
    const string& GetName() const;
    const string& GetLayoutName() const { return name_; }
    // Onto the stack at the layer, in front of its layer's windows unless
    // an exclusive one leads it; a window that is open already moves there.
    bool Open(int32_t layer, uint32_t flag);
    // Off the stack; nothing when it is not on it.
    bool Close();
    // Whether it is on the stack.
    bool IsOpened() const;
    // Whether it is the top of the stack.
    bool IsTopWindow() const;

    // The loaded window it is bound to, or null; its root and hovered component.
    VisualWindow* GetVisualWindow() const { return visualWindow_; }
    bool IsVisualWindow() const { return visualWindow_ != nullptr; }
    BaseComponent* GetRootComponent() const;
    BaseComponent* GetHoveredComponent() const;
    // Binds it (null: unbinds); the application binds it at construction.
    void BindVisualWindow(VisualWindow* window) { visualWindow_ = window; }

    // The stack's notifications: the bound window first, then the hook.
    void NotifyOpen();
    void NotifyClose();
    void NotifyBecameTop();
    void NotifyLostTop();
    void NotifyResize(int width, int height);
    // 2 when the bound window used the event, else OnInput's answer.
    int ProcessInput(const InputEvent& event);

    // The window's hooks; the base's do nothing.
    virtual void OnOpen() {}
    virtual void OnClose() {}
    virtual void OnBecameTop() {}
    virtual void OnLostTop() {}
    // Input the bound window did not use: 2 handled, 0 for the next window.
    virtual int OnInput(const InputEvent&) { return 0; }
    virtual void OnResize(int, int) {}
    virtual void BeforeUpdate(float) {}
    virtual void AfterUpdate(float) {}
    virtual void BeforeDraw(float) {}
    virtual void AfterDraw(float) {}

    // The window's children by name.
    // Opens (sends) one property-change message for the window, one open at
    // a time (GUI::BeginChangePropertiesForWindow).
    void BeginChangeProperties();
    void EndChangeProperties();
    // Each sends the child its "visible", "active" or "text" in a
    // property-change message of its own.
    void SetChildVisible(const string& childName, bool visible);
    void SetChildActive(const string& childName, bool active);
    void SetChildText(const string& childName, const string& text);
    // Sends the child MT_BUTTON_SET_CHECKED with "checked".
    void SetChildChecked(const string& childName, bool checked);
    // The child button's state; false for a child that is no button.
    bool IsChildChecked(const string& childName) const;
    // The child's "text"; "" when there is no such child.
    string GetChildText(const string& childName) const;
    // The child's property as T (int32_t, bool, float or string); the
    // empty value's slot, after the assertion, for an unbound window or a
    // missing child.
    template <class T>
    T GetProperty(const string& childName, const string& propertyName) const;

    // The registered window of the name, or null.
    static LogicWindow* Find(const string& name);

private:
    // Looks the layouts up again after a skin change.
    friend class Application;
    void ChangeChild(const string& childName, const char* property, const PropertyValue& value);
    // The child of the name in the bound root, asserted when missing.
    const PropertyValue& ChildValue(const string& childName, const string& propertyName) const;

    VisualWindow* visualWindow_ = nullptr;
    string name_;
};

template <>
GAME_API int32_t LogicWindow::GetProperty<int32_t>(const string& childName, const string& propertyName) const;
template <>
GAME_API bool LogicWindow::GetProperty<bool>(const string& childName, const string& propertyName) const;
template <>
GAME_API float LogicWindow::GetProperty<float>(const string& childName, const string& propertyName) const;
template <>
GAME_API string LogicWindow::GetProperty<string>(const string& childName, const string& propertyName) const;

}  // namespace GUI

#include "game/guikit/guikit_application.h"
