// The purchases at a selling building as players' commands.
#include "game/gui/gui_seller_order_user_actions.h"

#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_production_manager.h"
#include "game/extenders/extenders_extender.h"
#include "game/gui/internal/gui_stored_ids.h"
#include "game/utility/utility_entity_id.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::Ui {
namespace {

// The seller of the building, with the scene's production queues; null
// when either is missing.
Trading::EntitySeller* SellerOf(uint16_t building, ProductionManager*& production)
{
    production = ProductionManager::SE_Find();
    Trading::EntitySeller* seller = Extender<Trading::EntitySeller>(Utility::EntityOfStoredId(building));
    // A result that isn't null also guarantees that production is set, so callers test the seller
    // alone before they use the queues.
    return production ? seller : nullptr;
}

}  // namespace

// Load matches the values by key, so their order here is free, but a key renamed here must be
// renamed there too.
void SellerOrderUserAction::Store(xIo::xSdl::eWriter& writer) const
{
    Internal::StoreEntityId(writer, "building", building);
    writer["order"] << string(order.c_str());
    writer["treasury"] << treasury;
}

// A field whose key is absent keeps the value it had before the call.
void SellerOrderUserAction::Load(xIo::xSdl::eReader& reader)
{
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        if (item.IsKey("building")) {
            building = Internal::LoadEntityId(item);
        } else if (item.IsKey("order")) {
            string text;
            item >> text;
            order = eTag(text);
        } else if (item.IsKey("treasury")) {
            // Written as the 32 bits of the id.
            int32_t id = -1;
            // Converting back to uint32_t restores the bits of an id above INT32_MAX: -1 becomes
            // 0xFFFFFFFF, the value of a treasury never set.
            item >> id;
            treasury = uint32_t(id);
        } else {
            SkipItem(item);
        }
    }
}

// The purchase is tested when the command runs, not when it was issued, and a refusal passes
// silently. The order id is made only after the test, so a refused command takes none from the
// seller.
void RecruitHeroUserAction::Execute()
{
    ProductionManager* production = nullptr;
    Trading::EntitySeller* seller = SellerOf(building, production);
    if (seller && production->CanAddRecruit(building, order, int32_t(treasury)))
        production->AddRecruit(building, order, int32_t(treasury), seller->MakeOrderId());
}

void InventUserAction::Execute()
{
    ProductionManager* production = nullptr;
    Trading::EntitySeller* seller = SellerOf(building, production);
    // The invention calls take the id as a string and before the building, the reverse of the
    // recruit calls.
    const string id = order.c_str();
    if (seller && production->CanAddInvention(id, building, int32_t(treasury)))
        production->AddInvention(id, building, int32_t(treasury), seller->MakeOrderId());
}

}  // namespace Game::Ui
