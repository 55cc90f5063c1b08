// The screenshot pass: the pass's switches, the top-down camera, the
// render context of the picture, and the minimap of a stored map.
#include <cmath>
#include <memory>
#include <optional>

#include "app/application.h"
#include "base/console.h"
#include "base/set.h"
#include "game/saveload/saveload_minimap.h"
#include "io/name.h"
#include "io/repository.h"
#include "render/context/camera.h"
#include "render/context/context.h"
#include "render/context/operation.h"
#include "render/context/operation_id.h"
#include "render/context/paint_targets.h"
#include "render/device/render_device.h"
#include "render/effect/haze.h"
#include "render/light/shadow.h"
#include "render/sprite/target.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_clippers.h"
#include "scene/scene/scene_manager.h"
#include "scene/scene/scene_state.h"

namespace Game::SaveLoad {
namespace {

constexpr float kTopHeightAbove = 10.0f;
constexpr uint32_t kPaintTargets = 4;
// The repository's folder type of the minimap mounted after a store.
constexpr xIo::xRepository::FolderType kMinimapMount = 7;

// One operation of the picture's context and where its on or off state
// comes from.
enum class eState { off, application };
struct ePassOperation {
    xRender::eOperationId id;
    eState state;
};

std::vector<ePassOperation> PassOperations()
{
    using xRender::eOperationId;
    const eState off = eState::off, app = eState::application;
    return {
        {xRender::L_SHADOWCASTER, off},        {xRender::L_WATER_REFLECTION, off},
        {eOperationId("fogofwar"), off},       {eOperationId("clear"), app},
        {xRender::L_BACKGROUND, app},          {xRender::L_OPAQUE, app},
        {xRender::L_OPAQUE_BIASED, app},       {xRender::L_GROUND, app},
        {xRender::L_ENTITY, app},              {xRender::L_ONGROUNDSTATIC, app},
        {xRender::L_GROUNDDECAL, app},         {xRender::L_ONGROUNDDYNAMIC, app},
        {xRender::L_SHADOW, off},              {xRender::L_WATERSCISSOR, off},
        {xRender::L_WATER, app},               {xRender::L_ALPHA, off},
        {xRender::L_ALPHAZWRITE, off},         {eOperationId("halo"), off},
        {xRender::L_DEBUG, off},               {xRender::L_INFO, off},
        {eOperationId("pp_bloom"), off},       {eOperationId("pp_motion_blur"), off},
        {xRender::L_DIALOG, off},
    };
}

// Whether the application's context has the operation switched off; on
// when there is no application or its context lacks it.
bool OffInApplication(const xRender::eOperationId& id)
{
    xApp::eApplication* app = xApp::eApplication::current;
    const xRender::eOperation* same = app ? app->RC().Find(id) : nullptr;
    return same && same->Disabled();
}

void Build(xRender::eContext& context)
{
    for (const ePassOperation& row : PassOperations())
        context.Add(row.id, xRender::OP_NONE);
    for (const ePassOperation& row : PassOperations())
        if (xRender::eOperation* operation = context.Find(row.id))
            operation->Disable(row.state == eState::off || OffInApplication(row.id));
    xRender::eTarget* target = xRender::eTarget::Common();
    context.Target(target ? target->Surface() : nullptr, target ? target->DepthBuffer() : nullptr);
}

xSet::eSet<bool>* Culling() { return static_cast<xSet::eSet<bool>*>(xSet::Find("r_cullingEnabled", &typeid(bool))); }

void SetCulling(xSet::eSet<bool>* culling, bool on)
{
    if (!culling || culling->Value() == on)
        return;
    *culling = on;
    culling->OnChanged();
}

}  // namespace

void AimTopDown(xRender::eCamera& camera, const Vec4& rect)
{
    const Vec3 centre((rect.x + rect.z) * 0.5f, (rect.y + rect.w) * 0.5f, 0.0f);
    const float side = std::max(rect.z - rect.x, rect.w - rect.y);
    camera.ViewPortSize(Vec2(side, side));
    // A parallel camera (no field of view) shows the square at any height:
    // one side above the ground keeps the map and what stands on it inside
    // its depth range, where the field of view's height would be infinite.
    const float tangent = std::tan(camera.FOV() * 0.5f);
    const float height = tangent > 0.0f ? side * 0.5f / tangent : side;
    camera.MaxHeight(height + kTopHeightAbove);
    camera.SetView(Vec3(centre.x, centre.y, height), centre, 0.0f, true);
}

void RenderScreenshot(const string& file, bool topDown)
{
    xSet::eSet<bool>* culling = Culling();
    const bool wasCulling = culling ? culling->Value() : true;
    SetCulling(culling, false);
    const int shadows = xRender::xShadow::type;
    std::optional<xRender::eCamera> perspective;
    if (topDown && xRender::cameraPerspective && xRender::cameraParallel) {
        perspective.emplace(*xRender::cameraPerspective);
        *xRender::cameraPerspective = *xRender::cameraParallel;
        AimTopDown(*xRender::cameraPerspective, xScene::ClipperCommon().Rect(xScene::eClipper::BOUND_PATHER));
    }
    const bool haze = xRender::haze.Enable();
    xRender::haze.Enable(false);
    xRender::paintTargets = kPaintTargets;
    // Without a device nothing is drawn; the switches still come back.
    if (xRender::dev) {
        xRender::eContext context;
        Build(context);
        context.Push();
        if (xScene::eScene::the)
            xScene::eScene::the->Paint();
        context.Render();
        context.Clear();
        xRender::eContext::Pop();
    }
    SetCulling(culling, wasCulling);
    xRender::xShadow::type = shadows;
    if (perspective)
        *xRender::cameraPerspective = *perspective;
    xRender::haze.Enable(haze);
    xRender::paintTargets = 0;
    SaveScreenshot(file);
}

string MinimapFile()
{
    const xScene::eScene* scene = xScene::eScene::the;
    if (!scene || !xScene::state.SceneExist() || xScene::state.GameMode() || !scene->Location().Mission().empty())
        return {};
    if (const xScene::eManager* manager = xScene::WorkingManager()) {
        const string& name = manager->MapFile().empty() ? string(manager->Folder()) + "/" : string(manager->MapFile());
        return xIo::GetItem(name, xIo::eItemFolder) + "minimap.dds";
    }
    if (scene->Location().Map().empty())
        return {};
    return "/map/" + scene->Location().Map() + "/minimap.dds";
}

void MakeMinimap()
{
    if (minimapSaveDisable) {
        xConsole::eWriter(0) << kSaveDisabled << xConsole::endl;
        return;
    }
    const string file = MinimapFile();
    if (file.empty())
        return;
    RenderScreenshot(file, true);
    const xIo::eResourceName name(file);
    if (!xIo::xRepository::Exist(name))
        xIo::xRepository::Mount(xIo::xRepository::File(name), name, kMinimapMount);
}

}  // namespace Game::SaveLoad
