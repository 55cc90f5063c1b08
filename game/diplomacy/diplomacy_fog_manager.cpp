// The fog manager's fades.
#include "game/diplomacy/diplomacy_fog_manager.h"

#include "game/diplomacy/diplomacy_fog_flags.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_opacity.h"
#include "scene/entity/entity_property.h"

namespace Game {
namespace {

// Runs opacity fades in a vector of reusable slots. FadeIn and FadeOut either settle an entity at
// once or give it a slot, which Quant moves on each quant and frees at the end. A slot without an
// entity is free and its index lies in free_, while active_ counts the others, so the three must
// change together. Scans stop once they have met active_ running slots.
constexpr size_t kReserved = 128;
constexpr float kOpaque = 0.95f;
constexpr float kTransparent = 0.05f;

}  // namespace

FogManager::FogManager()
{
    fades_.reserve(kReserved);
    free_.reserve(kReserved);
    SetHandler(xEntity::EVENT_DELETING);
}

FogManager::~FogManager() = default;

float FogManager::OpacityOf(const xEntity::eEntity* entity) const
{
    const auto* property = static_cast<const xEntity::xOpacity::eOpacity*>(
        entity->Properties()->E_Get(xEntity::xOpacity::eOpacity::ir_info.id));
    // Only this manager's own request is read; without one the entity counts as fully opaque.
    const float* request = property ? property->Find(this) : nullptr;
    return request ? *request : 1.0f;
}

void FogManager::SetOpacity(xEntity::eEntity* entity, float opacity) { *xEntity::xOpacity::Get(this, entity) = opacity; }

FogManager::Fade& FogManager::FindOrAdd(xEntity::eEntity* entity)
{
    size_t seen = 0;
    for (Fade& fade : fades_) {
        if (seen == active_)
            break;
        if (!fade.entity)
            continue;
        ++seen;
        if (fade.entity == entity)
            return fade;
    }
    // Only the entity is set in a reused slot: direction and opacity are left from its last fade,
    // so the caller must set both.
    ++active_;
    if (!free_.empty()) {
        Fade& reused = fades_[free_.back()];
        free_.pop_back();
        reused.entity = entity;
        return reused;
    }
    fades_.push_back({entity, kAppearing, 1.0f});
    return fades_.back();
}

void FogManager::Free(size_t index)
{
    // The slot is emptied and not erased, which keeps the indices in free_ right and lets Quant
    // free slots while it walks them.
    fades_[index].entity = nullptr;
    free_.push_back(index);
    --active_;
}

void FogManager::FadeIn(xEntity::eEntity* entity, bool immediate)
{
    float opacity = OpacityOf(entity);
    if (opacity > kOpaque || immediate) {
        SetOpacity(entity, 1.0f);
        entity->Flag(FogFlags::FogNeedRender(), true);
        return;
    }
    // Not drawn until now: it appears from nothing.
    if (!entity->Flag(FogFlags::FogNeedRender()))
        opacity = 0.0f;
    // A running fade is turned round in its own slot: an entity faded out to 0.4 comes back from
    // 0.4 and needs only 0.6 of game time.
    Fade& fade = FindOrAdd(entity);
    fade.direction = kAppearing;
    fade.opacity = opacity;
    entity->Flag(FogFlags::FogNeedRender(), true);
}

void FogManager::FadeOut(xEntity::eEntity* entity, bool immediate)
{
    const float opacity = OpacityOf(entity);
    if (opacity < kTransparent || immediate) {
        SetOpacity(entity, 0.0f);
        entity->Flag(FogFlags::FogNeedRender(), false);
        return;
    }
    Fade& fade = FindOrAdd(entity);
    fade.direction = kVanishing;
    fade.opacity = opacity;
    // Drawn while it fades.
    entity->Flag(FogFlags::FogNeedRender(), true);
}

void FogManager::Quant()
{
    const float step = eQuantImpl::delta;
    // Taken before the loop because Free lowers active_. With three fades and the first one
    // ending, a test against active_ would stop at two seen and skip the third for this quant.
    const size_t running = active_;
    size_t seen = 0;
    for (size_t i = 0; i < fades_.size() && seen < running; ++i) {
        Fade& fade = fades_[i];
        if (!fade.entity)
            continue;
        ++seen;
        xEntity::eEntity* entity = fade.entity;
        if (fade.direction == kAppearing) {
            fade.opacity += step;
            if (fade.opacity >= 1.0f) {
                SetOpacity(entity, 1.0f);
                entity->Flag(FogFlags::FogNeedRender(), true);
                Free(i);
                continue;
            }
        } else {
            fade.opacity -= step;
            if (fade.opacity <= 0.0f) {
                SetOpacity(entity, 0.0f);
                entity->Flag(FogFlags::FogNeedRender(), false);
                Free(i);
                continue;
            }
        }
        // Only unfinished fades get here; finished ones have already been set to exactly 1 or 0.
        SetOpacity(entity, fade.opacity);
    }
}

void FogManager::HandleEvent(eEvent& event)
{
    if (uint32_t(event) != xEntity::EVENT_DELETING)
        return;
    const auto* data = dynamic_cast<const xEntity::eEntityEventData*>(event.Data());
    xEntity::eEntity* entity = data ? data->entity : nullptr;
    if (!entity)
        return;
    size_t seen = 0;
    // The live count can serve here, since the walk ends with the first slot freed.
    for (size_t i = 0; i < fades_.size() && seen < active_; ++i) {
        if (!fades_[i].entity)
            continue;
        ++seen;
        if (fades_[i].entity == entity) {
            Free(i);
            entity->Flag(FogFlags::FogNeedRender(), true);
            return;
        }
    }
}

}  // namespace Game
