#pragma once
// The data of script-notification values in structured text, one overload
// per datum type: texts and tags as strings, numbers, vectors as their
// components, entities as entity references.
#include "base/string.h"
#include "geometry/vec3.h"
#include "loombase/tag.h"
#include "io/sdl_fwd.h"
#include "scene/bone/bone_animation_flags.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}

namespace xEntity::xInternal {

SCENE_LOCAL void StoreDatum(xIo::xSdl::eWriter& writer, const string& datum);
SCENE_LOCAL void StoreDatum(xIo::xSdl::eWriter& writer, float datum);
SCENE_LOCAL void StoreDatum(xIo::xSdl::eWriter& writer, bool datum);
SCENE_LOCAL void StoreDatum(xIo::xSdl::eWriter& writer, const eTag& datum);
SCENE_LOCAL void StoreDatum(xIo::xSdl::eWriter& writer, const Vec3& datum);
SCENE_LOCAL void StoreDatum(xIo::xSdl::eWriter& writer, eEntity* datum);
SCENE_LOCAL void StoreDatum(xIo::xSdl::eWriter& writer, const xBone::eAnimationEventId& datum);

SCENE_LOCAL void LoadDatum(xIo::xSdl::eReader& reader, string& datum);
SCENE_LOCAL void LoadDatum(xIo::xSdl::eReader& reader, float& datum);
SCENE_LOCAL void LoadDatum(xIo::xSdl::eReader& reader, bool& datum);
SCENE_LOCAL void LoadDatum(xIo::xSdl::eReader& reader, eTag& datum);
SCENE_LOCAL void LoadDatum(xIo::xSdl::eReader& reader, Vec3& datum);
SCENE_LOCAL void LoadDatum(xIo::xSdl::eReader& reader, eEntity*& datum);
SCENE_LOCAL void LoadDatum(xIo::xSdl::eReader& reader, xBone::eAnimationEventId& datum);

}  // namespace xEntity::xInternal
