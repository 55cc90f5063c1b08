#pragma once
// The structured walk of a bone tree for the reflection request in
// progress: each bone answers inside the level of its name, each of its
// views inside the level of the view's name below it, and each material of
// a view inside "mtl0", "mtl1" ... below the view.
//
//     xRix::xRequest::eLoadOne request(xRix::eName("arm/body/mtl0/local_light"), reader);
//     xBone::xInternal::eStructuredParamsProcessor walk(nullptr, false);
//     xBone::WalkDepthFirst(skeleton, walk);
//
// With a filter ("state"), every bone, view and material shows for the time
// of its call only the external-parameter group of that name: when it shows
// the group itself, or always with force.
#include <cstdint>

#include "scene/scene_api.h"

namespace xRix::xRequest {
class eRequest;
}  // namespace xRix::xRequest

namespace xBone {
class eBone;
}  // namespace xBone

namespace xBone::xInternal {

class SCENE_LOCAL eStructuredParamsProcessor {
public:
    // Serves the request of the thread's current context (none: the walk
    // does nothing).
    eStructuredParamsProcessor(const char* filter, bool force);
    // Marks the request handled when some handler took it.
    ~eStructuredParamsProcessor();
    eStructuredParamsProcessor(const eStructuredParamsProcessor&) = delete;
    eStructuredParamsProcessor& operator=(const eStructuredParamsProcessor&) = delete;

    // The bone, its views and their materials; the walk goes on (true).
    bool operator()(eBone* bone);
    // The change tags the handlers gave.
    uint32_t Changes() const { return changes_; }
    bool Handled() const { return handled_ != 0; }

private:
    // Notes an answer of the handler just called.
    void Note();

    xRix::xRequest::eRequest* request_;
    uint32_t changes_ = 0;
    uint8_t handled_ = 0;
    const char* filter_;
    uint8_t force_;
};

}  // namespace xBone::xInternal
