// The floating hint: shown beside the component under the mouse.
#include "game/guikit/guikit_hint_window.h"

#include <algorithm>

#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_drivers_registry.h"
#include "game/guikit/guikit_fonts_manager.h"
#include "game/guikit/guikit_loaded_windows.h"
#include "game/guikit/guikit_render_interface.h"
#include "game/guikit/guikit_stack_window.h"
#include "game/guikit/guikit_tagged_text.h"
#include "game/guikit/guikit_visual_window.h"
#include "game/guikit/internal/guikit_hint_place.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_str_utils.h"

namespace GUI {
namespace {

const PropertyValue& Value(const BaseComponent& component, const char* name)
{
    return component.GetPropertyValue(PropertyIdTable::Instance().GetId(name));
}

// The root of the window the component lies in, null outside any.
BaseComponent* WindowRoot(const BaseComponent& component)
{
    const VisualWindow* window = component.FindWindowLink();
    return window ? window->GetRoot() : nullptr;
}

bool HasHintText(const BaseComponent& root) { return root.HasProperty(PropertyIdTable::Instance().GetId("hint_text")); }

// Widths of hint text in a font: two blanks' width before the text.
class HintWidth {
public:
    explicit HintWidth(Font& font) : font_(font), pad_(font.TextWidth("  ", 2, 0, false)) {}
    int operator()(const string& text) const
    {
        return pad_ + font_.TextWidth(text.c_str(), static_cast<int>(text.size()), 0, false);
    }

private:
    Font& font_;
    int pad_;
};

// The first piece of t to measure as one line.
string FirstPiece(const string& t, const HintWidth& width, int maxWidth, int capitalWidth)
{
    const size_t bar = t.find('|');
    if (bar != string::npos && bar != 0 && width(t.substr(0, bar)) <= maxWidth)
        return t.substr(0, bar);
    for (size_t blank = t.rfind(' '); blank != string::npos; blank = blank == 0 ? string::npos : t.rfind(' ', blank - 1))
        if (width(t.substr(0, blank)) <= maxWidth)
            return t.substr(0, blank);
    // A font whose capitals measure 0 counts them 1 wide.
    return t.substr(0, static_cast<size_t>(maxWidth / std::max(1, capitalWidth)));
}

}  // namespace

HintWindow::HintWindow() : WindowParent<HintWindow>(kWindowName)
{
    Application& application = GetApplication();
    if (!IsVisualWindow()) {
        application.AddWindow(kWindowName, application.CreateComponent("PANEL"));
        BindVisualWindow(application.GetLoadedWindows().Find(kWindowName));
    }
    StackWindow& stack = application.GetWindowStack();
    if (!stack.HasListener(this))
        stack.AddListener(this);
    BaseComponent* root = GetRootComponent();
    if (!root) {
        AssertEx(false, "hint");
        return;
    }
    root->SetPropertyByName("hint_text", PropertyValue::String(""));
    root->SetPropertyByName("visible", PropertyValue::Bool(false));
}

HintWindow::~HintWindow() { GetApplication().GetWindowStack().RemoveListener(this); }

void HintWindow::OnMouseEnter(BaseComponent* c)
{
    if (!enabled || !c || !Value(*c, "show_hint").boolValue)
        return;
    const string text = Value(*c, Value(*c, "active").boolValue ? "hint" : "inactive_hint").stringValue;
    if (text.empty())
        return;
    BaseComponent* own = WindowRoot(*c);
    if (own && HasHintText(*own)) {
        own->SetPropertyByName("hint_text", PropertyValue::String(text));
        Close();
        return;
    }
    Open(0, 0);
    BaseComponent* root = GetRootComponent();
    if (!root) {
        AssertEx(false, "hint");
        return;
    }
    const VisualWindow* window = c->FindWindowLink();
    // A component without a parent names "NULL" as its parent.
    const string suffix = StrUtils::Format("||[Debug] Control: %s Parent: %s Window: %s", c->GetName().c_str(),
                                           c->GetParent() ? c->GetParent()->GetName().c_str() : "NULL",
                                           window ? window->GetName().c_str() : "NULL");
    root->SetPropertyByName("hint_text", PropertyValue::String(text + suffix));
    root->SetPropertyByName("visible", PropertyValue::Bool(true));
    const VisualComponent* visual = c->AsVisualComponent();
    const ScreenRect rect = visual ? Place(text, *root, *visual) : ScreenRect{};
    root->SetPropertyByName("height", PropertyValue::Int(rect.height));
    root->SetPropertyByName("width", PropertyValue::Int(rect.width));
    root->SetPropertyByName("top", PropertyValue::Int(rect.y));
    root->SetPropertyByName("left", PropertyValue::Int(rect.x));
    root->Update(0.0f);
}

void HintWindow::OnMouseExit(BaseComponent* c)
{
    if (!enabled || !c)
        return;
    BaseComponent* own = WindowRoot(*c);
    if (own && HasHintText(*own))
        own->SetPropertyByName("hint_text", PropertyValue::String(""));
    Close();
}

ScreenRect HintWindow::Place(const string& text, BaseComponent& root, const VisualComponent& component)
{
    const ScreenSize& screen = DriversRegistry::Instance().GetRender().GetScreenSize();
    screenWidth = screen.width;
    screenHeight = screen.height;
    screenFlag = screen.flag;
    const ScreenRect size = ComputeSize(text, root);
    return Internal::PlaceBeside(size.width, size.height, component.GetScreenRect(), screenWidth, screenHeight,
                                 splitX, splitY);
}

ScreenRect HintWindow::ComputeSize(const string& text, BaseComponent& root)
{
    if (text.empty())
        return ScreenRect{};
    string t = text;
    std::replace(t.begin(), t.end(), '\n', '|');
    while (!t.empty() && t.back() == '|')
        t.pop_back();
    BaseComponent* label = root.FindByName("hint_text");
    if (!label)
        return ScreenRect{};
    Font* font = GetFontsManager().GetFont(Value(*label, "font").stringValue);
    if (!font)
        return ScreenRect{};
    const HintWidth width(*font);
    const int maxWidth = screenWidth / 3;
    const bool colorized = Value(*label, "colorized").boolValue;
    if (colorized)
        RemoveTags(t);
    int widest = 0;
    while (!t.empty()) {
        if (width(t) <= maxWidth && std::count(t.begin(), t.end(), '|') <= 1) {
            widest = std::max(widest, width(t));
            break;
        }
        string piece = FirstPiece(t, width, maxWidth, font->MaxCapitalWidth());
        if (std::count(piece.begin(), piece.end(), '|') > 1)
            piece.resize(piece.find('|', piece.front() == '|' ? 1 : 0));
        widest = std::max(widest, width(piece));
        if (piece.empty())
            piece = t.substr(0, 1);
        t.erase(0, piece.size());
    }
    root.SetPropertyByName("width", PropertyValue::Int(widest));
    // The height is a label's measure of the text at that width; no control
    // class here measures text yet, so every "hint_text" gives 0.
    return ScreenRect{0, 0, widest, 0};
}

}  // namespace GUI
