#pragma once
// The catalogue's shops as a reflection vector: it owns them, names each by
// its tag and finds them by name; the global trading file is its stored form.
//
//     Game::Trading::ShopsVector shops;
//     shops.Item_Get("market");              // a new shop for the market type
//     shops.FindShop("Market");              // the same shop
#include "base/string.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/game_api.h"
#include "rix/vector_templates.h"

namespace Game::Trading {

class GAME_API ShopsVector : public xRix::eTemplatedVector<Shop> {
public:
    ShopsVector();

    const char* RIX_Name() const override { return "shops"; }
    // The shop's tag text.
    void Item_GetName(string& name, const xRix::eServer* item) const override;
    // SetRawId of the name; true.
    bool Item_Name(xRix::eServer* item, const string& name) const override;
    // A new shop of no building, named through Item_Name.
    xRix::eServer* Item_New(const string& name) override;
    // The index of the first shop whose tag is the name's tag; -1.
    int Item_Find(const string& name) const override;

    // The first shop whose tag is the name's tag, or null.
    Shop* FindShop(const string& name) const;
    // The shop at the index.
    Shop& ShopAt(int index) const { return *static_cast<Shop*>(Item(index)); }
};

}  // namespace Game::Trading
