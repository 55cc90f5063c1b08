// Fuzz target for the commodities' stored blocks, as a mission's trading
// settings carry them: the input is read as the block of an offer of each
// kind (units, buildings, unit upgrades, inventions, temporary actions,
// lords, potions, weapons, rests, experience, armour, actions, elixirs,
// artefacts, enchants), then as a shop's part of a mission block, then as
// the scene's whole mission block of the shops, then as
// the global trading file of the shops, then as a seller's stored block
// (its orders, ids and counts), then as the bottle catalogue's file
// "/set/inventory/bottles.set". Any input must
// end read or in an error on the error channel, never in a crash, a hang or
// a leak; an offer that reads stores a text that reads back to the same
// text, its entity offer's raw id follows its stored text, and the shops
// and the sellers that read store a text that reads again.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/entitytrading/entitytrading_armour_commodity.h"
#include "game/entitytrading/entitytrading_building_commodity.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_experience_commodity.h"
#include "game/entitytrading/entitytrading_invention_commodity.h"
#include "game/entitytrading/entitytrading_item_commodities.h"
#include "game/entitytrading/entitytrading_lord_commodity.h"
#include "game/entitytrading/entitytrading_potion_commodity.h"
#include "game/entitytrading/entitytrading_purchase_callbacks.h"
#include "game/entitytrading/entitytrading_rest_commodity.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/entitytrading/entitytrading_shops_scene.h"
#include "game/entitytrading/entitytrading_shops_vector.h"
#include "game/entitytrading/entitytrading_temporary_action_commodity.h"
#include "game/entitytrading/entitytrading_unit_upgrade_commodity.h"
#include "game/entitytrading/entitytrading_weapon_commodity.h"
#include "game/inventoryitems/inventoryitems_bottles_collection.h"
#include "game/inventoryitems/inventoryitems_registry.h"
#include "loombase/tag.h"
#include "rix/service.h"
#include "tests/game/support/fuzz_blocks.h"
#include "tests/game/support/fuzz_checks.h"

using gameFuzz::Check;
using gameFuzz::Reads;
using gameFuzz::StoredText;
using namespace Game::Trading;

namespace {

using Make = std::function<std::unique_ptr<Commodity>()>;

// The shops as the global trading file holds them.
struct Catalogue {
    void Store(xIo::xSdl::eWriter& writer) const { xRix::xService::Store(&shops, writer); }
    ShopsVector shops;
};

// A seller without a building, as its block is read in a save.
struct Seller {
    void Store(xIo::xSdl::eWriter& writer) const { seller.Store(writer, nullptr); }
    void Load(xIo::xSdl::eReader& reader)
    {
        for (auto item = reader.begin(); item != reader.end(); ++item)
            seller.LoadIt(item);
    }
    EntitySeller seller;
};

// The bottle catalogue as the stored-text check writes it.
struct Bottles {
    void Store(xIo::xSdl::eWriter& writer) const { Game::BottlesCollection::WriteWraps(writer, bottles); }
    Game::BottlesCollection::Wraps bottles;
};

const std::vector<Make>& Kinds()
{
    static const std::vector<Make> kinds = {
        [] { return std::make_unique<CommodityUnit>(xEntity::xRaw::eId("hero"), 0); },
        [] { return std::make_unique<CommodityBuilding>(xEntity::xRaw::eId("mill"), 1); },
        [] { return std::make_unique<CommodityUnitUpgrade>(xEntity::xRaw::eId("a"), xEntity::xRaw::eId("b")); },
        [] { return std::make_unique<CommodityInvention>(); },
        [] { return std::make_unique<CommodityTemporaryAction>(); },
        [] { return std::make_unique<CommodityLord>(); },
        [] { return std::make_unique<CommodityPotion>(); },
        [] { return std::make_unique<CommodityWeapon>(); },
        [] { return std::make_unique<CommodityRest>(); },
        [] { return std::make_unique<CommodityExperience>(); },
        [] { return std::make_unique<CommodityArmour>(); },
        [] { return std::make_unique<CommodityAction>(); },
        [] { return std::make_unique<CommodityElixir>(); },
        [] { return std::make_unique<CommodityArtefact>(); },
        [] { return std::make_unique<CommodityEnchant>(); },
    };
    return kinds;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (!gameFuzz::Begin(data, size))
        return -1;
    for (const Make& make : Kinds()) {
        std::unique_ptr<Commodity> first = make();
        if (!Reads(data, size, [&](xIo::xSdl::eReader& reader) { first->Load(reader); }))
            continue;
        if (const auto* entity = dynamic_cast<const CommodityEntity*>(first.get()))
            Check(entity->rawId == xEntity::xRaw::eId(entity->entity.value));
        const std::string text = StoredText(*first);
        std::unique_ptr<Commodity> second = make();
        const bool read = Reads(reinterpret_cast<const uint8_t*>(text.data()), text.size(),
                                [&](xIo::xSdl::eReader& reader) { second->Load(reader); });
        if (read)
            Check(StoredText(*second) == text);
    }
    {
        // A shop that sells one rest: mission data changes it and makes nothing.
        Shop shop(nullptr);
        shop.SetRawId("market");
        shop.GetPriceList(kRest).Item_New("inn");
        Reads(data, size, [&](xIo::xSdl::eReader& reader) { shop.LoadMission(reader); });
        Check(shop.GetPriceList(kRest).Size() == 1);
    }
    {
        // The scene's mission block over a catalogue of one shop: unknown
        // shops and commodities are passed over, nothing is made.
        // (a scene extender: made as the scene's registry makes it)
        const std::unique_ptr<Shops> shops(xScene::eExtender::E_SafeCreateObject([] { return new Shops; }));
        shops->AddShop("market");
        Reads(data, size, [&](xIo::xSdl::eReader& reader) {
            for (auto item = reader.begin(); item != reader.end(); ++item)
                shops->LoadMissionItem(item);
        });
        Check(shops->Size() == 1);
    }
    {
        // The global trading file: the shops that read store a text that
        // reads again.
        Catalogue first;
        if (Reads(data, size, [&](xIo::xSdl::eReader& reader) { xRix::xService::Load(&first.shops, reader); })) {
            const std::string text = StoredText(first);
            Catalogue second;
            Check(Reads(reinterpret_cast<const uint8_t*>(text.data()), text.size(),
                        [&](xIo::xSdl::eReader& reader) { xRix::xService::Load(&second.shops, reader); }));
        }
    }
    {
        // A seller's block: an order of an unknown kind is passed over, one
        // of an unknown callback keeps no callback; the callbacks' classes
        // are known.
        static const bool callbacks = (RegisterCallbacks(), true);
        (void)callbacks;
        Seller first;
        if (Reads(data, size, [&](xIo::xSdl::eReader& reader) { first.Load(reader); })) {
            const std::string text = StoredText(first);
            Seller second;
            Check(Reads(reinterpret_cast<const uint8_t*>(text.data()), text.size(),
                        [&](xIo::xSdl::eReader& reader) { second.Load(reader); }));
        }
    }
    {
        // The bottle catalogue: a wrap that reads stores a text that reads
        // back to the same text.
        static const bool registered = (Game::RegisterItems(), true);
        (void)registered;
        Bottles first;
        if (Reads(data, size, [&](xIo::xSdl::eReader& reader) { Game::BottlesCollection::ReadWraps(reader, first.bottles); })) {
            const std::string text = StoredText(first);
            Bottles second;
            if (Reads(reinterpret_cast<const uint8_t*>(text.data()), text.size(),
                      [&](xIo::xSdl::eReader& reader) { Game::BottlesCollection::ReadWraps(reader, second.bottles); }))
                Check(StoredText(second) == text);
        }
    }
    eTagCache::The().Optimize();
    return 0;
}

#endif
