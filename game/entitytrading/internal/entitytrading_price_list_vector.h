#pragma once
// A price list seen as a reflection vector for the time of one request, or
// of an editor's binding: its items are the list's commodities named by id;
// a new item is made by the list's Item_New, so the list owns it. The view
// deletes nothing. An editor's view takes the list's editing options.
#include "game/entitytrading/entitytrading_price_list.h"
#include "rix/generic_vector.h"

namespace Game::Trading::Internal {

class PriceListVector : public xRix::eGenericVector {
public:
    enum Use { kRequest, kEditor };

    explicit PriceListVector(PriceListBase& list, Use use = kRequest) : list_(list)
    {
        VectorInfo().Set(xRix::eVectorInfo::eLevels | xRix::eVectorInfo::eAdd | xRix::eVectorInfo::eRename |
                         xRix::eVectorInfo::eTurn);
        if (use == kEditor) {
            VectorInfo().Clear(PriceListBase::kEditOptions);
            VectorInfo().Set(list.editOptions);
        }
        view_.reserve(list.Size());
        for (const auto& commodity : list.Items())
            view_.push_back(commodity.get());
        SetItems(&view_);
    }
    PriceListVector(const PriceListVector&) = delete;
    PriceListVector& operator=(const PriceListVector&) = delete;

    const char* RIX_Name() const override { return KindName(list_.kind); }
    void Item_GetName(string& name, const xRix::eServer* item) const override
    {
        name = PriceListBase::Item_GetName(*static_cast<const Commodity*>(item));
    }
    bool Item_Name(xRix::eServer* item, const string& name) const override
    {
        return PriceListBase::Item_Name(*static_cast<Commodity*>(item), name);
    }
    xRix::eServer* Item_New(const string& name) override { return list_.Item_New(name); }
    PriceListBase& List() const { return list_; }
    void Item_Delete(xRix::eServer*) override {}
    void Item_Turn(xRix::eServer* item, bool on) override
    {
        PriceListBase::Item_Turn(*static_cast<Commodity*>(item), on);
    }
    bool Item_Turn(const xRix::eServer* item) const override
    {
        return PriceListBase::Item_Turn(*static_cast<const Commodity*>(item));
    }

private:
    PriceListBase& list_;
    eItems view_;
};

}  // namespace Game::Trading::Internal
