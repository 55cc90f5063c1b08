#pragma once
// The scene extender "notify_script_stack": the script notifications alive
// in the scene, oldest first. Notifications list and unlist themselves;
// the newest one is the current one. Outside a scene there is no list and
// no notification is current.
//
//     if (const auto* stack = xEntity::eNotifyScriptStack::SE_Find())
//         stack->Newest();
#include <vector>

#include "scene/scene/scene_extender.h"
#include "scene/scene_api.h"

namespace xEntity {

class eNotifyScript;

class SCENE_API eNotifyScriptStack final : public xScene::eExtender {
public:
    ~eNotifyScriptStack() override;

    void Push(eNotifyScript* notify) { alive_.push_back(notify); }
    // Takes the notification out; nothing when it is not listed.
    void Remove(eNotifyScript* notify);
    // The newest, or null.
    eNotifyScript* Newest() const { return alive_.empty() ? nullptr : alive_.back(); }
    const std::vector<eNotifyScript*>& Alive() const { return alive_; }

    SCENE_EXTENDER_KIND(eNotifyScriptStack);

private:
    std::vector<eNotifyScript*> alive_;
};

}  // namespace xEntity
