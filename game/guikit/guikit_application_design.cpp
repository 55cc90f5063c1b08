// The application's design mode: selection, insertion, placement, searches
// and the clipboard of a window designer.
#include <functional>

#include "base/text.h"
#include "game/guikit/controls/guikit_visual_component.h"
#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_component_clipboard.h"
#include "game/guikit/guikit_gui_records.h"
#include "game/guikit/guikit_loaded_windows.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/guikit/guikit_property_id_table.h"
#include "game/guikit/guikit_stack_window.h"
#include "game/guikit/guikit_visual_window.h"

namespace GUI {
namespace {

bool ContainsNoCase(const string& name, const string& text)
{
    if (text.size() > name.size())
        return false;
    for (size_t at = 0; at + text.size() <= name.size(); ++at)
        if (EqualNoCase(std::string_view(name).substr(at, text.size()), text))
            return true;
    return false;
}

// Every descendant of the component in tree order, depth first.
void Walk(BaseComponent& component, const std::function<void(BaseComponent&)>& visit)
{
    for (size_t i = 0; i < component.GetChildCount(); ++i) {
        visit(*component.GetChild(i));
        Walk(*component.GetChild(i), visit);
    }
}

}  // namespace

bool CaseBlindLess::operator()(const string& a, const string& b) const
{
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        const char x = AsciiLower(a[i]);
        const char y = AsciiLower(b[i]);
        if (x != y)
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    return a.size() < b.size();
}

void Application::SetEditMode(bool on)
{
    if (on == designMode_)
        return;
    if (!on) {
        if (selectedComponent_)
            selectedComponent_->SetSelected(false);
        designMode_ = false;
        return;
    }
    if (LogicWindow* top = windowStack_->GetTop()) {
        const StackEntry entry = windowStack_->FindEntry(top);
        OpenWindow(top, entry.layer, entry.flags);
    }
    if (selectedComponent_)
        selectedComponent_->SetSelected(true);
    designMode_ = true;
}

bool Application::SelectComponent(const string& name)
{
    if (selectedComponent_ && selectedComponent_->GetName() == name)
        return true;
    BaseComponent* found = FindComponentInTopWindow(name);
    if (selectedComponent_)
        selectedComponent_->SetSelected(false);
    selectedComponent_ = found;
    if (found)
        found->SetSelected(true);
    return found != nullptr;
}

bool Application::SelectComponentAtPoint(int x, int y)
{
    LogicWindow* top = windowStack_->GetTop();
    BaseComponent* root = top ? top->GetRootComponent() : nullptr;
    if (!root)
        return false;
    if (selectedComponent_)
        selectedComponent_->SetSelected(false);
    selectedComponent_ = nullptr;
    VisualComponent* visual = root->AsVisualComponent();
    BaseComponent* found = visual ? visual->FindComponentAt(Point{x, y}) : nullptr;
    if (!found)
        return false;
    selectedComponent_ = found;
    found->SetSelected(true);
    return true;
}

EventTable Application::GetSelectedComponentEvents() const
{
    return selectedComponent_ ? selectedComponent_->CopyEventTable() : EventTable{};
}

bool Application::IsNamedComponentAtPoint(const Point& point, const std::set<string>& names) const
{
    LogicWindow* top = windowStack_->GetTop();
    BaseComponent* root = top ? top->GetRootComponent() : nullptr;
    VisualComponent* visual = root ? root->AsVisualComponent() : nullptr;
    if (!visual)
        return false;
    for (BaseComponent* at = visual->FindComponentAt(point); at; at = at->GetParent()) {
        const VisualComponent* shown = at->AsVisualComponent();
        if (shown && shown->IsVisible() && shown->ContainsPoint(point) && names.count(at->GetName()) != 0)
            return true;
    }
    return false;
}

std::vector<NamedValue> Application::GetComponentProperties(const string& componentName) const
{
    std::vector<NamedValue> properties;
    const BaseComponent* component = FindComponentInTopWindow(componentName);
    if (!component)
        return properties;
    PropertyIdTable& ids = PropertyIdTable::Instance();
    for (const string& name : component->GetAllPropertyNames())
        properties.emplace_back(name, component->GetPropertyValue(ids.GetId(name)));
    return properties;
}

void Application::SetInsertClassName(const string& className, bool skipDefaults)
{
    insertClassName_ = className;
    insertSkipsDefaults_ = skipDefaults;
}

bool Application::InsertComponentAtPoint(const Point& point)
{
    modified_ = true;
    LogicWindow* top = windowStack_->GetTop();
    BaseComponent* root = top ? top->GetRootComponent() : nullptr;
    if (!root || insertClassName_.empty())
        return false;
    const string name = BaseComponent::MakeUniqueName(*root, insertClassName_);
    BaseComponent* created =
        selectedComponent_ ? selectedComponent_->CreateChild(insertClassName_, name, false, false) : nullptr;
    if (!created)
        return false;
    selectedComponent_->SetSelected(false);
    selectedComponent_ = created;
    created->SetSelected(true);
    if (!insertSkipsDefaults_)
        created->ApplyDefaults();
    PlaceComponentAtPoint(*created, point);
    return true;
}

void Application::PlaceComponentAtPoint(BaseComponent& component, const Point& point)
{
    PropertyIdTable& ids = PropertyIdTable::Instance();
    const int32_t left = ids.GetId("left");
    const int32_t top = ids.GetId("top");
    int32_t x = point.x;
    int32_t y = point.y;
    for (const BaseComponent* at = component.GetParent(); at; at = at->GetParent()) {
        if (at->HasProperty(left) && at->HasProperty(top)) {
            x -= at->GetPropertyValue(left).intValue;
            y -= at->GetPropertyValue(top).intValue;
        }
    }
    if (component.HasProperty(left) && component.HasProperty(top)) {
        component.SetProperty(left, PropertyValue::Int(x), false);
        component.SetProperty(top, PropertyValue::Int(y), false);
    }
}

CaseBlindNames Application::GetComponentTreeNames(const string& windowName, const string& componentName)
{
    CaseBlindNames names;
    if (BaseComponent* component = FindComponent(windowName, componentName))
        for (const auto& [name, depth] : component->ListDescendantNames())
            names.insert(name);
    return names;
}

void Application::FindComponentsByClass(const string& windowName, const string& className, std::vector<string>& out)
{
    VisualWindow* window = loadedWindows_->Find(windowName);
    if (!window || !window->GetRoot())
        return;
    out.reserve(out.size() + 64);
    Walk(*window->GetRoot(), [&](BaseComponent& component) {
        if (EqualNoCase(component.GetClassName(), className))
            out.push_back(component.GetName());
    });
}

void Application::FindComponentsByClassInTopWindow(const string& className, std::vector<string>& out)
{
    FindComponentsByClass(GetTopWindowName(), className, out);
}

BaseComponent* Application::FindNextComponentByName(const string& windowName, const string& text,
                                                    BaseComponent* current)
{
    VisualWindow* window = loadedWindows_->Find(windowName);
    if (!window || !window->GetRoot())
        return nullptr;
    // Tree order: fixed for as long as the components live.
    std::vector<BaseComponent*> matches;
    Walk(*window->GetRoot(), [&](BaseComponent& component) {
        if (ContainsNoCase(component.GetName(), text))
            matches.push_back(&component);
    });
    if (matches.empty())
        return nullptr;
    for (size_t i = 0; i < matches.size(); ++i)
        if (matches[i] == current)
            return matches[(i + 1) % matches.size()];
    return matches.front();
}

BaseComponent* Application::FindNextComponentByNameInTopWindow(const string& text, BaseComponent* current)
{
    return FindNextComponentByName(GetTopWindowName(), text, current);
}

ComponentClipboard& Application::GetComponentClipboard()
{
    static ComponentClipboard clipboard;
    return clipboard;
}

ComponentClipboard::ComponentClipboard() = default;

ComponentClipboard::~ComponentClipboard() = default;

void ComponentClipboard::Store(const BaseComponent& component) { content_ = component.Clone(); }

std::unique_ptr<BaseComponent> ComponentClipboard::Take() const { return content_ ? content_->Clone() : nullptr; }

void ComponentClipboard::Clear() { content_.reset(); }

}  // namespace GUI
