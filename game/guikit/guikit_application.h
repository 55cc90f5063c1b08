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
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_component_class.h"
#include "game/guikit/guikit_data_settings.h"
#include "game/guikit/guikit_property_value.h"
#include "game/guikit/guikit_window_registry.h"

namespace DXML {
class Node;
}

namespace GUI {

class BaseComponent;
class ComponentClipboard;
class ICursor;
class IFileStreamProvider;
class InputMessagesSpy;
struct InputEvent;
struct InterfaceMessage;
struct MessageParameter;
struct Point;
class LoadedWindowsTable;
class LogicWindow;
class StackWindow;
class VisualWindow;

using NamedValue = std::pair<string, PropertyValue>;
struct EventActions;
using EventTable = std::vector<EventActions>;

// Names ordered without regard to ASCII case.
struct GAME_API CaseBlindLess {
    bool operator()(const string& a, const string& b) const;
};
using CaseBlindNames = std::set<string, CaseBlindLess>;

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
    // The loaded window of the name (case-blind), or null; in design mode
    // the window is loaded first.
    VisualWindow* GetVisualWindow(const string& name);

    // Loading windows (the skin's registry names each window's file).
    // Makes sure the window is loaded; false (logged) when the registry
    // lacks it or its file gives no tree.
    bool LoadWindow(const string& name);
    // The root of the window file's first node, or null (logged, or
    // reported for a file that does not read).
    std::unique_ptr<BaseComponent> TXMLLoadWindowFromFile(const string& path);
    // A new component of the node's class that loaded the node; null for
    // an empty or unknown class.
    std::unique_ptr<BaseComponent> LoadComponentFromNode(const DXML::Node& node);
    // The window named by the node from its "Panel" child; the AND of them.
    bool LoadWindowFromNode(const DXML::Node& node);
    bool LoadWindowsFromNode(const DXML::Node& node);
    // Every registry entry that names no class or template (text mode), or
    // "windows.bin"; the AND of the loads.
    bool LoadAllWindows(bool textMode);
    // The root named (name and alias) and entered in the loaded windows;
    // the entry's index, -1 when refused.
    int32_t RegisterWindow(const string& name, std::unique_ptr<BaseComponent> root);
    // The same with the alias "root"; false for an empty name, no root or
    // a window of the name loaded already.
    bool AddWindow(const string& name, std::unique_ptr<BaseComponent> root);
    // Clears the loaded windows (closing the stack first).
    void UnloadWindows();
    // Reads the registry file; false (reported) when it is missing or broken.
    bool LoadWindowsRegistry(const string& path, IFileStreamProvider* provider);
    const WindowRegistry& GetWindowRegistry() const { return windowRegistry_; }
    // The cache of documents; made by Init.
    TXMLCache* GetTXMLCache() const { return txmlCache_.get(); }

    // Saving windows (the editor's folders).
    // The root under "Root" in the file: binary or UTF-8 text; false
    // (reported, the old file kept) when the write failed.
    bool TXMLSaveWindow(BaseComponent& root, const string& path, bool binary);
    // Writes the loaded window and enters it in the editor's registry
    // (written beside and renamed); false (logged) when it is not loaded.
    bool SaveWindowAs(const string& windowName, const string& fileName, bool binary);
    bool SaveWindow(const string& windowName, const string& fileName);
    // Every registry entry saved as text; the AND.
    bool SaveAllWindows();
    // The window root's property dump on the GUI log.
    void DumpWindowProperties(const string& windowName);
    // True for a loaded window.
    bool CheckForUniqueNames(const string& windowName);

    // Skins.
    // Reads "skins.xml" of the platform's root folder; false (reported)
    // when it is missing, broken or empty.
    bool LoadSkins();
    DataSettings& GetDataSettings() { return dataSettings_; }
    // Replaces everything of the skin in timed steps, or (deferred) keeps
    // the name for the next Update; nothing for the skin already in force
    // or already pending.
    void SetSkin(const string& name, bool deferred, bool loadAllWindows);
    void SetSkinDeferred(const string& name) { SetSkin(name, true, true); }
    const string& GetCurrentSkinName() const { return currentSkinName_; }
    const string& GetPendingSkinName() const { return pendingSkinName_; }
    // The skin's ".bin" (never selected by the game): reports it missing.
    bool LoadBinarySkin();
    // The skin's "templates.xml"; false (reported) when it does not read.
    bool LoadTemplates();
    // Hands every template's prototype to the top window's root.
    void UpdateTopWindowTemplates();

    // Default runtime property values, per upper-case class key.
    // Reads the skin's "DefaultPropertyValues.xml" (silently none when it
    // is missing), and in design mode its property list.
    void InitDefaultRuntimePropertiesFromFile();
    void LoadDefaultRuntimeProperties(const DXML::Node& node);
    void LoadDefaultPropertyList(const DXML::Node& node);
    // The class's list (an empty one made for a class without).
    std::vector<NamedValue>& GetDefaultPropertyValues(const string& className);
    std::vector<NamedValue>& GetDefaultPropertyList(const string& className);
    // Every class's declared values into the editor's
    // "DefaultPropertyValues.xml" (written beside and renamed).
    void SaveDefaultPropertyValues();
    // Design mode: the file again, then the top window's defaults.
    void ReloadDefaultRuntimeProperties();

    // The layout editor's mode: components fire no events in it and
    // layouts load on demand.
    bool IsDesignMode() const { return designMode_; }
    void SetDesignMode(bool designMode) { designMode_ = designMode; }
    // Switches design mode: turning it on opens the top window again; the
    // selection is kept, its mark following the mode.
    void SetEditMode(bool on);
    // Selects the component of the top window by exact name; false (and
    // nothing selected) when it lacks one.
    bool SelectComponent(const string& name);
    BaseComponent* GetSelectedComponent() const { return selectedComponent_; }
    // Selects the deepest visible component of the top window under the
    // point; false (nothing selected) when there is none.
    bool SelectComponentAtPoint(int x, int y);
    // A copy of the selection's event table; empty without a selection.
    EventTable GetSelectedComponentEvents() const;
    // Whether a visible component of the top window under the point (the
    // deepest and the ancestors holding the point) has a name of the set.
    bool IsNamedComponentAtPoint(const Point& point, const std::set<string>& names) const;
    // Every property of the top window's component with its value; empty
    // when there is no such component.
    std::vector<NamedValue> GetComponentProperties(const string& componentName) const;
    // What InsertComponentAtPoint makes.
    void SetInsertClassName(const string& className, bool skipDefaults);
    bool IsModified() const { return modified_; }
    // A component of the insert class, named uniquely in the top window,
    // under the selection at the point, then selected; modified is set first.
    bool InsertComponentAtPoint(const Point& point);
    // The component's "left" and "top" from an absolute point, less each
    // ancestor's own "left" and "top".
    void PlaceComponentAtPoint(BaseComponent& component, const Point& point);
    // The names below the component of the window, ordered case-blind.
    CaseBlindNames GetComponentTreeNames(const string& windowName, const string& componentName);
    // Appends the names of the descendants of the window's root whose class
    // is the one given (case-blind), depth first.
    void FindComponentsByClass(const string& windowName, const string& className, std::vector<string>& out);
    void FindComponentsByClassInTopWindow(const string& className, std::vector<string>& out);
    // The next component in tree order whose name holds the text
    // (case-blind) after current, wrapping to the first; null for none.
    BaseComponent* FindNextComponentByName(const string& windowName, const string& text, BaseComponent* current);
    BaseComponent* FindNextComponentByNameInTopWindow(const string& text, BaseComponent* current);
    // The program's one component clipboard.
    static ComponentClipboard& GetComponentClipboard();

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
    friend class LoadingFileScope;
    // Every logic window looks its layout up again (after a skin change).
    void RebindLogicWindows();
    Application();
    ~Application();
    // A window going away leaves the stack without a record.
    void ForgetWindow(LogicWindow* window);
    // The next message slot with the type, or null for a refused 17th.
    InterfaceMessage* OpenMessage(int32_t type);
    // The open message's next parameter when a typed AddParameter can write
    // it in place; null sends it the long way, which reports what is wrong.
    MessageParameter* NextTypedParameter();
    // The component the slot's message names, as the slot's kept look-up
    // has it, or found anew and kept.
    BaseComponent* FindNamedTarget(size_t slot);
    BaseComponent* RefreshKeptTarget(size_t slot);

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
    // The hash of the component name looked up last: messages go to one
    // component many times in a row.
    mutable string lastComponentName_;
    mutable uint32_t lastComponentHash_ = 0;
    std::unique_ptr<InterfaceMessage[]> messages_;
    // What each message slot's names found last, kept while the names, the
    // loaded windows and the window's tree (its root's stamp) stay as they
    // were: a slot mostly goes to the same component again.
    struct KeptTarget {
        BaseComponent* target = nullptr;
        const BaseComponent* root = nullptr;
        uint64_t windowsStamp = 0;
        uint64_t rootStamp = 0;
        bool valid = false;
    };
    static constexpr size_t kMessageSlots = 16;
    std::array<KeptTarget, kMessageSlots> keptTargets_{};
    size_t messageCount_ = 0;
    bool isBuildMessage_ = false;
    bool refusedMessageOpen_ = false;  // a 17th message: its parameters and end go nowhere
    bool shutDown_ = false;
    bool binaryMode_ = true;
    bool designMode_ = false;
    string loadingFile_;
    WindowRegistry windowRegistry_;
    std::unique_ptr<TXMLCache> txmlCache_;
    DataSettings dataSettings_;
    string currentSkinName_;
    string pendingSkinName_;
    std::map<string, std::vector<NamedValue>> defaultPropertyValues_;
    std::map<string, std::vector<NamedValue>> defaultPropertyList_;
    BaseComponent* selectedComponent_ = nullptr;
    string insertClassName_;
    bool insertSkipsDefaults_ = false;
    bool modified_ = false;
};

// The program's GUI application.
GAME_API Application& GetApplication();

}  // namespace GUI
