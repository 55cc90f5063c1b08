#pragma once
// The GUI application: the one root object of the framework. It owns the
// component classes, the loaded windows, the window stack and the message
// builder; every window opens and closes through it. The game starts it
// once and drives it once a frame (size, update, render, input).
//
//     GUI::Application& app = GUI::GetApplication();
//     if (!app.Init(true, true, &cursor, &provider)) return false;   // reported
//     app.SetScreenSize(800, 600);  app.Update(dt);  app.Render(dt);
//     app.ProcessInput(event);                      // 1 swallowed, 2 used, 0 not
//     app.BeginMessage("MENU_MAIN", "ok", GUI::MT_PROPERTIES_CHANGE);
//     app.AddParameter("visible", false);
//     app.EndMessage();                             // delivered at once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_component_class.h"
#include "game/guikit/guikit_property_value.h"

namespace GUI {

class BaseComponent;
class ICursor;
class IFileStreamProvider;
class InputMessagesSpy;
struct InputEvent;
struct InterfaceMessage;
struct Point;
class LoadedWindowsTable;
class LogicWindow;
class StackWindow;
class VisualWindow;

// One open or close asked of the application, in the order asked.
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

    // Start-up and shutdown.
    // Loads the settings, the framework's files and (with loadAllWindows)
    // the skin's windows in timed steps; false once a step reported a
    // missing or broken file, the rest skipped.
    bool Init(bool loadAllWindows, bool textFiles, ICursor* cursor, IFileStreamProvider* provider);
    // Releases the logic windows (last registered first), the windows, the
    // component classes and the spies.
    void Shutdown();
    bool IsShutDown() const { return shutDown_; }
    // The current cursor; a swap carries the cursor's name and visibility over.
    void SetCursorDriver(ICursor* driver);
    ICursor* GetCursorDriver() const { return cursor_; }
    IFileStreamProvider* GetFileStreamProvider() const { return provider_; }
    // The text edit's cursor period in seconds, from the settings.
    static float InputCursorBlinkTime();

    // The frame.
    // The window stack and every open window take the size.
    void SetScreenSize(int width, int height);
    // Input devices, sound, render, the stack, then a pending localization.
    void Update(float dt);
    // The stack and the cursor drawn between the render's begin and end of
    // frame: true when all three answered true.
    bool Render(float dt);
    // The cursor follows a move; 1 when the block mask swallows the event,
    // else the stack's answer (2 used, 0 not).
    int ProcessInput(const InputEvent& event);
    // The mask's bits set / cleared; whether any of them is set.
    void AddInputBlock(uint32_t mask) { inputBlockMask_ |= mask; }
    void RemoveInputBlock(uint32_t mask) { inputBlockMask_ &= ~mask; }
    bool IsInputBlocked(uint32_t mask) const { return (inputBlockMask_ & mask) != 0; }
    // Whether the point lies on the top window's root.
    bool IsPointOverTopWindow(const Point& point) const;

    // Localization.
    // The current localizer applied to the component and its subtree; a
    // failure is reported and leaves the component as it was.
    void Localize(BaseComponent* component);
    // With localizeNow and a pending name: that component of the top window
    // localized now; else the name kept for the next Update.
    void SetPendingLocalization(const string& componentName, bool localizeNow);
    const string& GetPendingLocalization() const { return pendingLocalization_; }

    // Messages: Begin, parameters, End delivers at once. Up to 16 nest.
    void BeginMessage(const string& windowName, const string& componentName, int32_t type);
    void BeginMessage(BaseComponent* component, int32_t type);
    void AddParameterToMessage(const string& name, const PropertyValue& value);
    // The value as a parameter of the open message; true.
    bool AddParameter(const string& name, int32_t value);
    bool AddParameter(const string& name, bool value);
    bool AddParameter(const string& name, float value);
    bool AddParameter(const string& name, const string& value);
    bool AddParameter(const string& name, const char* value) { return AddParameter(name, string(value)); }
    // Delivers the open message to its component, then to the spies.
    void EndMessage();
    bool IsBuildMessage() const { return isBuildMessage_; }
    // The open message addressed by its component's name from now on.
    void SafeConvertCurrentMessage();
    // The messages under construction or delivery.
    size_t GetMessageCount() const { return messageCount_; }
    // The property-change spy's line for messages changing the property.
    void SetPropertyChangeSpy(bool enabled, const string& componentName, const string& propertyName);
    void PropertyChangeSpyCheck(const InterfaceMessage& message, const string& componentName,
                                const string& propertyName) const;
    // The message between a header and a footer on the GUI log.
    void DumpMessage(const InterfaceMessage& message) const;
    // The component of a loaded window (case-blind): the root by its exact
    // name, else by the name's hash; null for "" or none.
    BaseComponent* FindComponent(const string& windowName, const string& componentName) const;
    BaseComponent* FindComponentInTopWindow(const string& componentName) const;
    // Copies of a component's or a root's value; the empty value for none.
    PropertyValue GetComponentProperty(const string& windowName, const string& componentName,
                                       const string& propertyName) const;
    PropertyValue GetWindowProperty(const string& windowName, const string& propertyName) const;

    // Windows on the stack.
    // Pushes the window (false for null), then localizes its root.
    bool OpenWindow(LogicWindow* window, int32_t layer, uint32_t flag);
    // Takes the window off the stack; false for null.
    bool CloseWindow(LogicWindow* window);
    // Closes the top window until none is top, then drops the rest.
    void CloseAllWindows();
    // The stack's stash: false when one is kept already / none is kept.
    bool SaveWindowsStack();
    bool RestoreWindowsStack();
    // The stack to the GUI log.
    void DumpWindowsStack() const;
    bool IsWindowOpened(const LogicWindow* window) const;
    // The open window of exactly the name, front to back; or null.
    LogicWindow* FindOpenedWindow(const string& name) const;
    // The top window, or null.
    LogicWindow* GetTopWindow() const;
    // The top window's name; "" when there is no top window.
    string GetTopWindowName() const;
    // Names a top window that has no logic window (callers that track the
    // top by name alone) until the next open or close.
    void SetTopWindowName(const string& name) { namedTop_ = name; }
    // The windows on the stack, back to front.
    std::vector<const LogicWindow*> GetWindows() const;
    // The layer of a window on the stack; -1 when it is not on it.
    int32_t GetLayer(const LogicWindow& window) const;

    // The opens and closes asked so far; Forget empties the record.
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

    // The framework's window stack and its table of loaded windows.
    StackWindow& GetWindowStack() { return *windowStack_; }
    const StackWindow& GetWindowStack() const { return *windowStack_; }
    LoadedWindowsTable& GetLoadedWindows() { return *loadedWindows_; }
    // The loaded window of the name (case-blind), or null.
    VisualWindow* GetVisualWindow(const string& name) const;

    // The layout editor's mode: components fire no events in it.
    bool IsDesignMode() const { return designMode_; }
    void SetDesignMode(bool designMode) { designMode_ = designMode; }

    // Spies, not owned: a null one is ignored, one registered is kept once;
    // activate makes it active.
    void AddInputMessagesSpy(InputMessagesSpy* spy, bool activate);
    // Takes the spy off the list.
    void RemoveInputMessagesSpy(InputMessagesSpy* spy);
    // Every active spy listing the type hears of it, in registration order.
    void NotifyInputMessagesSpies(BaseComponent* target, int32_t type);
    bool HasInputMessagesSpies() const { return !inputSpies_.empty(); }

private:
    friend class LogicWindow;
    Application();
    ~Application();
    // A window going away leaves the stack without a record.
    void ForgetWindow(LogicWindow* window);
    // The next message slot with the type, or null for a refused 17th.
    InterfaceMessage* OpenMessage(int32_t type);

    std::map<string, std::unique_ptr<ComponentClassRecord>> componentClasses_;
    std::unique_ptr<StackWindow> windowStack_;
    std::unique_ptr<LoadedWindowsTable> loadedWindows_;
    std::vector<InputMessagesSpy*> inputSpies_;
    std::vector<WindowCall> calls_;
    std::optional<string> namedTop_;
    ICursor* cursor_ = nullptr;
    IFileStreamProvider* provider_ = nullptr;
    uint32_t inputBlockMask_ = 0;
    string pendingLocalization_;
    bool spyEnabled_ = false;
    string spyComponentName_;
    string spyPropertyName_;
    std::unique_ptr<InterfaceMessage[]> messages_;
    size_t messageCount_ = 0;
    bool isBuildMessage_ = false;
    bool refusedMessageOpen_ = false;  // a 17th message: its parameters and end go nowhere
    bool shutDown_ = false;
    bool binaryMode_ = true;
    bool designMode_ = false;
};

// The program's GUI application.
GAME_API Application& GetApplication();

}  // namespace GUI
