#pragma once
// A key that clicks a component: a window keeps a detector with the key's
// pattern and hands it the matching events (InputEvent::IsSameKey) with
// the component the key stands for. A press then a release is one click.
//
//     GUI::MouseClickDetector enter;
//     enter.pattern.code = 28;                              // Enter
//     if (GUI::InputEvent::IsSameKey(enter.pattern, event)) return enter.Process(okButton, event);
#include "game/game_api.h"
#include "game/guikit/guikit_input_event.h"

namespace GUI {

class VisualComponent;

class GAME_API MouseClickDetector {
public:
    // Press: the component's button down, 2. Release after a press: its
    // button up and its click, 2. Otherwise (a null component too) the
    // press is forgotten and the answer is 0.
    int Process(VisualComponent* component, const InputEvent& event);
    bool IsPressed() const { return pressed_; }

    InputEvent pattern;

private:
    bool pressed_ = false;
};

}  // namespace GUI
