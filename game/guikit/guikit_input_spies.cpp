// The application's input-messages spies.
#include <algorithm>

#include "game/guikit/guikit_input_messages_spy.h"
#include "game/guikit/guikit_logic_window.h"

namespace GUI {

InputMessagesSpy::~InputMessagesSpy() = default;

void Application::AddInputMessagesSpy(InputMessagesSpy* spy, bool activate)
{
    if (spy == nullptr)
        return;
    if (std::find(inputSpies_.begin(), inputSpies_.end(), spy) == inputSpies_.end())
        inputSpies_.push_back(spy);
    if (activate)
        spy->active = true;
}

void Application::RemoveInputMessagesSpy(InputMessagesSpy* spy) { std::erase(inputSpies_, spy); }

void Application::NotifyInputMessagesSpies(BaseComponent* target, int32_t type)
{
    // Over a copy: a spy may register or remove spies while it is told.
    if (inputSpies_.empty())
        return;
    const std::vector<InputMessagesSpy*> spies = inputSpies_;
    for (InputMessagesSpy* spy : spies)
        if (spy->active && std::find(spy->messageTypes.begin(), spy->messageTypes.end(), type) != spy->messageTypes.end())
            spy->OnMessage(type, target);
}

}  // namespace GUI
