#pragma once
// The program's one component clipboard: storing keeps a copy, taking
// hands out a new copy.
//
//     GUI::ComponentClipboard& clipboard = GUI::Application::GetComponentClipboard();
//     clipboard.Store(*selected);
//     std::unique_ptr<GUI::BaseComponent> pasted = clipboard.Take();   // null when empty
#include <memory>

#include "game/game_api.h"

namespace GUI {

class BaseComponent;

class GAME_API ComponentClipboard {
public:
    ComponentClipboard();
    ~ComponentClipboard();
    ComponentClipboard(const ComponentClipboard&) = delete;
    ComponentClipboard& operator=(const ComponentClipboard&) = delete;

    // The content replaced by a copy of the component.
    void Store(const BaseComponent& component);
    // A new copy of the content, owned by the caller; null when empty.
    std::unique_ptr<BaseComponent> Take() const;
    bool IsEmpty() const { return !content_; }
    void Clear();

private:
    std::unique_ptr<BaseComponent> content_;
};

}  // namespace GUI
