// The application's frame: size, update, render and input, the cursor
// driver and localization.
#include <stdexcept>
#include <utility>
#include <vector>

#include "game/guikit/controls/guikit_visual_component.h"
#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_drivers_registry.h"
#include "game/guikit/guikit_input_event.h"
#include "game/guikit/guikit_logic_window.h"
#include "game/guikit/guikit_stack_window.h"
#include "game/stdlib/stdlib_debug.h"
#include "game/stdlib/stdlib_report.h"

namespace GUI {
namespace {

// Drives one frame of the GUI. Update advances the input devices, sound, render and windows, then
// carries out a localization or skin change left pending. Render draws the windows and then the
// cursor between BeginFrame and EndFrame, and ProcessInput moves the cursor before a block can
// swallow the event. Localization walks a component's texts through a wrapper that remembers the
// old ones, so a failed walk can be undone.
constexpr xDebug::eWhere kLocalizeWhere{"GUI/Application", 0};
// Joined to the event's kind in ProcessInput, so a move is tested against the input block by a bit
// of its own.
constexpr uint32_t kMovedBlockBit = 32;

// Notes each text before the localizer changes it, so that a failing walk
// can be taken back whole.
class UndoingLocalizer : public LocalizerInterface {
public:
    explicit UndoingLocalizer(LocalizerInterface& inner) : inner_(inner) {}
    bool Localize(string& text) override
    {
        // Stored before the inner call, so a text whose localization throws is restored too. The
        // address is kept, so the strings must stay where they are until Undo.
        before_.emplace_back(&text, text);
        return inner_.Localize(text);
    }
    void Undo()
    {
        // Runs backwards so that a text changed twice ends at its first value: "a" to "b" to "c"
        // stored "a", "b", and the undo writes "b", then "a". The stored texts are moved out, so
        // it works once.
        for (auto at = before_.rbegin(); at != before_.rend(); ++at)
            *at->first = std::move(at->second);
    }

private:
    LocalizerInterface& inner_;
    std::vector<std::pair<string*, string>> before_;
};

// Climbs to the root of the tree, whose name serves as the window name in the localization report.
BaseComponent& Topmost(BaseComponent& component)
{
    BaseComponent* top = &component;
    while (top->GetParent())
        top = top->GetParent();
    return *top;
}

}  // namespace

void Application::SetScreenSize(int width, int height) { windowStack_->SetScreenSize(width, height); }

void Application::Update(float dt)
{
    DriversRegistry& drivers = DriversRegistry::Instance();
    InputDriverInterface& input = drivers.GetInputDriver();
    if (KeyboardInterface* keyboard = input.GetKeyboard())
        keyboard->Update(dt);
    if (MouseInterface* mouse = input.GetMouse())
        mouse->Update(dt);
    drivers.GetSoundManager().Update(dt);
    drivers.GetRender().Update(dt);
    windowStack_->Update(dt);
    if (!pendingLocalization_.empty()) {
        // The name is taken out before the call, so a request made while localizing waits for the
        // next Update instead of being wiped.
        const string name = std::exchange(pendingLocalization_, string());
        Localize(FindComponentInTopWindow(name));
    }
    // Comes after the window stack's update, so the windows finish their step under the old skin.
    if (!pendingSkinName_.empty())
        SetSkin(pendingSkinName_, false, true);
}

bool Application::Render(float dt)
{
    RenderInterface& render = DriversRegistry::Instance().GetRender();
    bool drawn = render.BeginFrame();
    windowStack_->Render(dt);
    // Draw stands left of the &&, so the cursor is drawn even when BeginFrame failed; EndFrame is
    // called first below for the same reason.
    if (cursor_)
        drawn = cursor_->Draw(dt) && drawn;
    return render.EndFrame() && drawn;
}

int Application::ProcessInput(const InputEvent& event)
{
    const bool moved = (event.flags & InputEvent::kMoved) != 0;
    // The cursor follows the mouse even while input is blocked, as this comes before the block
    // test.
    if (cursor_ && moved)
        cursor_->OnMouseMove(event.position);
    const uint32_t testMask = event.kind | (moved ? kMovedBlockBit : 0u);
    // A blocked event returns 1 and does not reach the windows.
    if (IsInputBlocked(testMask))
        return 1;
    return windowStack_->ProcessEvent(event);
}

bool Application::IsPointOverTopWindow(const Point& point) const
{
    const LogicWindow* top = windowStack_->GetTop();
    const auto* root = top ? dynamic_cast<const VisualComponent*>(top->GetRootComponent()) : nullptr;
    return root && root->ContainsPoint(point);
}

void Application::SetCursorDriver(ICursor* driver)
{
    AssertEx(driver != nullptr, "cursor_driver");
    if (driver == nullptr || driver == cursor_)
        return;
    string name;
    bool visible = false;
    if (cursor_) {
        // Visibility is read before Hide, which would change it. The new driver takes over both
        // the picture and the visibility, the picture first so that it is set when the cursor
        // shows.
        visible = cursor_->IsVisible();
        name = cursor_->GetCursor();
        cursor_->Hide();
    }
    cursor_ = driver;
    if (!name.empty())
        cursor_->SetCursor(name);
    if (visible)
        cursor_->Show();
}

void Application::Localize(BaseComponent* component)
{
    if (component == nullptr)
        return;
    UndoingLocalizer localizer(DriversRegistry::Instance().GetLocalizer());
    try {
        component->LocalizeStrings(localizer);
    } catch (const std::runtime_error& error) {
        // Puts back the texts changed before the error, so the component does not stay half
        // translated.
        localizer.Undo();
        Game::ReportError(kLocalizeWhere, "GUI localization error: window: " + Topmost(*component).GetName() +
                                              ", control: " + component->GetName() + "; \n" + error.what());
    }
}

void Application::SetPendingLocalization(const string& componentName, bool localizeNow)
{
    if (localizeNow && !pendingLocalization_.empty()) {
        const string name = std::exchange(pendingLocalization_, string());
        Localize(FindComponentInTopWindow(name));
        return;
    }
    // One name waits at a time: a later one replaces it, and an empty one cancels the request.
    pendingLocalization_ = componentName;
}

}  // namespace GUI
