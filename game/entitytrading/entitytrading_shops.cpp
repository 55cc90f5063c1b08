// The list of shops and their price lists.
#include "game/entitytrading/entitytrading_shops.h"

#include <algorithm>

#include "base/console.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/extenders/extenders_extender.h"
#include "scene/entity/entity.h"

namespace Game::Trading {
namespace {

// Keeps each shop's price lists, the list of living shops and the generation counter by which
// sellers notice outdated offers. A shop enters the list on construction and leaves it on
// destruction. Add, Clear and SetPrice all end in Changed, which raises the generation and marks
// the building's seller dirty; editing a price list or a cost directly does neither. Access by
// kind runs through GetPriceList, which throws for a kind without a list.
std::vector<Shop*>& List()
{
    static std::vector<Shop*> shops;
    return shops;
}

xEntity::xRaw::eId RawOf(const xEntity::eEntity* building)
{
    return building ? building->RawId() : xEntity::xRaw::eId();
}

uint32_t& Generation()
{
    // Made on first use, so static objects in other source files can already call this during
    // start-up.
    static uint32_t generation = 0;
    return generation;
}

}  // namespace

// KindName may give null for an unknown kind, and appending null to a string is undefined, hence
// the empty text.
Shop::EPriceListNotFound::EPriceListNotFound(int32_t kind)
    : std::runtime_error(string("Price list for commodity ") + (KindName(kind) ? KindName(kind) : "") + " not found "),
      kind(kind)
{
}

uint32_t CatalogueGeneration() { return Generation(); }

void CatalogueChanged() { ++Generation(); }

Shop::Shop(const xEntity::eEntity* building)
    : rawId(RawOf(building)),
      building_(building),
      lists_{PriceListBase(kUnits),         PriceListBase(kBuildings),       PriceListBase(kPotion),
             PriceListBase(kWeapon),        PriceListBase(kRest),            PriceListBase(kExperience),
             PriceListBase(kArmour),        PriceListBase(kInventions),      PriceListBase(kAction),
             PriceListBase(kElixir),        PriceListBase(kArtefact),        PriceListBase(kEnchant),
             PriceListBase(kTemporaryAction), PriceListBase(kUnitUpgrade), PriceListBase(kLord)}
{
    // lists_ is in the name table's order, which need not be that of the kind values, so this
    // table leads from a value to its list. The pointers aim into the shop itself, so a
    // member-wise copy would point at the other shop's lists.
    for (PriceListBase& list : lists_)
        priceLists_[size_t(list.kind)] = &list;
    List().push_back(this);
}

Shop::~Shop()
{
    std::erase(List(), this);
    // Sellers that built their offers while this shop existed are made to build them again.
    CatalogueChanged();
}

PriceListBase& Shop::GetPriceList(int32_t kind) const
{
    // The sign is tested before the cast, which would turn -1 into a huge index.
    if (kind < 0 || size_t(kind) >= kCommodityKinds || !priceLists_[size_t(kind)])
        throw EPriceListNotFound(kind);
    return *priceLists_[size_t(kind)];
}

void Shop::SetCurrentListOptions(bool on) const
{
    CurrentPriceList().editOptions = on ? PriceListBase::kEditOptions : uint16_t(0);
}

Commodity* Shop::FindCommodity(int32_t kind, const eTag& id) const
{
    // A kind out of range gives null here instead of the exception GetPriceList would throw.
    return kind >= 0 && size_t(kind) < kCommodityKinds ? GetPriceList(kind).Find(id) : nullptr;
}

eTag Shop::Tag() const { return eTag(rawId.Text()); }

void Shop::SetRawId(const string& name) { rawId = xEntity::xRaw::eId(name); }

void Shop::CheckPriceLists() const
{
    // The returned lists are ignored; the call is made only for its exception.
    for (int32_t kind = 0; kind < int32_t(kCommodityKinds); ++kind)
        GetPriceList(kind);
}

void Shop::Validate() const
{
    CheckPriceLists();
    for (int32_t kind = 0; kind < int32_t(kCommodityKinds); ++kind)
        ValidatePriceList(kind);
}

void Shop::ValidatePriceList(int32_t kind) const
{
    for (const auto& item : GetPriceList(kind).Items())
        if (!item->IsValid())
            xConsole::eWriter(3) << item->GetValidationMessage() << " in commodity " << item->id.value.str()
                                 << ". Shop : " << Tag().str() << xConsole::endl;
}

Commodity& Shop::Add(std::unique_ptr<Commodity> commodity)
{
    // The kind is read before the pointer is moved from, because the object expression is
    // evaluated before the call's arguments. The commodity must not be null.
    Commodity& added = GetPriceList(commodity->GetKind()).Add(std::move(commodity));
    Changed();
    return added;
}

void Shop::Clear()
{
    for (PriceListBase& list : lists_)
        list.Clear();
    Changed();
}

void Shop::SetPrice(Commodity& commodity, const TreasureKeeper& price)
{
    commodity.cost.value = price;
    Changed();
}

void Shop::Changed() const
{
    CatalogueChanged();
    // The generation speaks to all sellers, the dirty mark only to the seller of the building this
    // shop was made for.
    if (EntitySeller* seller = Extender<EntitySeller>(building_))
        seller->MarkDirty();
}

const std::vector<Shop*>& AllShops() { return List(); }


}  // namespace Game::Trading
