#pragma once
// The scene's active lights ("view_active_lights"): the light views now
// animated, in a pool of records that reuses freed slots and grows by 512
// past its first 1024. Each quant every light is updated once and the
// visible ones make the renderer's list of the frame (visibles), higher
// priority first, then nearer the camera's look-at point.
//
//     xView::eActiveLights* lights = xView::eActiveLights::Get();   // null outside a scene
//     xView::eActiveLight* record = lights->Enter(view);            // the view's light gets the slot
//     lights->Leave(record);
#include "base/linear_pool.h"
#include "scene/scene/scene_extender.h"

class eLightView;

namespace xRender::xLight {
class eLight;
}

namespace xView {

// One pool record; a null light marks a free one.
struct eActiveLight {
    xRender::xLight::eLight* light = nullptr;
    eLightView* view = nullptr;
};

class SCENE_API eActiveLights : public eLinearPool<eActiveLight, unsigned long>, public xScene::eExtender {
public:
    eActiveLights();
    // Rebuilds visibles once more from the lights still in the pool; they
    // are outside from then on.
    ~eActiveLights() override;

    // A record for the view (a freed slot first, else the next, growing the
    // pool with a warning); the view's light gets the slot as its index.
    eActiveLight* Enter(eLightView* view);
    // Frees the record; its light becomes null.
    void Leave(eActiveLight* record);
    // Compacts the pool: the last lights move into the freed slots below
    // them, each light's index following its record, and the blocks past
    // the last light go.
    void Optimize();

    // Updates every light in slot order and lists the visible ones
    // (blinding with spots that shine into the eye), then orders the list.
    void Quant() override;
    // After the entities' quant.
    eQuantInfo QuantInfo() const override { return {xScene::ESQO_AfterEntities, 0}; }
    // With "v_lights": the listed lights' reach as lines on the ground layer.
    void Paint() override;
    // The number of live records, then each one's position in slot order.
    void Sync(eSyncer& syncer) const override;

    SCENE_EXTENDER_KIND(eActiveLights);
};

}  // namespace xView
