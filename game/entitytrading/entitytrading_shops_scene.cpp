// The scene's trading layer and the mission block of the shops.
#include "game/entitytrading/entitytrading_shops_scene.h"

#include <algorithm>
#include <exception>

#include "base/console.h"
#include "game/campaigns/campaigns_heavy_op.h"
#include "game/entitytrading/entitytrading_commodity_param.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/entitytrading/entitytrading_shops_global.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_startup_log.h"
#include "game/utility/utility_browse.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"

namespace Game::Trading {
namespace {

// Ties the catalogue to the scene and carries the mission's trading changes. Init fills the
// inherited vector from the global file; StoreMission writes the type and a block for each shop,
// and LoadMissionItem takes those items back one at a time, finding each shop by name. The type
// decides whether a shop's block carries its changes. The catalogue is pruned and extended by one
// test, whether the building's prototype has a seller. The table below is indexed by the type's
// value.
constexpr const char* kTypeNames[] = {"Global", "Mission"};

// The first shop of the name, by tag: the catalogue's, else any other
// living shop.
Shop* FindShopNamed(const ShopsVector& catalogue, const string& name)
{
    // The catalogue's shop wins over another living shop of the same tag. The wider search is
    // needed because StoreMission also writes shops from outside the catalogue.
    if (Shop* shop = catalogue.FindShop(name))
        return shop;
    const eTag tag(name);
    for (Shop* shop : AllShops())
        if (shop->Tag() == tag)
            return shop;
    return nullptr;
}

// Whether the building type's prototype carries a seller.
bool TypeSells(const string& rawId)
{
    const xEntity::eEntity* prototype = xEntity::xRaw::eId(rawId).Entity();
    return prototype && Extender<EntitySeller>(prototype);
}

}  // namespace

Shops::Shops()
{
    SetHandler(kValidate);
    SetHandler(kSellerAttached);
}

// The shops go while this is still a complete Shops; the destructors of the bases run after this
// body.
Shops::~Shops() { Clear(); }

void Shops::Init()
{
    xConsole::eWriter(0) << "lOADING GLOBAL TRADING SETTINGS! " << xConsole::endl;
    LoadGlobalTradingSettings(*this, GlobalTradingSettingsPath);
    xConsole::eWriter(0) << "end" << xConsole::endl;
}

void Shops::HandleEvent(eEvent& event)
{
    eExtender::HandleEvent(event);
    // The seller-attached event ends here too, with no more than the base's handling.
    if (event != kValidate)
        return;
    try {
        for (int i = 0; i < Size(); ++i)
            ShopAt(i).Validate();
    } catch (const std::exception& error) {
        xConsole::eWriter(3) << error.what() << xConsole::endl;
    }
}

void Shops::RemoveInvalidShops()
{
    if (!IsHeavyOpAllowed())
        return;
    StdLib::StartupLog log("Game::Trading::Shops::RemoveInvalidShops");
    // Seller-attached events are not heard while the list has null slots; the handler returns once
    // they are erased.
    SetHandler(kSellerAttached, false);
    eItems& items = Items();
    for (eServer*& item : items) {
        if (TypeSells(static_cast<Shop*>(item)->Tag().str()))
            continue;
        // The slot is set to null rather than erased, which keeps the loop's iterators valid. With
        // shops A, B, C and B invalid, the list becomes A, null, C and after the single erase A,
        // C.
        Item_Delete(item);
        item = nullptr;
    }
    log.Step("process");
    std::erase(items, nullptr);
    SetHandler(kSellerAttached, true);
    log.Step("erase");
    log.End("RemoveInvalidShops");
}

bool Shops::AddShop(const string& rawId)
{
    eServer* shop = Item_New(rawId);
    if (!shop) {
        xConsole::eWriter(3) << "Can't create shop " << rawId << xConsole::endl;
        return false;
    }
    // The tag is not compared with the shops already here, as AddMissingShops does. After adding
    // the same id twice, Item_Find returns the earlier shop.
    Items().push_back(shop);
    return true;
}

void Shops::AddMissingShops()
{
    xRix::eBrowseItems buildings;
    Utility::GetRawBuildings(buildings, nullptr, xRix::eItemsDefault);
    // Each new shop is in the list before the next look-up, so a raw id that appears twice among
    // the buildings still gets one shop.
    for (const string& rawId : buildings.items)
        if (TypeSells(rawId) && Item_Find(rawId) < 0)
            Items().push_back(Item_New(rawId));
}

// The range is checked before the table is indexed, so 2 or -1 gives null instead of a read past
// the names.
const char* ShopsTypeName(int32_t type) { return type == 0 || type == 1 ? kTypeNames[type] : nullptr; }

int32_t ShopsTypeFromName(const string& name)
{
    for (int32_t type = 0; type < 2; ++type)
        if (name == kTypeNames[type])
            return type;
    return -1;
}

void Shops::Store(xIo::xSdl::eWriter& writer, const eResource* prototype) const
{
    eExtender::Store(writer, prototype);
    StoreMission(writer);
}

void Shops::LoadIt(xIo::xSdl::eReaderIterator& item) { LoadMissionItem(item); }

void Shops::StoreMission(xIo::xSdl::eWriter& writer) const
{
    // Written ahead of the shops, so a reader that goes through the items in order has the type in
    // force before the first shop loads.
    writer["type"] << ShopsTypeName(type);
    // Both passes below share this, so a shop has the same block whether or not the catalogue
    // holds it. In Global type the block is the name alone.
    const auto store = [&](const Shop& shop) {
        xIo::xSdl::eWriter::eBlock block(writer, "shop");
        writer << shop.Tag().str() << xIo::xSdl::endl;
        if (IsMission())
            shop.StoreMission(writer);
    };
    for (int i = 0; i < Size(); ++i)
        store(ShopAt(i));
    // Shops made outside the catalogue follow, in the order they were made.
    const eItems& catalogue = Items();
    // The search leaves out shops the first loop has written: with A and B in the catalogue and A,
    // B and C living, this adds C alone.
    for (const Shop* shop : AllShops())
        if (std::find(catalogue.begin(), catalogue.end(), shop) == catalogue.end())
            store(*shop);
}

void Shops::LoadMissionItem(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (item.IsKey("type")) {
        string name;
        item >> name;
        const int32_t read = ShopsTypeFromName(name);
        // A type without a name could not be stored again: the one in force stays.
        if (read < 0) {
            xConsole::eWriter(3) << "Unknown trading settings type " << name << xConsole::endl;
            return;
        }
        type = read;
        if (IsMission())
            xConsole::eWriter(0) << "LOADING MISSION TRADING SETTINGS" << xConsole::endl;
        return;
    }
    if (item.IsKey("shop")) {
        string name;
        item >> name;
        if (Shop* shop = FindShopNamed(*this, name)) {
            shop->LoadMission(item.Reader());
            return;
        }
        xConsole::eWriter(3) << "Can't find shop <" << name << "> while loading shops mission data" << xConsole::endl;
        // The block of a shop that was not found is stepped over, so that its contents are not
        // taken for items of the mission block.
        item.Reader().SkipBlock(true);
        return;
    }
    SkipItem(item);
}

bool IsMission()
{
    // Without a Shops in the scene the answer is false, the same as for the Global type.
    const Shops* shops = Shops::SE_Find();
    return shops && shops->IsMission();
}

void SetMission(bool on)
{
    // Switches the type alone; no shop is loaded, reset or stored by it.
    if (Shops* shops = Shops::Get())
        shops->type = on ? Shops::kMission : Shops::kGlobal;
}

}  // namespace Game::Trading
