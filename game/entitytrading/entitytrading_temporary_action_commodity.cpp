// The temporary action offer.
#include "game/entitytrading/entitytrading_temporary_action_commodity.h"

#include "game/entitytrading/internal/entitytrading_helper_entry.h"
#include "game/extenders/extenders_extender.h"
#include "io/sdl_reader.h"

namespace Game::Trading {

// Serves, stores and loads the offer of an action that works for a limited time. The base's data
// is kept in a nested block beside this class's three parameters, and Load finds each by its key,
// so their order in the file does not matter.
GAME_COMMODITY_POOL(CommodityTemporaryAction, 24)

CommodityTemporaryAction::CommodityTemporaryAction() = default;

void CommodityTemporaryAction::RIX_Handle()
{
    actionName.Serve();
    // Served to files alone, since GetProductionTime returns 0 whatever this value is.
    if (ServingFileRequest())
        productionTime.Serve();
    cost.Serve();
    workTime.Serve();
    actionStartCount.Serve();
    Commodity::RIX_Handle();
}

void CommodityTemporaryAction::GetRequirements(bool forCurrentPlayer, CommodityRequirements& list,
                                               const xEntity::eEntity*) const
{
    AppendCostRequirement(forCurrentPlayer, list);
}

void CommodityTemporaryAction::Store(xIo::xSdl::eWriter& writer) const
{
    {
        // The inner scope closes this block before the three entries are written, so they lie
        // beside it and not inside.
        xIo::xSdl::eWriter::eBlock block(writer, "temporary_action_base");
        Commodity::Store(writer);
    }
    StoreHelperEntry(writer, "action_name", actionName);
    StoreHelperEntry(writer, "work_time", workTime);
    StoreHelperEntry(writer, "action_start_count", actionStartCount);
}

void CommodityTemporaryAction::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        // The chain stops at the first entry that accepts the item; SkipItem runs when none of the
        // keys matches.
        if (item.IsKey("temporary_action_base"))
            Commodity::Load(reader);
        else if (!LoadHelperEntry(item, "action_name", actionName) && !LoadHelperEntry(item, "work_time", workTime) &&
                 !LoadHelperEntry(item, "action_start_count", actionStartCount))
            SkipItem(item);
    }
}

}  // namespace Game::Trading
