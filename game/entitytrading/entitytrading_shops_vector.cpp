// The catalogue's vector of shops.
#include "game/entitytrading/entitytrading_shops_vector.h"

namespace Game::Trading {

// Gives the generic reflection vector its answers for shops. A shop's name is its tag's text, so
// Item_New names through Item_Name, which sets the raw id, and FindShop rests on Item_Find.
ShopsVector::ShopsVector()
{
    VectorInfo().Set(xRix::eVectorInfo::eLevels | xRix::eVectorInfo::eNamed | xRix::eVectorInfo::eAdd |
                     xRix::eVectorInfo::eRename | xRix::eVectorInfo::eDelete);
}

void ShopsVector::Item_GetName(string& name, const xRix::eServer* item) const
{
    name = static_cast<const Shop*>(item)->Tag().str();
}

bool ShopsVector::Item_Name(xRix::eServer* item, const string& name) const
{
    static_cast<Shop*>(item)->SetRawId(name);
    return true;
}

xRix::eServer* ShopsVector::Item_New(const string& name)
{
    auto* shop = new Shop(nullptr);
    Item_Name(shop, name);
    return shop;
}

int ShopsVector::Item_Find(const string& name) const
{
    // The tag is made once and compared as a tag, not as text, so "Market" finds the market shop.
    const eTag tag(name);
    for (int i = 0; i < Size(); ++i)
        if (ShopAt(i).Tag() == tag)
            return i;
    return -1;
}

Shop* ShopsVector::FindShop(const string& name) const
{
    const int index = Item_Find(name);
    return index < 0 ? nullptr : &ShopAt(index);
}

}  // namespace Game::Trading
