#pragma once
// The animation notifier ("anim_notifier"): sits on a creature's flight
// carrier and hands the ends of the carrier's animations to the creature's
// "creatures_anim" extender.
#include "game/game_api.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_ids.h"

namespace Game::Animation {

class GAME_API AnimNotifier : public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "anim_notifier"; }
    void OnNotify(xEntity::eNotify& notify) override;
    void OnNotifyScript(xEntity::eNotifyScript& notify, int parameter) override;
    eResource* NewObject(unsigned long) const override { return new AnimNotifier; }

    xEntity::eEntityId Creature() const { return creature_; }
    void Creature(xEntity::eEntityId id) { creature_ = id; }

private:
    xEntity::eEntityId creature_;
};

}  // namespace Game::Animation
