#pragma once
// The GUI's logic windows and the stack they are shown on. A logic window
// has a name by which it is found; opening it puts it on the stack at a
// layer (above every window of that layer or below), closing takes it off.
// The top of the stack is the window the player sees first. Until the GUI
// draws, the stack and every call made on it are only recorded.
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

namespace GUI {

class GAME_API LogicWindow {
public:
    // Registers the window under the name; a second window of a name that
    // is taken replaces the first in the look-up.
    explicit LogicWindow(const string& name);
    // Off the stack and out of the look-up.
    virtual ~LogicWindow();
    LogicWindow(const LogicWindow&) = delete;
    LogicWindow& operator=(const LogicWindow&) = delete;

    const string& GetName() const { return name_; }
    // Onto the stack above every window of this layer or below; a window
    // that is open already moves there.
    void Open(int32_t layer, uint32_t flag);
    // Off the stack; nothing when it is not on it.
    void Close();
    // Whether it is on the stack.
    bool IsOpened() const;
    // Whether it is the top of the stack.
    bool IsTopWindow() const;

    // The registered window of the name, or null.
    static LogicWindow* Find(const string& name);

private:
    string name_;
};

// One call made on the stack, in the order made.
struct WindowCall {
    string window;
    bool open = false;  // false: a close
    int32_t layer = 0;
    uint32_t flag = 0;
};

class GAME_API Application {
public:
    // The GUI application of the program.
    static Application& Instance();

    // The top window's name; the empty text when the stack is empty.
    const string& GetTopWindowName() const { return topName_; }
    // Names a top window that has no logic window (callers that track the
    // top by name alone); the next change of the stack names it again.
    void SetTopWindowName(const string& name) { topName_ = name; }
    // Closes every window on the stack, the top first.
    void CloseAllWindows();
    // The windows on the stack, bottom first.
    std::vector<const LogicWindow*> GetWindows() const;
    // The layer a window on the stack was opened at; -1 when it is not on it.
    int32_t GetLayer(const LogicWindow& window) const;

    // The calls made on the stack; Forget empties the record.
    const std::vector<WindowCall>& GetCalls() const { return calls_; }
    void ForgetCalls() { calls_.clear(); }

    // The component classes, keyed by their upper-case names.
    // Takes the record; false (the record freed) for a null record or a
    // class registered already.
    bool RegisterComponentClass(const string& className, std::unique_ptr<ComponentClassRecord> record);
    // Whether the name, in any case, is a registered class.
    bool IsComponentClass(const string& name) const;
    // A new initialized component of the class; null for a class not registered.
    std::unique_ptr<BaseComponent> CreateComponent(const string& className) const;
    // The registered keys in key order.
    std::vector<string> GetComponentClassNames() const;
    // Declares every class's properties, in key order, then freezes the
    // property id table.
    void InitComponentFabric();
    // A component of a tree is being deleted.
    void OnComponentDeleted(BaseComponent* component);

private:
    friend class LogicWindow;
    struct Entry {
        LogicWindow* window;
        int32_t layer;
    };

    Application() = default;
    void Insert(LogicWindow& window, int32_t layer, uint32_t flag);
    void Remove(LogicWindow& window, bool record);
    void TopChanged();

    std::vector<Entry> stack_;
    std::vector<WindowCall> calls_;
    string topName_;
    std::map<string, std::unique_ptr<ComponentClassRecord>> componentClasses_;
};

// The program's GUI application.
GAME_API Application& GetApplication();

}  // namespace GUI
