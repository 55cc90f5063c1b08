#pragma once
// The game's messages over a running level: queued one after another, the
// first of them shown in the "GAME_MSG" window until it is closed. Each has
// an id one above the last; closing one sends 7200053 with its id, so that
// a script waiting on it goes on.
//
//     Game::Ui::StdMessagesQueue& messages = Game::Ui::StdMessagesQueue::Instance();
//     int32_t id = messages.EnqueuePicture("#title", "#text", "pic_scroll");
//     messages.Enqueue("#title", "#text", {"/video/window_video/intro", true}, "CloseVhMsgBox", "", "");
//     if (messages.IsShowing()) messages.CloseCurrent();   // 7200053 with the id; the next one shows
#include <cstdint>
#include <deque>

#include "base/string.h"
#include "game/game_api.h"

namespace Game::Ui {

// 7200053: a game message was closed; the data is an eEventValue<int32_t>
// of its id.
constexpr uint32_t EVENT_GAME_MESSAGE_CLOSED = 7200053;

// What a message shows beside its text: a picture (a texture unit's name)
// or a video (a resource name).
struct GAME_API MessageMedia {
    string name;
    bool isVideo = false;
};

class GAME_API StdMessagesQueue {
public:
    struct Message {
        int32_t id = 0;
        string title;
        string text;
        MessageMedia media;
        string closeAction;
        string firstText;
        string secondText;
    };

    // The queue of the program.
    static StdMessagesQueue& Instance();

    // Queues a message; its id.
    int32_t Enqueue(const string& title, const string& text, const MessageMedia& media, const string& closeAction,
                    const string& firstText, const string& secondText);
    // The same with a picture, no close action and no texts.
    int32_t EnqueuePicture(const string& title, const string& text, const string& picture);
    uint32_t Push(const string& title, const string& text, const string& picture)
    {
        return uint32_t(EnqueuePicture(title, text, picture));
    }
    // Whether a message is shown.
    bool IsShowing() const { return !queue_.empty(); }
    // The message shown; null when none is.
    const Message* Current() const { return queue_.empty() ? nullptr : &queue_.front(); }
    // Closes the message shown (7200053 with its id); the next one shows.
    void CloseCurrent();
    // Closes every queued message, the shown one first, each as CloseCurrent.
    void ClearAll();
    // How many are queued, the shown one included; the messages in order.
    size_t Count() const { return queue_.size(); }
    const std::deque<Message>& Messages() const { return queue_; }
    // The voice of the message of that id ended; the last such id is kept
    // (0 before any).
    void OnVoiceFinished(int id) { voiceFinished_ = id; }
    int LastVoiceFinished() const { return voiceFinished_; }

private:
    StdMessagesQueue() = default;
    StdMessagesQueue(const StdMessagesQueue&) = delete;
    StdMessagesQueue& operator=(const StdMessagesQueue&) = delete;

    std::deque<Message> queue_;
    int32_t lastId_ = 0;
    int voiceFinished_ = 0;
};

}  // namespace Game::Ui
