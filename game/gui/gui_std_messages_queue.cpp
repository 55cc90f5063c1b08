// The game's message queue.
#include "game/gui/gui_std_messages_queue.h"

#include "base/event.h"
#include "base/event_value.h"

namespace Game::Ui {

// Keeps the messages in a deque whose front is the one shown. Enqueue appends at the back,
// CloseCurrent removes the front and announces its id, and ClearAll repeats that until the deque
// is empty.
StdMessagesQueue& StdMessagesQueue::Instance()
{
    static StdMessagesQueue queue;
    return queue;
}

int32_t StdMessagesQueue::Enqueue(const string& title, const string& text, const MessageMedia& media,
                                  const string& closeAction, const string& firstText, const string& secondText)
{
    // Past the largest id the count starts again from 1.
    lastId_ = lastId_ == INT32_MAX ? 1 : lastId_ + 1;
    queue_.push_back({lastId_, title, text, media, closeAction, firstText, secondText});
    return lastId_;
}

int32_t StdMessagesQueue::EnqueuePicture(const string& title, const string& text, const string& picture)
{
    return Enqueue(title, text, {picture, false}, "", "", "");
}

void StdMessagesQueue::CloseCurrent()
{
    if (queue_.empty())
        return;
    // The id is copied because pop_front destroys the message, and the event goes out after the
    // pop, so a handler that asks for Current gets the next message.
    int32_t id = queue_.front().id;
    queue_.pop_front();
    eEventValue<int32_t> data(&id);
    eEvent(EVENT_GAME_MESSAGE_CLOSED, &data).Send();
}

void StdMessagesQueue::ClearAll()
{
    while (!queue_.empty())
        CloseCurrent();
}

}  // namespace Game::Ui
