// The dispatch frames of the whole program: the bottom frame and the top.
#include "scene/entity/internal/entity_frames.h"

namespace xEntity::xInternal {
namespace {

// Constant-initialised, so the stack is in place before any static
// initialiser of any library attaches an extender.
eFrame bottom;

}  // namespace

eFrame* topFrame = &bottom;
int32_t dispatching = -1;

}  // namespace xEntity::xInternal
