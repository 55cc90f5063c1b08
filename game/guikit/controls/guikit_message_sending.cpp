// Property-change messages for one window at a time.
#include "game/guikit/controls/guikit_message_sending.h"

#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/guikit/guikit_message_types.h"

namespace GUI {
namespace {

// Gathers property changes into messages of the application, with one change open at a time for
// the whole program. BeginChangePropertiesForWindow opens a message to the window's root,
// ChangeProperty adds to it or puts a child's message in between, and EndChangeProperties closes
// it. changeOpen guards that order, and the calls share changedWindow as the address.
bool changeOpen = false;
string changedWindow;  // kept after the end: it names the window in later error lines
xInternal::PropertyChangeWatch watch = nullptr;

void Watched(const string& component, const string& property, const PropertyValue& value)
{
    if (watch)
        watch(changedWindow, component, property, value);
}

}  // namespace

void BeginChangePropertiesForWindow(const string& windowName)
{
    // The change already open goes on with its own window; the new name is ignored.
    if (changeOpen) {
        GUI_LOG(StdLib::LogManager::StdErr(), "ERROR: BeginChangePropertiesForWindow( " << changedWindow << " )");
        return;
    }
    changeOpen = true;
    changedWindow = windowName;
    GetApplication().BeginMessage(windowName, windowName, MT_PROPERTIES_CHANGE);
}

void ChangeProperty(const string& property, const PropertyValue& value)
{
    if (!changeOpen) {
        GUI_LOG(StdLib::LogManager::StdErr(), "ERROR: ChangeProperty( " << property << " )");
        return;
    }
    Watched("", property, value);
    GetApplication().AddParameterToMessage(property, value);
}

void ChangeProperty(const string& component, const string& property, const PropertyValue& value)
{
    if (!changeOpen) {
        GUI_LOG(StdLib::LogManager::StdErr(), "ERROR: ChangeProperty( " << changedWindow << ", " << property << " )");
        return;
    }
    Watched(component, property, value);
    Application& application = GetApplication();
    // The root's message is closed first and a new one opened after the child's, which keeps call
    // order. Root a, child b, root c become three messages: a to the root, b to the child, c to
    // the root.
    application.EndMessage();
    application.BeginMessage(changedWindow, component, MT_PROPERTIES_CHANGE);
    application.AddParameterToMessage(property, value);
    application.EndMessage();
    application.BeginMessage(changedWindow, changedWindow, MT_PROPERTIES_CHANGE);
}

void EndChangeProperties()
{
    if (!changeOpen) {
        GUI_LOG(StdLib::LogManager::StdErr(), "ERROR: EndChangeProperties");
        return;
    }
    GetApplication().EndMessage();
    changeOpen = false;
}

namespace xInternal {

void WatchPropertyChanges(PropertyChangeWatch watched) { watch = watched; }

}  // namespace xInternal

}  // namespace GUI
