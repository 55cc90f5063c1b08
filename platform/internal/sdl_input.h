#pragma once
// What a keyboard or a mouse is inside the input system, and the
// process-wide table the desktop's events fill: the live devices, the focus
// and the pointer of each window.
#include <SDL2/SDL.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/input.h"

namespace xPlatform {

struct eInputDevice::eState {
    xInput::eKind kind = xInput::eKind::keyboard;
    uint32_t windowId = 0;
    bool cooperative = false;
    bool acquired = false;
    // Taken away by a focus loss since it was acquired.
    bool lost = false;
    bool overflow = false;
    uint32_t capacity = 0;
    // The records, a ring of count of them from first (the ring last: what
    // every event reads and writes lies together at the front).
    uint32_t first = 0;
    uint32_t count = 0;
    xInput::eMouseState mouse{};
    std::array<uint8_t, 256> keys{};
    std::array<xInput::eRecord, xInput::kBufferRecords> ring{};

    // Appends one record unless the buffer is full (then it is lost).
    void Add(uint32_t offset, uint32_t data, uint32_t timeStamp);
    void Clear();
};

namespace xSdl {

struct eInputTable {
    struct eWindowInput {
        uint32_t id = 0;
        bool focus = false;
        bool cursorKnown = false;
        int32_t x = 0;
        int32_t y = 0;
    };
    std::vector<eInputDevice::eState*> devices;
    std::vector<eWindowInput> windows;
    uint32_t systems = 0;
    uint32_t sequence = 0;
    // Set while the pointer is moved by the program, not by the user.
    bool warping = false;
    uint32_t (*clock)() = nullptr;
    int32_t acquireAnswer = xInput::kOk;
    uint32_t acquireCalls = 0;
    int32_t createAnswer = xInput::kOk;

    // The window's entry, made when missing. The newest entry, that of the
    // window in use, answers without a search (asked at every motion).
    eWindowInput& Window(uint32_t id)
    {
        return !windows.empty() && windows.back().id == id ? windows.back() : SearchWindow(id);
    }
    const eWindowInput* FindWindow(uint32_t id) const
    {
        return !windows.empty() && windows.back().id == id ? &windows.back() : SearchFindWindow(id);
    }

private:
    eWindowInput& SearchWindow(uint32_t id);
    const eWindowInput* SearchFindWindow(uint32_t id) const;
};

eInputTable& InputTable();

// Records what the event tells the input devices.
void Feed(eInputTable& table, const SDL_Event& event);
// Marks an event the devices were told of as it was queued; the feed of
// what the pump takes passes over it, and takes the mark off again.
void MarkFed(SDL_Event& event);
// Queues the event marked, and tells the devices of it at once, stamped as
// SDL stamped it (the event gets the stamp).
void PushFed(eInputTable& table, SDL_Event& event);
// For the pump: what it took, each event not marked.
void FeedTaken(SDL_Event* events, size_t count);
// For SDL's event watch while the program moves the pointer.
int SDLCALL WatchWarp(void* table, SDL_Event* event);

}  // namespace xSdl
}  // namespace xPlatform
