#pragma once
// The light extender: lamps on an entity's bones. A lamp N lights its bones
// "lamp_light_point"N and "lamp_light_spot"N and starts the views tagged
// "light"N only at night, while on and not broken (and, with
// "check_operatable", while an actor is operatable); a bullet on its volume
// "lamp"N breaks it, hides its "lamp_glass"N and spawns the break effect.
//
//     light { {lightfx "fx/street"} {breakfx "fx/glass"} {lamp "1"} {lamp "2" off} }
//     xEntity::NS_Custom("light_break", post).Send();   // every lamp breaks
#include <vector>

#include "base/string.h"
#include "features/features_api.h"
#include "scene/entity/entity_extender.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/scene/scene_extender.h"

namespace xEntity {

class FEATURES_API eLightExtender : public eExtender, public xScene::eEventable {
public:
    struct eLamp {
        bool on = true;
        bool broken = false;
        string name;
    };
    // The scene event of an environment preset applied.
    static constexpr uint32_t kPresetApplied = 13090;

    eLightExtender() = default;
    eLightExtender(const eLightExtender&) = delete;
    eLightExtender& operator=(const eLightExtender&) = delete;

    const char* Name() const override { return "light"; }
    const char* FullName() const override { return "light"; }
    // "light_fx", then per lamp the level "lamp"N with "on" and "broken".
    void RIX_Handle() override;
    void OnNotify(eNotify& notify) override;
    // "bullet_hit", "light_break", "light_on", "light_off".
    void OnNotifyScript(eNotifyScript& notify, int parameter) override;
    // An environment preset applied: the lamps follow the day light.
    void HandleEvent(eEvent& event) override;
    // "lamp", "lightfx", "breakfx", "check_operatable".
    void LoadIt(xIo::xSdl::eReaderIterator& item) override;
    // "lightfx" when it differs, then every lamp with the flags that differ.
    void Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const override;
    void MakeInstance(const eResource* prototype, unsigned long key) override;
    eResource* NewObject(unsigned long) const override { return new eLightExtender; }

    // Copies the light effects' views onto the light bones, then UpdateLamps.
    void CreateLightViews();
    // Lights or darkens every lamp, then UpdateLightViews.
    void UpdateLamps();
    // Starts the global light views while any lamp is lit, else stops them.
    void UpdateLightViews();
    // Breaks a working lamp: dark, its glass gone, the break effect spawned.
    void BreakLamp(eLamp& lamp);

    std::vector<eLamp> lamps;
    xRaw::eId breakfx;
    string lightfx;
    bool check_operatable = false;

private:
    // Whether the entity's state lets the lamps light at all.
    bool Allowed() const;
};

}  // namespace xEntity
