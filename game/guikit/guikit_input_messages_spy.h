#pragma once
// A watcher of the messages that components receive and the events they
// fire: the application tells every active spy of the types it lists.
//
//     class ClickCounter : public GUI::InputMessagesSpy {
//     public:
//         ClickCounter() { messageTypes.push_back(GUI::MT_MOUSELCLICK); }
//         void OnMessage(int32_t type, GUI::BaseComponent* target) override { ++clicks; }
//         int clicks = 0;
//     };
//     GUI::Application::Instance().AddInputMessagesSpy(&counter, true);
#include <cstdint>
#include <vector>

#include "game/game_api.h"

namespace GUI {

class BaseComponent;

class GAME_API InputMessagesSpy {
public:
    virtual ~InputMessagesSpy();
    // A message of a listed type reached the target, or the target fired it.
    virtual void OnMessage(int32_t type, BaseComponent* target) = 0;

    bool active = false;
    std::vector<int32_t> messageTypes;
};

}  // namespace GUI
