#pragma once
// What the tests of the scene's paint share: a stage that publishes a
// recording device and aims the camera at the origin (putting back the
// render library's globals it touches), and entities whose one view draws a
// primitive tagged with the entity's number, so that the device's record
// shows what was painted, in which order and into which targets.
//
//     xTest::ePaintStage stage;                   // inside a created scene
//     xTest::ePainted* a = stage.Spawn(1, Vec3(0, 0, 1));
//     xScene::eScene::the->Paint();
//     stage.Drawn();                              // {{1, 4}}: tag and targets
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "render/context/camera.h"
#include "render/effect/haze.h"
#include "render/light/light_local.h"
#include "render/device/render_device.h"
#include "scene/scene/scene_paint.h"
#include "scene/view/view_lod.h"
#include "scene/view/view_render_info.h"
#include "tests/scene/entity/probe.h"

class eView;

namespace xTest {

// What one view saw while it was painted.
struct ePaintSeen {
    int tag;
    uint32_t targets;
    xView::eRenderInfo info;
    const xView::xLod::eInfo* lod;
    const xRender::xLight::eEffectives* lights;
    std::vector<uint16_t> lightIndices;
};

// A test entity with the view that paints it and its journal of
// NC_UpdateVisibility and NC_Paint ("u" and "p").
struct ePainted {
    eTestEntity* entity;
    eView* view;
    eLog journal;
};

// How Spawn makes the view.
enum ePaintedKind {
    PK_PLAIN,   // a plain view
    PK_CASTER,  // a plain view casting a shadow
    PK_WATER,   // a poly view on the water layer: a water surface
};

// A paint hook, while it lives, that does what the test asks with each
// entity painted.
class ePaintHook : public xScene::ePaintEntity {
public:
    explicit ePaintHook(std::function<void(xEntity::eEntity*)> action) : action_(std::move(action)) {}
    void Paint(xEntity::eEntity* entity) override { action_(entity); }

private:
    std::function<void(xEntity::eEntity*)> action_;
};

class ePaintStage {
public:
    ePaintStage();
    ePaintStage(const ePaintStage&) = delete;
    ePaintStage& operator=(const ePaintStage&) = delete;
    ~ePaintStage();

    // The perspective camera over the origin, 60 away, on a 800 x 600 view.
    static void Aim();

    // A live entity of the current scene at the position (kept where it is
    // put), with a view of the box ±half around it; its skeleton's render
    // id is the tag, filed in the view pyramid.
    ePainted* Spawn(int tag, const Vec3& position, ePaintedKind kind = PK_PLAIN, float half = 1.0f);

    // The tags of the primitives drawn and the targets of each, in order.
    std::vector<std::pair<int, uint32_t>> Drawn();
    // Every target change the device was told of.
    const std::vector<uint32_t>& TargetChanges() { return device_.Device().Record().paintTargets; }
    // What the views saw, in order.
    const std::vector<ePaintSeen>& Seen() const { return seen_; }
    // Forgets what was drawn and seen.
    void Clear();

private:
    xRender::eHeadlessDevice device_;
    xRender::eCamera camera_;
    xRender::eHaze haze_;
    int shadowType_;
    int reflectionType_;
    bool reflectors_;
    std::vector<std::unique_ptr<ePainted>> painted_;
    std::vector<ePaintSeen> seen_;
};

}  // namespace xTest
