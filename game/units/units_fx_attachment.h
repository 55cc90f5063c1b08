#pragma once
// The effect-attachment extender ("fxattachment"): the views of one
// prototype shown at each named point of the owner's skeleton (smoke,
// fire, a weapon's glow), picked from defaults where none is named, shown
// after an optional random delay from spawn, following the owner's
// visibility and the weapon the items attachment reports (59).
//
//     defaults fire_1 "fx/fire_small" "fx/fire_big"
//     attachment weapon_fx_1 "fx/glow"
//     delay 3
//     delay_min 1                     // shown 1 to 3 s after spawn
//
//     Game::FXAttachment::Get(unit)->AttachFX(xEntity::xRaw::eId("fx/smoke"), eTag("chimney"), false);
#include <map>
#include <vector>

#include "game/game_api.h"
#include "game/utility/utility_describe.h"
#include "loombase/tag.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_raw_id.h"

namespace xBone {
class eBone;
}

namespace Game {

class GAME_API FXAttachment : public xEntity::eExtender {
public:
    FXAttachment() = default;
    FXAttachment(const FXAttachment&) = delete;
    FXAttachment& operator=(const FXAttachment&) = delete;

    static int FastId();
    int GetFastId() const override { return FastId(); }
    // The entity's effect attachment, or null.
    static FXAttachment* Get(const xEntity::eEntity* entity);
    uint32_t Options() const override { return 0; }
    const char* Name() const override { return "fxattachment"; }
    const char* FullName() const override { return "fxattachment"; }
    void OnNotify(xEntity::eNotify& notify) override;
    void RIX_Handle() override;

    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    eResource* NewObject(unsigned long) const override { return new FXAttachment; }

    // True: every attachment shown again; false: everything hidden.
    void ShowFX(bool show);
    // Ends a pending delay, then shows the raw id at the point when it is
    // new there, or again with force.
    void AttachFX(const xEntity::xRaw::eId& raw, const eTag& point, bool force);

    const std::map<eTag, xEntity::xRaw::eId>& Attachments() const { return attachments_; }
    const Utility::QuantTimer& Timer() const { return timer_; }
    float Delay() const { return delay_; }
    float DelayMin() const { return delayMin_; }

private:
    void ShowPoint(const xEntity::xRaw::eId& raw, const eTag& point);
    void HideAll();
    void ShowAll();
    void EndDelay();
    void OnSpawn();
    xBone::eBone* PointBone(const eTag& point) const;

    std::map<eTag, std::vector<xEntity::xRaw::eId>> defaults_;
    std::map<eTag, xEntity::xRaw::eId> attachments_;
    Utility::QuantTimer timer_;
    float delay_ = 0.0f;
    float delayMin_ = 0.0f;
};

}  // namespace Game
