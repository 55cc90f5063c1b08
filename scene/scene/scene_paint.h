#pragma once
// Hooks into the painting of entities for libraries above the scene: a
// handler enters its type's list when it is constructed and leaves it when
// it is destroyed. The scene calls every entity-paint handler, in the order
// they were constructed, for each entity it paints, after that entity's
// render settings are prepared and before its views are drawn.
//
//     struct eHighlight : xScene::ePaintEntity {
//         void Paint(xEntity::eEntity* entity) override { ... }
//     };
//     static eHighlight highlight;              // called from now on
#include "base/intrusive_registrator.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}

namespace xScene {
struct ePaintEntity;
struct ePaint;
struct ePaintSelection;
}  // namespace xScene

INTRUSIVE_REGISTRY_DECLARE(SCENE_API, xScene::ePaintEntity, xScene::ePaintEntity);
INTRUSIVE_REGISTRY_DECLARE(SCENE_API, xScene::ePaint, xScene::ePaint);
INTRUSIVE_REGISTRY_DECLARE(SCENE_API, xScene::ePaintSelection, xScene::ePaintSelection);

namespace xScene {

// Called with each entity the scene paints.
struct SCENE_API ePaintEntity : eIntrusiveRegistrator<ePaintEntity, ePaintEntity> {
    virtual ~ePaintEntity();
    virtual void Paint(xEntity::eEntity* entity) = 0;

    // Every handler, from the first constructed, with the entity.
    static void PaintAll(xEntity::eEntity* entity);
};

// Handlers of the same shape; nothing in the scene calls them yet.
struct SCENE_API ePaint : eIntrusiveRegistrator<ePaint, ePaint> {
    virtual ~ePaint();
    virtual void Paint(xEntity::eEntity* entity) = 0;
};

struct SCENE_API ePaintSelection : eIntrusiveRegistrator<ePaintSelection, ePaintSelection> {
    virtual ~ePaintSelection();
    virtual void Paint(xEntity::eEntity* entity) = 0;
};

}  // namespace xScene
