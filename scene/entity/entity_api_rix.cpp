// The collection "entity" and the library's functions in it, registered
// here in the order the collection lists them.
#include "scene/entity/entity_api_rix.h"

#include "io/name.h"
#include "loombase/tag_value.h"
#include "rix/serve_param.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api_bones.h"
#include "scene/entity/entity_api_clone.h"
#include "scene/entity/entity_api_position.h"
#include "scene/entity/entity_opacity.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/entity/internal/entity_api_rix.h"
#include "scene/entity/internal/entity_rix.h"

namespace xEntity {

// Keeps the collection in a function-local static, so registrations that run during static
// initialisation, here or in other libraries, find it built whichever of them comes first.
xRix::eFunctionCollection& eFC_Entity::Collection()
{
    static xRix::eFunctionCollection collection("entity");
    return collection;
}

eFunctionEntity::~eFunctionEntity() = default;

namespace xInternal {

// The stored flag follows whether the text is empty. It is set on a copy, so a choice list or edit
// kind the caller put in base still reaches Param.
void ParamText(const char* name, string& value, const xRix::eValueInfo& base)
{
    xRix::eValueInfo info = base;
    info.SetFlag(xRix::eValueInfo::eStored, !value.empty());
    xRix::Param(name, value, &info);
}

void ParamText(const char* name, eTag& value)
{
    const xRix::eValueInfo info(xRix::eValueInfo::eStored, !value.empty());
    xRix::Param(name, value, &info);
}

}  // namespace xInternal

// The search moves a copy of the position, not the entity. A keepAway of 0 switches the distance
// test off, and without a free spot nothing is cloned and no answer is given.
void eEDF_Clone::RIX_Call(eEntity* entity)
{
    if (!entity)
        return;
    Vec3 where = entity->Position();
    if (GetFreePosition(entity, where, 0, 0))
        RixAnswer(Clone(entity, where));
}

void eEDF_ShadowCastingVolumeChanged::RIX_Call(eEntity* entity)
{
    if (entity && entity->Skeleton())
        entity->Skeleton()->ShadowCastingVolumeChanged(true);
}

void eEDF_Opacity::RIX_Params(eEntity*) { xRix::Param("value", value); }

// The value is clamped to 0..1 on writing: 1.5 is stored as 1 and -0.2 as 0. A NaN fails both
// comparisons and also ends as 0.
void eEDF_Opacity::RIX_Call(eEntity* entity)
{
    // The request is keyed by the root bone; without one the key would be
    // the designer's stored request, which a script does not change.
    xBone::eBone* root = entity ? entity->RootBone() : nullptr;
    if (!root)
        return;
    *xOpacity::Get(root, entity) = value > 1.0f ? 1.0f : (value > 0.0f ? value : 0.0f);
}

template <int Code>
void eEDF_ProvessViews<Code>::RIX_Params(eEntity*)
{
    xInternal::ParamText("name", name);
}

template <int Code>
void eEDF_ProvessViews<Code>::RIX_Call(eEntity* entity)
{
    if (entity)
        ProcessViews(entity, static_cast<ePVCode>(Code), name, eTag());
}

// The member bodies are defined in this file, so another source file can link only to the codes
// instantiated here; a new code needs its own line.
template class eEDF_ProvessViews<PVC_START>;
template class eEDF_ProvessViews<PVC_STOP>;
template class eEDF_ProvessViews<PVC_PAUSE>;
template class eEDF_ProvessViews<PVC_SHOW>;
template class eEDF_ProvessViews<PVC_HIDE>;

void eEDF_ViewAdd::RIX_Params(eEntity*)
{
    xInternal::ParamText("entity", entity, xRix::eValueInfo());
    xInternal::ParamText("view_name", view_name);
    xInternal::ParamText("bone", bone);
}

void eEDF_ViewAdd::RIX_Call(eEntity* target)
{
    if (!target)
        return;
    // The member entity is the text argument, not the target. Normalising a copy leaves the
    // argument as it was entered.
    string raw = entity;
    xIo::NormalizeName(&raw);
    AddView(target, xRaw::eId(raw), view_name, bone, false);
}

namespace {

template <class T>
xRix::eFunction* Make()
{
    return new T;
}

// Must stay above the table: initialisation within a file runs in order, and the entries use this
// reference.
xRix::eFunctionCollection& entity = eFC_Entity::Collection();

// The third field is the group that prefixes the name in a call, as in "view/Opacity", so changing
// either one breaks callers using that path. Clone has no group.
const xRix::eFunctionInfo registered[] = {
    {entity, "Clone", nullptr, &Make<eEDF_Clone>},
    {entity, "ShadowCastingVolumeChanged", "view", &Make<eEDF_ShadowCastingVolumeChanged>},
    {entity, "AniPlay", "view", &Make<eEDF_AniPlay>},
    {entity, "AniStop", "view", &Make<eEDF_AniStop>},
    {entity, "Opacity", "view", &Make<eEDF_Opacity>},
    {entity, "Start", "view", &Make<eEDF_PVStart>},
    {entity, "Stop", "view", &Make<eEDF_PVStop>},
    {entity, "Pause", "view", &Make<eEDF_PVPause>},
    {entity, "Show", "view", &Make<eEDF_PVShow>},
    {entity, "Hide", "view", &Make<eEDF_PVHide>},
    {entity, "Add", "view", &Make<eEDF_ViewAdd>},
    {entity, "Morphing", "view/materials", &Make<eEDF_Morphing>},
};

}  // namespace
}  // namespace xEntity
