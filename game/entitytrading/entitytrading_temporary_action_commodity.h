#pragma once
// A unit action bought for a time: the action's name, how long it works and
// how many casts it starts with. It takes no production time.
//
//     Game::Trading::CommodityTemporaryAction wolves;
//     wolves.actionName.value = eTag("summon_wolves");
//     wolves.workTime.value = 60.0f;
//     wolves.Store(writer);   // "temporary_action_base", "action_name", "work_time", "action_start_count"
#include <cstdint>

#include "base/event.h"
#include "game/entitytrading/entitytrading_commodity.h"
#include "game/entitytrading/internal/entitytrading_commodity_pool.h"
#include "game/game_api.h"

namespace Game::Trading {

// An event receiver that keeps no handler: every event is ignored.
class GAME_API CommodityTemporaryAction : public Commodity, public eEventable {
public:
    static constexpr CommodityKind kKindOf = kTemporaryAction;
    GAME_COMMODITY_POOLED;

    CommodityTemporaryAction();

    const char* RIX_Name() const override { return "commodity_temporary_action"; }
    CommodityKind GetKind() const override { return kTemporaryAction; }
    // "Action", "Production time" (file requests only), "Cost", "Work time",
    // "Pets cast count", then the base's.
    void RIX_Handle() override;
    float GetProductionTime() const override { return 0.0f; }
    // Appends the cost line.
    void GetRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                         const xEntity::eEntity* entity) const override;
    // "temporary_action_base", "action_name", "work_time", "action_start_count".
    void Store(xIo::xSdl::eWriter& writer) const override;
    void Load(xIo::xSdl::eReader& reader) override;

    CommodityParam<eTag> actionName{"Action"};
    CommodityParam<float> workTime{"Work time", 0.0f};
    CommodityParam<int32_t> actionStartCount{"Pets cast count", 0};
};

}  // namespace Game::Trading
