// The standard dialog's hot keys.
#include "game/guikit/controls/guikit_key_combination.h"
#include "game/guikit/controls/guikit_visual_component.h"
#include "game/guikit/guikit_base_component.h"
#include "game/guikit/guikit_dialog.h"
#include "game/guikit/guikit_message_box.h"
#include "game/guikit/guikit_mouse_click_detector.h"
#include "game/guikit/guikit_visual_window.h"

namespace GUI {
namespace {

// Scan codes of the keys the boxes answer.
constexpr uint32_t kSpace = 57, kEnter = 28, kY = 21, kEscape = 1, kN = 49, kRight = 205, kLeft = 203;

// The process-wide patterns: their pressed flags carry over from one box
// to the next. Enter is never driven: Space's detector serves both.
struct HotKeys {
    // Sets up the patterns once for the whole run. The five button keys go to click detectors,
    // which keep state between events, while the arrows are plain patterns compared with one event
    // at a time.
    HotKeys()
    {
        for (auto [detector, code] : {std::pair{&space, kSpace}, {&enter, kEnter}, {&yes, kY}, {&escape, kEscape},
                                      {&no, kN}}) {
            detector->pattern.kind = InputEvent::kKey;
            detector->pattern.code = code;
        }
        for (auto [combination, code] : {std::pair{&right, kRight}, {&left, kLeft}}) {
            combination->kind = InputEvent::kKey;
            combination->code = code;
            // The arrow patterns carry the released flag, so the focus moves when the key comes up
            // and not when it goes down.
            combination->flags = InputEvent::kReleased;
        }
    }
    MouseClickDetector space, enter, yes, escape, no;
    KeyCombination right, left;
};

HotKeys& Keys()
{
    // Built at the first key event that reaches a standard dialog, then shared by all of them.
    static HotKeys keys;
    return keys;
}

VisualComponent* Button(BaseComponent* root, const char* name)
{
    // Null comes back in three cases: no root, no component of that name, or one that is not
    // visual.
    BaseComponent* found = root ? root->FindByName(name) : nullptr;
    return found ? found->AsVisualComponent() : nullptr;
}

}  // namespace

IHotKeyProcessor::~IHotKeyProcessor() = default;

int StandartDialogHotKeyProcessor::Process(const InputEvent& event)
{
    HotKeys& keys = Keys();
    BaseComponent* root = dialog_->GetRootComponent();
    VisualWindow* window = dialog_->GetVisualWindow();
    if (keys.right == event) {
        if (window)
            window->FocusNext();
        return 2;
    }
    if (keys.left == event && window)
        window->FocusPrev();
    // The answers are read anew at each event, so the button names follow the box's current
    // actions.
    const SystemMessageActions& answers = GetSystemMessageActions();
    // One remembered answer is enough for the yes and no names. With neither, Y, N and Escape all
    // lead to "but_ok".
    const bool asks = !answers.yes.empty() || !answers.no.empty();
    const char* positive = asks ? "but_yes" : "but_ok";
    const char* negative = asks ? "but_not" : "but_ok";
    // The key is matched first, so a detector gets only events of its own key, and its result
    // becomes the dialog's answer.
    if (InputEvent::IsSameKey(keys.yes.pattern, event))
        return keys.yes.Process(Button(root, positive), event);
    if (InputEvent::IsSameKey(keys.escape.pattern, event))
        return keys.escape.Process(Button(root, negative), event);
    if (InputEvent::IsSameKey(keys.no.pattern, event))
        return keys.no.Process(Button(root, negative), event);
    if (InputEvent::IsSameKey(keys.space.pattern, event) || InputEvent::IsSameKey(keys.enter.pattern, event)) {
        // The focused component is looked up for each event, so press and release may meet
        // different components if the focus moves between them.
        BaseComponent* focused = window ? window->GetFocused() : nullptr;
        return keys.space.Process(focused ? focused->AsVisualComponent() : nullptr, event);
    }
    // Any other key is left as not handled.
    return 0;
}

}  // namespace GUI
