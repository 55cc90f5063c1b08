// The animation notifier: the carrier's animation ends handed on.
#include "game/animation/animation_anim_notifier.h"

#include "scene/entity/entity.h"
#include "scene/entity/entity_flags.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/scene/scene.h"

namespace Game::Animation {

int AnimNotifier::FastId()
{
    static const int id = xEntity::NextFastId();
    return id;
}

void AnimNotifier::OnNotify(xEntity::eNotify& notify)
{
    // Without an owner there is nothing to flag.
    if (uint32_t(notify) == xEntity::NOTIFY_OWNER_SET && Owner()) {
        Owner()->Flag(xEntity::xFlags::dont_store_skeleton_state, true);
        NotifyScript(xEntity::NS_AnimationEnd::ir_info.key, -1);
    }
}

void AnimNotifier::OnNotifyScript(xEntity::eNotifyScript& notify, int parameter)
{
    // The base gets every notice, including those that are not handed on below.
    eExtender::OnNotifyScript(notify, parameter);
    if (!dynamic_cast<const xEntity::NS_AnimationEnd*>(&notify))
        return;
    const xScene::eScene* scene = xScene::eScene::the;
    // The creature is held by id and looked up for each notice, so one that has left the scene is
    // passed over.
    xEntity::eEntity* creature = scene && creature_.IsValid() ? scene->FindEntity(creature_) : nullptr;
    // Notice and parameter go on unchanged, so the creature can still tell from the event which
    // animation ended.
    if (xEntity::eExtender* anim = creature ? creature->ExtenderFind("creatures_anim") : nullptr)
        anim->OnNotifyScript(notify, parameter);
}

}  // namespace Game::Animation
