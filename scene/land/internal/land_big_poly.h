#pragma once
// The land entity's big-poly view, found where the land needs it.
#include "scene/scene_api.h"

namespace xBigMesh {
class eBigPolyView;
}
namespace xEntity {
class eEntity;
}

namespace xScene::xLand::xInternal {

// The first big-poly view of the entity's bone tree, depth first (a bone's
// own views, then its children in order); null without one.
SCENE_LOCAL xBigMesh::eBigPolyView* FindBigPolyView(const xEntity::eEntity* entity);

}  // namespace xScene::xLand::xInternal
