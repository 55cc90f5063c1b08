#pragma once
// The effect entity that deletes itself ("vhparticle"): the script
// notification "delayed_delete" with its float "delay" sets a deadline
// delay seconds ahead; the first quant at or past it deletes the owner. A
// later notification moves the deadline. Not stored.
//
//     xEntity::NS_Custom later("delayed_delete", fx);
//     later.SetMember("delay", 0.5f);
//     later.Send();                      // gone on the first quant from 500 ms
#include "game/game_api.h"
#include "game/utility/utility_describe.h"
#include "scene/entity/entity_extender.h"

namespace Game {

class GAME_API VhParticle : public xEntity::eExtender {
public:
    static int FastId();
    int GetFastId() const override { return FastId(); }
    const char* Name() const override { return "vhparticle"; }
    uint32_t Options() const override { return 0; }
    void OnNotify(xEntity::eNotify& notify) override;
    void OnNotifyScript(xEntity::eNotifyScript& notify, int parameter) override;

    void MakeInstance(const eResource* prototype, unsigned long key) override;
    eResource* NewObject(unsigned long) const override { return new VhParticle; }

    const Utility::QuantTimer& DeleteTime() const { return deleteTime_; }

    // The script notification's name.
    static constexpr const char* kDelayedDelete = "delayed_delete";

private:
    Utility::QuantTimer deleteTime_;
};

}  // namespace Game
