/*
 * Sets up and reads back what the paint tests look at. A stage saves the render globals, aims the
 * camera at the origin and spawns entities, each with one box-shaped view that carries a tag. When
 * the scene paints such a view, it copies the state in force into the stage's list and draws one
 * primitive marked with the tag on the recording device. Tests then read the order and targets
 * from the device's record, the overrides from the list and the notifications from the journals. A
 * scene must exist before anything is spawned, and the stage must outlive the painting.
 */
#include "scene_paint_support.h"

#include "render/context/operation_id.h"
#include "render/context/paint_targets.h"
#include "render/light/shadow.h"
#include "render/effect/water.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene.h"
#include "scene/view/view_poly.h"

namespace xTest {

namespace {

// A view of a box around its bone that tells the stage what it saw and
// draws one primitive whose first index is its tag.
template <class Base>
class eRecordedView : public Base {
public:
    // The list belongs to the stage; the view only appends to it.
    eRecordedView(int tag, float half, std::vector<ePaintSeen>* seen) : tag_(tag), half_(half), seen_(seen) {}

    int GetBoundingBox(xGeometry::eBox3& box, const Matrix34&) const override
    {
        box = {Vec3(-half_, -half_, -half_), Vec3(half_, half_, half_)};
        return eView::BT_LOCAL;
    }
    void Paint(const Matrix34&) override
    {
        const xRender::xLight::eEffectives* lights = xRender::xLight::effectives;
        // The indices are copied, as the lights in force are gone once the entity's paint is over;
        // null lights give an empty list.
        seen_->push_back({tag_, xRender::paintTargets, xView::ri_override, xView::currentLOD, lights,
                          lights ? lights->indices : std::vector<uint16_t>{}});
        xRender::dev->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 3, uint32_t(tag_), 1);
    }

private:
    int tag_;
    float half_;
    std::vector<ePaintSeen>* seen_;
};

}  // namespace

// The old values are copied in the initialisers, before Aim changes the camera.
ePaintStage::ePaintStage()
    : camera_(*xRender::cameraPerspective),
      haze_(xRender::haze),
      shadowType_(xRender::xShadow::type),
      reflectionType_(xRender::xWater::reflection_type),
      reflectors_(xRender::xWater::thereAreReflectors)
{
    Aim();
}

ePaintStage::~ePaintStage()
{
    *xRender::cameraPerspective = camera_;
    xRender::haze = haze_;
    xRender::xShadow::type = shadowType_;
    xRender::xWater::reflection_type = reflectionType_;
    xRender::xWater::thereAreReflectors = reflectors_;
    // These two are reset rather than restored, so no box or receiver flag reaches the next test.
    xRender::xShadow::xSingle::castingVolumes.clear();
    xRender::xShadow::xSingle::hasTSMReceivers = false;
}

void ePaintStage::Aim()
{
    xRender::eCamera& camera = *xRender::cameraPerspective;
    // Updates are held back while the values change, and a single one follows at the end.
    camera.DisableUpdate(true);
    camera.ViewPortSize(Vec2(800, 600));
    camera.Position(Vec3(0, 0, 0));
    camera.Distance(60);
    camera.DisableUpdate(false);
    camera.Update(nullptr);
}

ePainted* ePaintStage::Spawn(int tag, const Vec3& position, ePaintedKind kind, float half)
{
    // One prototype is shared by all spawned entities and is never deleted.
    static const xEntity::eEntity* const prototype = new xEntity::eEntity;
    auto painted = std::make_unique<ePainted>();
    auto* entity = new eTestEntity;
    entity->MakeInstance(prototype, 0);
    entity->ConstrainMode(xEntity::eEntity::eCM_None);
    // The probe keeps the journal's address. That address holds because the record lives on the
    // heap and only its pointer is moved into the list.
    entity->Probe("e", {Plain<xEntity::NC_UpdateVisibility>(), Plain<xEntity::NC_Paint>()}, &painted->journal);
    entity->InitPlacement(position, Vec3(1, 0, 0), xEntity::eEntity::eIP_Position | xEntity::eEntity::eIP_Direction);
    entity->CreateSkeleton();
    eSkeleton* skeleton = entity->Skeleton();
    // Water and shadow casters are poly views: only those give the shadow-casting box.
    eView* view = kind == PK_WATER || kind == PK_CASTER
                      ? static_cast<eView*>(new eRecordedView<ePolyView>(tag, half, &seen_))
                      : new eRecordedView<eView>(tag, half, &seen_);
    view->Flag(eView::F_ACTIVE, true);
    view->Flag(eView::F_SHADOW_CASTER, kind == PK_CASTER);
    if (kind == PK_WATER)
        view->Layer(xRender::L_WATER);
    skeleton->AddView(view);
    skeleton->ShadowCaster(kind == PK_CASTER);
    skeleton->RenderId(eSkeleton::eRenderId(tag));
    xScene::eScene::the->RegisterEntity(entity, true);
    entity->Spawn();
    // The volume is computed last, once the view is attached and the entity placed; culling goes
    // by it.
    skeleton->ViewVolumeUpdate(true);
    painted->entity = entity;
    painted->view = view;
    painted_.push_back(std::move(painted));
    // The pointer stays good when later spawns make the list grow.
    return painted_.back().get();
}

std::vector<std::pair<int, uint32_t>> ePaintStage::Drawn()
{
    std::vector<std::pair<int, uint32_t>> drawn;
    // The start index is the tag that the view passed to its draw call.
    for (const auto& primitive : device_.Device().Record().primitives)
        drawn.emplace_back(int(primitive.startIndex), primitive.paintTargets);
    return drawn;
}

void ePaintStage::Clear()
{
    device_.Device().ClearRecord();
    seen_.clear();
    // Only the records go; the entities stay in the scene for the next frame.
    for (const auto& painted : painted_)
        painted->journal.clear();
}

}  // namespace xTest
