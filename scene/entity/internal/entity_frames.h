#pragma once
// The stack of dispatch frames: what the running dispatch or registration
// pass is, so that an extender's Notify calls can answer or record. Each
// frame lives in the function that pushed it and links to the one below;
// the bottom is a frame of no code that records nothing, so the stack is
// never empty, and pushing or popping a frame allocates nothing.
#include <cstdint>
#include <vector>

#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_notify.h"
#include "scene/scene_api.h"

namespace xEntity::xInternal {

// What an extender asked for in the registration pass.
struct eRecord {
    int32_t code;
    bool first;
    uint8_t flags;
    const char* before;
    const char* after;
};

struct eFrame {
    // The code being dispatched; -1 in a registration pass and at the bottom.
    int32_t code = -1;
    // Where a registration pass collects its records; null otherwise. Only
    // a frame of code -1 records: the Notify tests of eExtender answer
    // false without asking while a code is dispatched.
    std::vector<eRecord>* records = nullptr;
    eNotify* notify = nullptr;
    // The frame pushed before this one; null at the bottom.
    eFrame* below = nullptr;
};

// The top frame; the bottom one while nothing is pushed.
SCENE_LOCAL extern eFrame* topFrame;

inline eFrame& TopFrame() { return *topFrame; }

// Pushes a frame for its lifetime.
class eFramePush {
public:
    eFramePush(int32_t code, std::vector<eRecord>* records, eNotify* notify) : frame_{code, records, notify, topFrame}
    {
        topFrame = &frame_;
        dispatching = code;
    }
    ~eFramePush()
    {
        topFrame = frame_.below;
        dispatching = topFrame->code;
    }
    eFramePush(const eFramePush&) = delete;
    eFramePush& operator=(const eFramePush&) = delete;

    eFrame& Frame() { return frame_; }

private:
    eFrame frame_;
};

}  // namespace xEntity::xInternal
