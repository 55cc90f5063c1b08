// The designer's searches: names below a component, components by class and
// by a part of their name.
#include <functional>

#include "base/text.h"
#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_loaded_windows.h"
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

}  // namespace GUI
