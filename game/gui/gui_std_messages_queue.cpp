// The game's message queue.
#include "game/gui/gui_std_messages_queue.h"

namespace Game::Ui {

StdMessagesQueue& StdMessagesQueue::Instance()
{
    static StdMessagesQueue queue;
    return queue;
}

uint32_t StdMessagesQueue::Push(const string& title, const string& text, const string& picture)
{
    const uint32_t id = nextId_++;
    queue_.push_back({id, title, text, picture});
    return id;
}

void StdMessagesQueue::CloseCurrent()
{
    if (!queue_.empty())
        queue_.pop_front();
}

}  // namespace Game::Ui
