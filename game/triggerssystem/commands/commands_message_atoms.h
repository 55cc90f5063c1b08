#pragma once
// The keywords "show_advisor" and "Message_Box": atoms that remember the
// message they posted (its id, whether a thread waits on it, whether it was
// closed), so that a waiting thread goes on once the message queue tells
// (7200053) that the player closed it. Every thread running one compiled
// keyword shares that memory; a saved game keeps none of it (the id is
// stored as -1), so a thread that waited posts the message again.
//
//     idle --post--> waiting --7200053 of the id--> closed --next run--> idle
#include <cstdint>

#include "base/event.h"
#include "game/game_api.h"
#include "script/atom.h"

namespace Game::TriggerSystem {

// What the two keywords share: the memory, the close event and the data.
class GAME_API MessageAtom : public xScript::eAtom, public eEventable {
public:
    struct State {
        int32_t messageId = -1;
        bool waiting = false;
        bool closed = false;
    };

    // Hears 7200053.
    MessageAtom();

    // The message's id: waiting no more, closed.
    void HandleEvent(eEvent& event) override;
    // The memory itself, never freed by a frame.
    void* DataCreate() const override { return &state_; }
    void DataDestroy(void*) const override {}
    // -1; an int read back into the id.
    void DataLoad(void* data, xIo::xSdl::eReader& reader) const override;
    void DataStore(const void* data, xIo::xSdl::eWriter& writer) const override;

    const State& Memory() const { return state_; }

protected:
    // Reads the arguments' expressions, the count given.
    void LoadArguments(xIo::xSdl::eReader& reader, int count);
    // Whether the kingdom text leaves the message to the current player:
    // it names no kingdom, or the current player rules it.
    static bool ForCurrentPlayer(const string& kingdom);
    // The running thread evaluates the keyword again at its next run.
    static void Wait();

    mutable State state_;
};

// "show_advisor" (title, message, picture, kingdom, pause_script).
class GAME_API eAtom_show_advisor final : public MessageAtom {
public:
    static xScript::eAtom* Make();
    void Load(xIo::xSdl::eReader& reader) override { LoadArguments(reader, 5); }
    const xScript::eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                               void** dataOut) const override;
};

// "Message_Box" (title, message, picture, kingdom, video).
class GAME_API eAtom_Message_Box final : public MessageAtom {
public:
    static constexpr const char* kCloseAction = "CloseVhMsgBox";

    static xScript::eAtom* Make();
    void Load(xIo::xSdl::eReader& reader) override { LoadArguments(reader, 5); }
    const xScript::eAtom* Eval(xRix::eValue* result, const xRix::eValue* begin, const xRix::eValue* end, void* data,
                               void** dataOut) const override;
};

}  // namespace Game::TriggerSystem
