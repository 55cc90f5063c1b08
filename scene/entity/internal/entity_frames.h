#pragma once
// The stack of dispatch frames: what the running dispatch or registration
// pass is, so that an extender's Notify calls can answer or record. Its
// bottom is a frame of no code that records nothing, so the stack is never
// empty. Frames are kept for reuse by depth: once a depth was reached, a
// dispatch there allocates nothing.
#include <cstdint>
#include <vector>

#include "scene/entity/entity_extenders.h"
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
    // Where a registration pass collects its records; null otherwise.
    std::vector<eRecord>* records = nullptr;
    eNotify* notify = nullptr;
    // The dispatch's copy of the list it walks.
    eExtenders::eList list;
    // The removals requested during the dispatch.
    std::vector<eExtender*> pending;
};

// The top frame.
SCENE_LOCAL eFrame& TopFrame();

// Pushes a frame for its lifetime.
class SCENE_LOCAL eFramePush {
public:
    eFramePush(int32_t code, std::vector<eRecord>* records, eNotify* notify);
    ~eFramePush();
    eFramePush(const eFramePush&) = delete;
    eFramePush& operator=(const eFramePush&) = delete;

    eFrame& Frame() const { return frame_; }

private:
    eFrame& frame_;
};

}  // namespace xEntity::xInternal
