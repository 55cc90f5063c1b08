#pragma once
// The trading editor: a box over the scene's shops with the shops as a
// tree, the kind shown ("shop type") below it and the chosen shop's price
// list of that kind at the bottom. The global and the mission editor
// derive from it with their own set-up and buttons.
//
//     Game::Trading::GlobalTradingEditor editor;
//     editor.Create();                                      // 320 x 640, the shops bound
//     editor.shopsEditor->TreeSelect(editor.shopsEditor->TreeFind("market"));
//     editor.selectedShop;                                  // the market, its current list shown
#include <cstdint>
#include <memory>

#include "base/event_relay.h"
#include "base/string.h"
#include "game/entitytrading/entitytrading_shop_type_selector.h"
#include "game/game_api.h"
#include "ui/box.h"

namespace xUi {
class eGroup;
class eRIXEditor;
}  // namespace xUi

namespace Game::Trading {

class Shop;
class Shops;
namespace Internal {
class PriceListVector;
}

class GAME_API TradingEditor : public xUi::eBox {
public:
    // The standard buttons' codes, the tree's choice and the kind's change.
    enum : int { kOk = 260, kCancel = 261, kSelection = 265, kKindChanged = 266 };
    static constexpr int kWidth = 320;
    static constexpr int kHeight = 640;

    explicit TradingEditor(const char* title, xUi::eDialog* parent = nullptr);
    ~TradingEditor() override;

    // The box, the title group holding the " Shops " group with its tree,
    // the kind's editor and the " Goods " group with its list; then the
    // buttons and the set-up.
    void Create() override;
    // Shown: the tree refreshed and the choice shown again when the shops
    // are bound, else the set-up.
    void OnVisible() override;
    // kSelection shows the choice, kKindChanged the chosen kind's list;
    // others to the box.
    void OnNotify(xUi::eNotifyInfo& info) override;
    // The shops (the scene's, the first time) bound to the tree, the choice
    // shown.
    virtual void Setup();
    // The shop chosen in the tree (none for a folder or a name no shop
    // has) shown with its current list and kind.
    void RefreshSelection();
    // The code the box ended with; 0 while it has not.
    int EndCode() const { return endCode_; }
    const string& Heading() const { return title_; }

    xUi::eRIXEditor* shopsEditor = nullptr;
    xUi::eRIXEditor* goodsEditor = nullptr;
    xUi::eGroup* titleGroup = nullptr;
    xUi::eGroup* shopsGroup = nullptr;
    xUi::eGroup* goodsGroup = nullptr;
    xUi::eRIXEditor* typeEditor = nullptr;
    Shop* selectedShop = nullptr;
    ShopTypeSelector selector;
    Shops* shops = nullptr;

protected:
    // The standard buttons: Ok and Cancel are the box's notifications
    // kOk and kCancel.
    virtual void AddButtons() {}
    // Every view of a shop let go (the tree keeps the shops' vector): the
    // shops are about to be made anew.
    void Forget();
    // The tree built again from the shops, the shop of the same name
    // chosen and shown again.
    void Rebind();
    // Hidden, with the code.
    void End(int code);

private:
    // 13062 (the scene ready) sets up, 13046 (a rename) shows the choice
    // again.
    GAME_LOCAL void Relayed(eEvent& event);

    // The goods view bound to the chosen shop's current list, or nothing.
    GAME_LOCAL void BindGoods();

    string title_;
    std::unique_ptr<Internal::PriceListVector> goods_;
    int endCode_ = 0;
    eEventRelay relay_{{13062, 13046}, [this](eEvent& event) { Relayed(event); }};
};

}  // namespace Game::Trading
