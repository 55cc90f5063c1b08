// The fog extender's base answers, and the free questions that go to the
// current scene's fog when it has one.
#include "scene/scene/scene_fog.h"

namespace xScene::xFog {

eFog::~eFog() = default;

eExtender::eQuantInfo eFog::QuantInfo() const { return {ESQO_AfterEntities, 0}; }

eExtenderStorePlace eFog::StorePlace() const { return ESP_All; }

void eFog::Enabled(bool on)
{
    if (Enabled() == on)
        return;
    enabled_ = on ? 1 : 0;
    OnEnabled();
}

void eFog::OnEnabled() {}

bool eFog::PositionFogged(const Vec3&) const { return false; }

bool eFog::UsingFog(const xEntity::eEntity*) const { return false; }

bool eFog::Fogable(const xEntity::eEntity*) const { return false; }

bool eFog::Visible(const xEntity::eEntity*) const { return true; }

eArea::~eArea() = default;

}  // namespace xScene::xFog

namespace xScene {

// None of these creates the fog: they ask the one the scene has.

bool FogEnabled()
{
    const xFog::eFog* fog = xFog::eFog::SE_Find();
    return fog && fog->Enabled();
}

bool VisibleByUser(const xEntity::eEntity* entity)
{
    if (!entity)
        return false;
    const xFog::eFog* fog = xFog::eFog::SE_Find();
    return !fog || fog->Visible(entity);
}

bool UsingFog(const xEntity::eEntity* entity)
{
    const xFog::eFog* fog = xFog::eFog::SE_Find();
    return entity && fog && fog->UsingFog(entity);
}

bool Fogable(const xEntity::eEntity* entity)
{
    const xFog::eFog* fog = xFog::eFog::SE_Find();
    return entity && fog && fog->Fogable(entity);
}

}  // namespace xScene
