// The four item offer classes: their forms and pools.
#include "game/entitytrading/entitytrading_item_commodities.h"

#include "game/gamestates/gamestates_application.h"
#include "game/inventoryitems/inventoryitems_artefacts_db.h"
#include "game/inventoryitems/inventoryitems_enchants_db.h"
#include "game/utility/utility_action_names.h"

namespace Game::Trading {
namespace {

// Gives the four item offer classes their constant forms, the one thing their constructors pass to
// the shared CommodityItemOffer. The base takes the label and the choice callback when an offer is
// made, and goes back to the form for block name, key and message text on later calls. It keeps
// only a reference, so a form has to outlive its offers and cannot be a temporary.
void BrowseEnchants(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    // With no enchants database the items stay as they came and no error is raised.
    if (const EnchantsDB* enchants = Application::Instance().GetEnchantsDB())
        enchants->CollectNames(items.items);
}

const ItemOfferForm kEnchantForm{"Enchant", "commodity_enchant_name", "enchant_name",
                                 "Enchant commodity validation fail! Enchant ", &BrowseEnchants};
// The elixir table lists no names yet: its offers have no choices.
const ItemOfferForm kElixirForm{"Elixir", "commodity_elixir_base", "elixir_name",
                                "Elixir commodity validation fail! Elixir ", nullptr};
const ItemOfferForm kArtefactForm{"Artefact", "commodity_artefact_name", "artefact_name",
                                  "Artefact commodity validation fail! Artefact ", &GetAllArtefacts};
// The block and key texts are the stored format: Load matches them exactly, so after a rename it
// would skip what was stored under the old text.
const ItemOfferForm kActionForm{"Action", "commodity_action_base", "action_name",
                                "Action commodity validation fail! Action ", &ActionNames};

}  // namespace

GAME_COMMODITY_POOL(CommodityEnchant, 24)
GAME_COMMODITY_POOL(CommodityElixir, 24)
GAME_COMMODITY_POOL(CommodityArtefact, 24)
GAME_COMMODITY_POOL(CommodityAction, 24)

CommodityEnchant::CommodityEnchant() : CommodityItemOffer(kEnchantForm) {}
CommodityElixir::CommodityElixir() : CommodityItemOffer(kElixirForm) {}
CommodityArtefact::CommodityArtefact() : CommodityItemOffer(kArtefactForm) {}
CommodityAction::CommodityAction() : CommodityItemOffer(kActionForm) {}

}  // namespace Game::Trading
