#pragma once
// What the animation machine's files share: a tag read from a block, and
// the entity's own animation system.
#include "io/sdl_fwd.h"
#include "loombase/tag.h"

namespace xEntity {
class eEntity;
}
namespace xBone {
class eAnimationSystem;
}

namespace Game::Animation::xInternal {

// The next string of the reader as a tag; the empty tag for "".
eTag ReadTag(xIo::xSdl::eReader& reader);
// The skeleton's animation system; null without a skeleton or while the
// skeleton has only the shared empty one.
xBone::eAnimationSystem* EntityAnimations(const xEntity::eEntity* entity);

}  // namespace Game::Animation::xInternal
