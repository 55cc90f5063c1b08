#pragma once
// A price list: the commodities of one kind that a shop sells, owned by the
// list, in the order they were added; and the making of an empty list of a
// kind for those who only collect (the sellers' offer lists).
//
//     std::unique_ptr<Game::Trading::PriceListBase> rests = Game::Trading::CreatePriceList(Game::Trading::kRest);
//     Game::Trading::Commodity* inn = rests->Item_New("inn_rest");   // a CommodityRest named "inn_rest"
//     rests->Find(eTag("inn_rest"));                                 // inn
#include <memory>
#include <vector>

#include "base/string.h"
#include "game/entitytrading/entitytrading_commodity.h"
#include "game/entitytrading/entitytrading_commodity_kind.h"
#include "game/game_api.h"
#include "loombase/tag.h"

namespace Game::Trading {

class GAME_API PriceListBase {
public:
    explicit PriceListBase(int32_t kind) : kind(kind) {}
    virtual ~PriceListBase();
    PriceListBase(const PriceListBase&) = delete;
    PriceListBase& operator=(const PriceListBase&) = delete;

    // The commodity's id text.
    static string Item_GetName(const Commodity& item);
    // The commodity's id becomes the tag of the name (in Mission mode a change); true.
    static bool Item_Name(Commodity& item, const string& name);
    // A new commodity of the list's kind named through Item_Name and appended; null for no kind.
    Commodity* Item_New(const string& name);
    // Switches the commodity on or off (in Mission mode a change).
    static void Item_Turn(Commodity& item, bool on);
    // The commodity's enabled flag as the settings give it.
    static bool Item_Turn(const Commodity& item);

    // Appends the commodity, the list owning it from now on.
    Commodity& Add(std::unique_ptr<Commodity> commodity);
    // The first commodity whose id is the tag, or null.
    Commodity* Find(const eTag& id) const;
    // Destroys every commodity.
    void Clear() { items_.clear(); }
    size_t Size() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }
    Commodity& operator[](size_t index) const { return *items_[index]; }
    const std::vector<std::unique_ptr<Commodity>>& Items() const { return items_; }

    // The kind every item has.
    const int32_t kind;
    // The options the trading editor edits the list with: items may be
    // added, deleted and added from the offered names (vector option bits,
    // both bytes).
    static constexpr uint16_t kEditOptions = 0x0004 | 0x0010 | 0x0100;
    uint16_t editOptions = kEditOptions;

private:
    std::vector<std::unique_ptr<Commodity>> items_;
};

// A new commodity of the kind, from the kind's pool; null outside 0 to 14.
GAME_API std::unique_ptr<Commodity> NewCommodity(int32_t kind);

// A new empty list of the kind; outside 0 to 14 the console line
// "Trying to create unknown commodity price list. NULL returned " and null.
GAME_API std::unique_ptr<PriceListBase> CreatePriceList(int32_t kind);

}  // namespace Game::Trading
