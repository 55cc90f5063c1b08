// The game's scene-view dialog.
#include "game/gui/gui_game_workspace.h"

#include "base/event_value.h"
#include "game/css/css_manager.h"
#include "game/guikit/guikit_application.h"
#include "ui/desktop.h"
#include "ui/input_event.h"

namespace Game {
namespace {

GameWorkspace* instance = nullptr;
// Engine event 18: whether the GUI takes input.
constexpr uint32_t kEventGuiInput = 18;
constexpr uint32_t kAllInput = 255;

GUI::Point MousePoint()
{
    const auto at = xUi::MousePosition();
    return {at.x, at.y};
}

// The GUI's answer: 0 leaves the event to the dialog's own handling.
bool ToGui(const GUI::InputEvent& event) { return GUI::GetApplication().ProcessInput(event) != 0; }

// 2: the runner keeps the key, and the workspace's hot keys skip it.
bool TakenByCutScene(const xUi::xInput::eEvent& event)
{
    CSSManager* css = CSSManager::Get();
    return css && css->KeyFilter({event.code, event.flags, event.shiftState}) == 2;
}

}  // namespace

GameWorkspace::GameWorkspace(xUi::eDialog* parent) : xUi::eDialog(parent)
{
    instance = this;
    SetHandler(kEventGuiInput);
}

GameWorkspace::~GameWorkspace()
{
    if (instance == this)
        instance = nullptr;
}

GameWorkspace* GameWorkspace::Instance() { return instance; }

GUI::InputEvent GameWorkspace::ToGuiEvent(const xUi::xInput::eEvent& event, uint32_t kind, const GUI::Point& position)
{
    const uint16_t flags = event.flags;
    GUI::InputEvent made;
    made.code = event.code;
    made.flags = static_cast<uint16_t>((flags & 7u) | ((flags & 8u) << 1) | ((flags & 16u) >> 1));
    made.extra = event.extra;
    made.position = position;
    made.kind = kind;
    return made;
}

// The cut-scene runner first, then the GUI. A mouse button's press and
// release reach the dialog as keys too: the GUI had them as mouse events.
static bool KeyTaken(const xUi::xInput::eEvent& event)
{
    return TakenByCutScene(event) ||
           (event.Keyboard() &&
            ToGui(GameWorkspace::ToGuiEvent(event, GUI::InputEvent::kKey, MousePoint())));
}

bool GameWorkspace::OnKeyDown(const xUi::xInput::eEvent& event)
{
    return KeyTaken(event) || xUi::eDialog::OnKeyDown(event);
}

bool GameWorkspace::OnKeyUp(const xUi::xInput::eEvent& event) { return KeyTaken(event) || xUi::eDialog::OnKeyUp(event); }

bool GameWorkspace::OnMouse(const xUi::xInput::eEvent& event)
{
    return ToGui(ToGuiEvent(event, GUI::InputEvent::kMouse, MousePoint())) || xUi::eDialog::OnMouse(event);
}

void GameWorkspace::OnScroll(int notches)
{
    xUi::xInput::eEvent wheel(xUi::xInput::kWheel);
    if (!ToGui(ToGuiEvent(wheel, GUI::InputEvent::kWheel, GUI::Point{notches, 0})))
        xUi::eDialog::OnScroll(notches);
}

void GameWorkspace::HandleEvent(eEvent& event)
{
    if (static_cast<uint32_t>(event) != kEventGuiInput)
        return;
    const auto* data = dynamic_cast<const eEventValue<bool>*>(event.Data());
    if (data == nullptr || data->value == nullptr)
        return;
    GUI::Application& application = GUI::GetApplication();
    if (*data->value)
        application.RemoveInputBlock(kAllInput);
    else
        application.AddInputBlock(kAllInput);
}

}  // namespace Game
