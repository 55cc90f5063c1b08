// The cut-scene extender: its instance, its notifications, the run at spawn,
// the end of the script and the visibility in the editors.
#include "scene/entity/entity_css.h"

#include "base/debug.h"
#include "base/format.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_api_bones.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/entity/entity_script_base.h"
#include "scene/entity/entity_script_executor.h"
#include "scene/entity/internal/entity_css_script.h"
#include "scene/scene/scene_state.h"
#include "script/stack.h"

namespace xEntity {
namespace {

constexpr xDebug::eWhere kNoScript{"entity_css", __LINE__};

}  // namespace

eCutSceneExtender::eCutSceneExtender() : xScript::eInstance(&eScriptCollection::Get(), nullptr, &StaticBase()) {}

eCutSceneExtender::~eCutSceneExtender() { eScriptExecutor::Detach(this); }

bool eCutSceneExtender::HasCode() const { return script_ && script_->code; }

void eCutSceneExtender::OnNotify(eNotify& notify)
{
    if (notify == NOTIFY_OWNER_SET) {
        if (eExtender::Owner())
            eExtender::Owner()->CreateSkeleton();
    } else if (Notify<NC_Spawn>()) {
        OnSpawn();
    } else if (Notify<NC_SetupRaw>()) {
        AddView(eExtender::Owner(), xRaw::eId("[css]"), eTag(), xBone::root, true);
    } else if (Notify<NC_Destroy>()) {
        StopAll();
    } else {
        // Wanted only so that the entity's reflection walk enters RIX_Handle.
        Notify<NC_Rix>();
    }
}

void eCutSceneExtender::OnSpawn()
{
    eEntity* entity = eExtender::Owner();
    if (!HasCode()) {
        xDebug::Warning(0, kNoScript, format("CSS: no script to start (%1%)") % Dump(entity));
        Delete(entity, DM_PLAIN);
        return;
    }
    if (eScriptExecutor* executor = eScriptExecutor::Get())
        executor->Attach(this);
    xScript::eStack* stack = xScript::eStack::Create(this);
    stack->This(entity);
    stack->SetCode(script_->code.get());
    // A script that ends at once leaves no thread for the executor to
    // check: it has ended here.
    Execute(stack, false, nullptr);
    if (ThreadsCount() == 0)
        Delete(entity, DM_PLAIN);
    SetHandler(EVENT_MANAGER_CHANGED);
    UpdateVisibility();
}

bool eCutSceneExtender::Checkup()
{
    const bool running = xScript::eInstance::Checkup();
    if (!running)
        Delete(eExtender::Owner(), DM_PLAIN);
    return running;
}

void eCutSceneExtender::HandleEvent(eEvent& event)
{
    if (event == EVENT_MANAGER_CHANGED)
        UpdateVisibility();
}

void eCutSceneExtender::UpdateVisibility()
{
    eEntity* entity = eExtender::Owner();
    const bool visible = xScene::state.currentManager != 0;
    if (entity && entity->Visible() != visible)
        entity->Visible(visible);
}

}  // namespace xEntity
