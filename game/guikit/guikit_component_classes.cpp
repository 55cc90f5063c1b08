// The application's registry of component classes.
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/guikit/guikit_property_id_table.h"
#include "game/guikit/guikit_templates_manager.h"
#include "game/guikit/internal/guikit_class_key.h"
#include "game/guikit/guikit_visual_window.h"
#include "game/stdlib/stdlib_debug.h"

namespace GUI {

using Internal::ClassKey;


// Takes ownership of the record in every case, so a refused one is destroyed on return. Names
// differing only in case share a key: after "Panel", registering "PANEL" is logged and refused,
// and the first record stays.
bool Application::RegisterComponentClass(const string& className, std::unique_ptr<ComponentClassRecord> record)
{
    if (!record) {
        GUI_LOG(StdLib::LogManager::StdErr(), "Failed to register component with null pointer " << className);
        AssertEx(false, "Failed to register component with null pointer.\r\nSee log for details");
        return false;
    }
    const string key = ClassKey(className);
    if (componentClasses_.count(key) != 0) {
        GUI_LOG(StdLib::LogManager::StdErr(), "Failed second registrate component! " << key);
        return false;
    }
    componentClasses_.emplace(key, std::move(record));
    return true;
}

bool Application::IsComponentClass(const string& name) const
{
    const string key = ClassKey(name);
    return componentClasses_.count(key) != 0 || TemplatesManager::GetTemplatesManager().IsRegistered(key);
}

// A registered class wins over a template of the same name. The result is null when neither exists
// or when the class's create function returns null.
std::unique_ptr<BaseComponent> Application::CreateComponent(const string& className) const
{
    const string key = ClassKey(className);
    const auto found = componentClasses_.find(key);
    if (found == componentClasses_.end()) {
        // A template's name serves as a class name.
        const TemplatesManager& templates = TemplatesManager::GetTemplatesManager();
        return templates.IsRegistered(key) ? templates.IntanceTemplate(key) : nullptr;
    }
    std::unique_ptr<BaseComponent> component = found->second->create();
    if (component) {
        // The create function hands over an uninitialized component, so it is initialized before
        // the record's shared tables are offered to it. Components made from templates return
        // above and skip these steps.
        component->Initialize();
        component->ShareSlotTable(found->second->slotTable);
        component->ShareHandlerTable(found->second->handlerTable);
    }
    return component;
}

// Gives the registry's upper-case keys, not the spelling used at registration; template names are
// not included.
std::vector<string> Application::GetComponentClassNames() const
{
    std::vector<string> names;
    for (const auto& entry : componentClasses_)
        names.push_back(entry.first);
    return names;
}

// Makes one throwaway component of each registered class just to run FillProperties, without
// Initialize. Freeze follows the loop so that every class fills its properties while the table is
// still open; classes should therefore be registered before this call.
void Application::InitComponentFabric()
{
    for (const auto& entry : componentClasses_)
        if (std::unique_ptr<BaseComponent> component = entry.second->create())
            component->FillProperties();
    PropertyIdTable::Instance().Freeze();
}

namespace {

// Visits the component and then all its descendants, so it needs the subtree still attached and
// alive.
void ForgetSubtree(VisualWindow& window, BaseComponent& component)
{
    window.ForgetComponent(&component);
    for (size_t i = 0; i < component.GetChildCount(); ++i)
        ForgetSubtree(window, *component.GetChild(i));
}

}  // namespace

void Application::OnComponentDeleted(BaseComponent* component)
{
    // The window of the tree forgets the component and everything under it,
    // open or not: its focus list would point at them otherwise.
    // A selection inside the deleted subtree goes with it.
    for (const BaseComponent* at = selectedComponent_; component && at; at = at->GetParent())
        if (at == component) {
            selectedComponent_ = nullptr;
            break;
        }
    if (component)
        if (VisualWindow* window = component->FindWindowLink())
            ForgetSubtree(*window, *component);
}

}  // namespace GUI
