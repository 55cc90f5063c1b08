#pragma once
// The game's messages over a running level: queued one after another, the
// first of them shown until it is closed.
//
//     Game::Ui::StdMessagesQueue& messages = Game::Ui::StdMessagesQueue::Instance();
//     messages.Push("#title", "#text", "pic_scroll");
//     if (messages.IsShowing()) messages.CloseCurrent();   // the next one shows
#include <cstdint>
#include <deque>

#include "base/string.h"
#include "game/game_api.h"

namespace Game::Ui {

class GAME_API StdMessagesQueue {
public:
    // The queue of the program.
    static StdMessagesQueue& Instance();

    // Queues a message; its id (from 1).
    uint32_t Push(const string& title, const string& text, const string& picture);
    // Whether a message is shown.
    bool IsShowing() const { return !queue_.empty(); }
    // Closes the message shown; the next one shows.
    void CloseCurrent();
    // Dismisses every queued message and closes the one shown.
    void ClearAll() { queue_.clear(); }
    // How many are queued, the shown one included.
    size_t Count() const { return queue_.size(); }
    // The voice of the message of that id ended; the last such id is kept
    // (0 before any).
    void OnVoiceFinished(int id) { voiceFinished_ = id; }
    int LastVoiceFinished() const { return voiceFinished_; }

private:
    struct Message {
        uint32_t id;
        string title;
        string text;
        string picture;
    };
    StdMessagesQueue() = default;

    std::deque<Message> queue_;
    uint32_t nextId_ = 1;
    int voiceFinished_ = 0;
};

}  // namespace Game::Ui
