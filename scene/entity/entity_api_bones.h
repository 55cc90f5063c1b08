#pragma once
// Bones and views of an entity as the engine and scripts reach them: the
// root bone and the skeleton, switching a bone, the animation system,
// views copied over from a prototype's tree, and one action on every view
// of a tree or on the views of one name.
//
//     xEntity::AddView(entity, xEntity::xRaw::eId("torch"), eTag("flame"), eTag("hand"), false);
//     xEntity::ProcessViews(entity, xEntity::PVC_HIDE, eTag(), eTag());   // hides every view
//     xEntity::ProcessViews(entity, xEntity::PVC_START, eTag(), eTag("flame"));
#include "base/named_enum.h"
#include "loombase/tag.h"
#include "scene/scene_api.h"

class eSkeleton;
namespace xBone {
class eAnimationSystem;
class eBone;
}  // namespace xBone

namespace xEntity {

class eEntity;
namespace xRaw {
class eId;
}

// What ProcessViews does to a view; names in xEnumWithNames::eDef<ePVCode>.
enum ePVCode : int {
    PVC_START = 0,  // its animation starts
    PVC_STOP = 1,
    PVC_PAUSE = 2,
    PVC_SHOW = 3,   // drawn again
    PVC_HIDE = 4,   // not drawn
};

// The root bone of the raw id's prototype; null when there is none.
SCENE_API xBone::eBone* RootBoneOf(const xRaw::eId& raw);
// The entity's root bone; null for null or an entity without a skeleton.
SCENE_API xBone::eBone* RootBone(eEntity* entity);
// The skeleton at the top of the bone's tree; null for null, or a tree
// whose top is a plain bone.
SCENE_API eSkeleton* Skeleton(xBone::eBone* bone);
// Enables or disables the bone of that name in the entity's skeleton and
// shows or hides it; nothing when there is no such bone.
SCENE_API void EnableBone(eEntity* entity, const eTag& bone, bool on);
// The animation system of the entity's skeleton; the shared empty one
// without a skeleton.
SCENE_API xBone::eAnimationSystem& Animations(const eEntity* entity);

// Puts an instance of every view of source's tree, named name, on target
// (views of each bone first, then its child bones in order). Nothing for a
// null target or source.
SCENE_API void AddView(xBone::eBone* target, xBone::eBone* source, const eTag& name);
// The same, from the root of raw's prototype onto the entity's bone of that
// name; nothing when either is missing. The last argument is not used.
SCENE_API void AddView(eEntity* entity, const xRaw::eId& raw, const eTag& name, const eTag& bone, bool);

// Acts on every view of the tree under bone whose name is view, or on every
// view for the empty tag. A code outside the table is reported and nothing
// happens; nothing for a null bone.
SCENE_API void ProcessViews(xBone::eBone* bone, ePVCode code, const eTag& view);
// The same from the entity's bone of that name (the root bone for the
// empty tag); a bone the skeleton lacks is reported and nothing happens.
SCENE_API void ProcessViews(eEntity* entity, ePVCode code, const eTag& bone, const eTag& view);

}  // namespace xEntity

template <>
SCENE_API const xEnumWithNames::eItem* xEnumWithNames::eDef<xEntity::ePVCode>::Get();
