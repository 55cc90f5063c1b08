#pragma once
// The loaded window of a layout: it routes the window's input to the
// components of its tree (hover, press, click, double click, drag, wheel,
// keys with auto-repeat), keeps the keyboard focus with Tab over the
// components that want it, and tells its listeners of hover and clicks.
//
//     GUI::VisualWindow window(root.get());          // the focus list built
//     window.Activate();                              // the first eligible focused
//     window.ProcessInput(press);  window.ProcessInput(release);   // a click
//     window.Update(dt);                              // the held key repeats
#include <cstdint>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/guikit/guikit_input_event.h"
#include "game/guikit/guikit_window_action.h"

namespace GUI {

class BaseComponent;
class VisualComponent;

class GAME_API VisualWindow : public IWindowAction {
public:
    // Seconds before the first repetition of a held key, and taken off the
    // held time after each.
    static constexpr float kRepeatDelay = 0.5f;
    static constexpr float kRepeatInterval = 0.03f;
    // The kind bit that also limits hover reports to the pressed component.
    static constexpr uint32_t kPressedHoverOnly = 0x20;

    // The root is not owned; the focus list is built from its tree.
    explicit VisualWindow(BaseComponent* root);

    // The root's name.
    const string& GetName() const;
    BaseComponent* GetRoot() const { return root_; }
    // Routes one event: 0 unused, 1 swallowed by the ignored kinds, 2 used,
    // or a component's own answer.
    int ProcessInput(const InputEvent& event);
    // The root's update, then at most one repetition of the held key.
    void Update(float dt);
    // The tree told of the opening, the first eligible component focused.
    void Activate();
    // The tree told of the closing, no component focused.
    void Deactivate();
    // Pressed, dragged and the drag candidate forgotten without a word.
    void ClearPress();
    // The drag ended, the hover's exit reported, the press released.
    void ResetMouseState();
    // A component going away: its drag, hover and press ended, every field
    // naming it cleared.
    void ForgetComponent(BaseComponent* component);
    // The whole tree marked for update and its children invalidated.
    void Resize(int width, int height);

    // Focus over the focus list (components with "wants_focus", depth-first).
    void SetFocusedIndex(int index);
    void SetFocusedComponent(BaseComponent* component);
    void SetFocusedComponentByName(const string& name);
    // The next (previous) visible and active component, wrapping once.
    void FocusNext();
    void FocusPrev();
    bool IsFocusedName(const string& name) const;
    BaseComponent* GetFocused() const;
    int GetFocusedIndex() const { return focused_; }
    const std::vector<VisualComponent*>& GetFocusList() const { return focusList_; }

    BaseComponent* GetHovered() const;
    BaseComponent* GetPressed() const;
    BaseComponent* GetDragged() const;
    // Kinds swallowed without routing; Tab's focus move switched off.
    void SetIgnoredKinds(uint32_t kinds) { ignoredKinds_ = kinds; }
    void SetTabDisabled(bool disabled) { tabDisabled_ = disabled; }

private:
    int ProcessKey(const InputEvent& event);
    void TabFocusNext();
    int ProcessMouse(const InputEvent& event);
    void ReportHover(VisualComponent* newHover);
    bool CanReportHover(const VisualComponent* component) const;
    bool IsEligible(int index) const;

    BaseComponent* root_;
    VisualComponent* visualRoot_;  // the root when it is a visual component
    std::vector<VisualComponent*> focusList_;
    int focused_ = -1;
    VisualComponent* hovered_ = nullptr;
    VisualComponent* pressed_ = nullptr;
    VisualComponent* dragged_ = nullptr;
    VisualComponent* dragCandidate_ = nullptr;
    InputEvent heldKey_;  // kind 0: none
    float repeatTimer_ = 0.0f;
    float repeatInterval_ = kRepeatInterval;
    float repeatDelay_ = kRepeatDelay;
    uint32_t ignoredKinds_ = 0;
    bool tabDisabled_ = false;
    bool doubleClickPending_ = false;
};

}  // namespace GUI
