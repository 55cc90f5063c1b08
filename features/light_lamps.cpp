// The light extender's lamps: their views, lighting and breaking.
#include <algorithm>

#include "base/debug.h"
#include "base/format.h"
#include "features/light.h"
#include "io/name.h"
#include "render/light/light.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_api_bones.h"
#include "scene/entity/entity_spawn.h"
#include "scene/entity/entity_volume_ables.h"
#include "scene/entity/entity_volumes.h"

namespace xEntity {

namespace {

constexpr xDebug::eWhere kGlassMissing{"entity_light", __LINE__};

// The prototype of the light effect of that kind, named as resources are.
xRaw::eId Effect(const string& prefix, const char* kind)
{
    // The kind is appended before normalizing: "fx/street" with "_point" becomes
    // "fx/street_point", and that whole name is normalized for the lookup.
    string name = prefix + kind;
    xIo::NormalizeName(&name);
    return xRaw::eId(name);
}

}  // namespace

bool eLightExtender::Allowed() const
{
    const eEntity* entity = Owner();
    // Only an actor that is not operatable is refused, and only with check_operatable set. A
    // missing owner counts as allowed, so the callers test for it themselves.
    return !(check_operatable && entity && entity->IsActor() && !entity->Operatable());
}

void eLightExtender::CreateLightViews()
{
    eEntity* entity = Owner();
    if (!entity)
        return;
    // Two groups of views exist: the shared ones under "light_view", which run while at least one
    // lamp is lit, and one group per lamp under "light"N, which follows that lamp alone. The tags
    // must match those used in UpdateLamps and UpdateLightViews.
    const eTag global("light_view");
    AddView(entity, Effect(lightfx, "_point"), global, eTag("light_point"), false);
    AddView(entity, Effect(lightfx, "_spot"), global, eTag("light_spot"), false);
    for (const eLamp& lamp : lamps) {
        const eTag views("light" + lamp.name);
        AddView(entity, Effect(lightfx, "_plafond"), views, eTag("lamp_light_point" + lamp.name), false);
        AddView(entity, Effect(lightfx, "_dir"), views, eTag("lamp_light_spot" + lamp.name), false);
    }
    // Which of the new views run is decided here, from the lamps' current flags.
    UpdateLamps();
}

void eLightExtender::UpdateLamps()
{
    eEntity* entity = Owner();
    if (!entity)
        return;
    const bool allowed = Allowed();
    for (const eLamp& lamp : lamps) {
        // All four conditions must hold. A lamp that is on by day stays dark but keeps its flag,
        // so it lights at the next update after dayLight clears.
        const bool lit = allowed && !xRender::xLight::dayLight && lamp.on && !lamp.broken;
        EnableBone(entity, eTag("lamp_light_point" + lamp.name), lit);
        EnableBone(entity, eTag("lamp_light_spot" + lamp.name), lit);
        // The glass follows the broken flag alone: a whole lamp shows its glass by day or switched
        // off.
        EnableBone(entity, eTag("lamp_glass" + lamp.name), !lamp.broken);
        ProcessViews(entity, lit ? PVC_START : PVC_STOP, eTag(), eTag("light" + lamp.name));
        // A broken lamp's volume stops taking bullets, and takes them again once the lamp works.
        if (eVolume* volume = VolumeFind(entity, eTag("lamp" + lamp.name)); volume && int(VA_BULLET) >= 0)
            volume->Able(VA_BULLET, !lamp.broken);
    }
    UpdateLightViews();
}

void eLightExtender::UpdateLightViews()
{
    eEntity* entity = Owner();
    if (!entity)
        return;
    // The test repeats the one for a single lamp, with one lit lamp being enough. With no lamps
    // any_of gives false, so the shared views are stopped.
    const bool any = !xRender::xLight::dayLight && Allowed() &&
                     std::any_of(lamps.begin(), lamps.end(), [](const eLamp& l) { return l.on && !l.broken; });
    ProcessViews(entity, any ? PVC_START : PVC_STOP, eTag(), eTag("light_view"));
}

void eLightExtender::BreakLamp(eLamp& lamp)
{
    // This keeps a repeated hit or "light_break" from spawning the effect twice.
    if (lamp.broken)
        return;
    lamp.broken = true;
    // Clearing the on flag as well means that resetting only the broken flag later gives a whole
    // but dark lamp.
    lamp.on = false;
    eEntity* entity = Owner();
    xBone::eBone* glass = entity && entity->RootBone() ? entity->RootBone()->Find(eTag("lamp_glass" + lamp.name))
                                                       : nullptr;
    // Without its glass the lamp breaks all the same, with no effect to show.
    if (!glass)
        xDebug::Warning(0, kGlassMissing,
                        format("Light extender : %1% bone not found in entity : %2%") % ("lamp_glass" + lamp.name) %
                            Dump(entity));
    else if (breakfx.Valid())
        eSpawn(breakfx).Direction(glass, eSpawn::D_AXIS_1);
    // This comes last because it disables the glass bone, which the break effect has just been
    // placed by.
    UpdateLamps();
}

}  // namespace xEntity
