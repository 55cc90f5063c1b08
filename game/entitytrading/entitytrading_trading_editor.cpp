// The trading editor's layout, choice and views.
#include "game/entitytrading/entitytrading_trading_editor.h"

#include "game/entitytrading/entitytrading_shops.h"
#include "game/entitytrading/entitytrading_shops_scene.h"
#include "game/entitytrading/internal/entitytrading_price_list_vector.h"
#include "ui/group.h"
#include "ui/rix_editor.h"

namespace Game::Trading {
namespace {

// Lays out the shop tree, the kind row and the goods list, and keeps the three in step. Create
// builds the widgets and ends in Setup, which binds the shops; tree changes, renames and rebinding
// then go through RefreshSelection, which sets selectedShop and calls BindGoods to show that
// shop's list. The lower views point into the shops, so code about to remake these calls Forget
// first and Rebind afterwards.
constexpr uint32_t kSceneReady = 13062;
constexpr uint32_t kRenamed = 13046;
constexpr int kTitleTop = 15;
constexpr int kShopsTop = 27;
constexpr int kTypeHeight = 30;

// A group of the caption, size and top, centred across its parent.
xUi::eGroup* PlacedGroup(xUi::eDialog* parent, const string& caption, int width, int height, int top)
{
    xUi::eGroup* group = xUi::Group(parent, caption);
    group->Size(width, height);
    group->Location(xUi::eDialog::kCentred, top);
    return group;
}

// A tree editor filling the group's client area less 3 pixels of height.
xUi::eRIXEditor* FillingEditor(xUi::eGroup* group, const xRix::xEditor::eInfo& info)
{
    auto* editor = new xUi::eRIXEditor(group, info);
    editor->Create();
    editor->Size(group->Width(), group->Height() - 3);
    editor->Location(xUi::eDialog::kCentred, 3);
    return editor;
}

}  // namespace

void TradingEditor::Relayed(eEvent& event)
{
    // The relay is a member and listens from construction on, so an event may come before Create
    // has made the tree.
    if (shopsEditor == nullptr)
        return;
    if (event == kSceneReady)
        Setup();
    else if (event == kRenamed)
        RefreshSelection();
}

TradingEditor::TradingEditor(const char* title, xUi::eDialog* parent) : xUi::eBox(parent), title_(title) {}

TradingEditor::~TradingEditor()
{
    // The views go before what they show.
    if (goodsEditor)
        goodsEditor->Setup(nullptr);
}

void TradingEditor::Create()
{
    xUi::eBox::Create();
    Size(kWidth, kHeight);
    // At the full height of 640 this gives 580: the shops group gets 348, the kind's row starts at
    // 348 + 12 = 360, and the goods group gets 168, cut down from 168.2.
    const int inner = Height() - 60;
    titleGroup = PlacedGroup(this, title_, Width(), inner, kTitleTop);

    shopsGroup = PlacedGroup(titleGroup, " Shops ", Width() - 10, int(0.6f * float(inner)), kShopsTop);
    shopsEditor = FillingEditor(shopsGroup, {});
    shopsEditor->TreeMode(true);
    shopsEditor->TreeTurnOnRight(true);
    shopsEditor->TreeSortMode(3);
    // All three commands arrive in OnNotify as the one code kSelection.
    for (const int command : {xUi::eRIXEditor::kChanged, xUi::eRIXEditor::kTreeChanged,
                              xUi::eRIXEditor::kCurrentChanged})
        Notify(shopsEditor, this, kSelection, command);

    typeEditor = new xUi::eRIXEditor(titleGroup);
    typeEditor->Create();
    typeEditor->Size(titleGroup->Width(), kTypeHeight);
    typeEditor->Location(xUi::eDialog::kCentred, shopsGroup->Height() + 12);
    // An edit of the kind is applied at once.
    Notify(typeEditor, this, kKindChanged, xUi::eRIXEditor::kChanged);

    goodsGroup = PlacedGroup(titleGroup, " Goods ", Width() - 10, int(0.29f * float(inner)),
                             shopsGroup->Height() + typeEditor->Height() + 42);
    xRix::xEditor::eInfo goods;
    goods.widths[0] = 90;
    goodsEditor = FillingEditor(goodsGroup, goods);

    AddButtons();
    // This comes last because it fills the editors made above. The call is virtual, so a derived
    // editor's own set-up runs here.
    Setup();
}

void TradingEditor::OnVisible()
{
    xUi::eBox::OnVisible();
    if (!IsVisible() || shopsEditor == nullptr)
        return;
    // A bound tree is only refreshed, so showing the box again does not look the shops up anew.
    if (shopsEditor->Server() != nullptr)
        shopsEditor->Refresh(true);
    else
        Setup();
    RefreshSelection();
}

void TradingEditor::OnNotify(xUi::eNotifyInfo& info)
{
    switch (info.code) {
    case kSelection:
        RefreshSelection();
        return;
    case kKindChanged:
        if (typeEditor) {
            typeEditor->ApplyChanges(nullptr);
            typeEditor->ClearChanges();
        }
        // This follows ApplyChanges because BindGoods asks the shop for its current list, which
        // has to be the one for the new kind.
        BindGoods();
        return;
    default:
        xUi::eBox::OnNotify(info);
    }
}

void TradingEditor::Setup()
{
    if (shopsEditor == nullptr)
        return;
    // The scene is searched only while the tree has nothing bound; later calls keep the pointer
    // and bind it again.
    if (shopsEditor->Server() == nullptr)
        shops = Shops::SE_Find();
    shopsEditor->Setup(static_cast<ShopsVector*>(shops));
    RefreshSelection();
}

void TradingEditor::RefreshSelection()
{
    const xUi::eRIXEditor::eTreeEntry* chosen = shopsEditor ? shopsEditor->Selection() : nullptr;
    if (chosen && !chosen->group && shops) {
        // The tree gives only a name, so the shop is looked up by it; a negative index means no
        // shop has that name and the choice becomes none.
        const int index = shops->Item_Find(chosen->name);
        selectedShop = index >= 0 ? &shops->ShopAt(index) : nullptr;
        selector.shop = selectedShop;
        if (selectedShop)
            selector.kind = selectedShop->currentKind;
    } else {
        selectedShop = nullptr;
    }
    BindGoods();
    if (typeEditor)
        typeEditor->Setup(selectedShop ? &selector : nullptr);
}

void TradingEditor::BindGoods()
{
    if (goodsEditor == nullptr)
        return;
    // The new list is bound before goods_ lets the old one go; assigning first would leave the
    // editor holding a destroyed list for a moment. With no shop chosen, next stays null and the
    // view is emptied.
    std::unique_ptr<Internal::PriceListVector> next;
    if (selectedShop)
        next = std::make_unique<Internal::PriceListVector>(selectedShop->CurrentPriceList(),
                                                           Internal::PriceListVector::kEditor);
    goodsEditor->Setup(next.get());
    goods_ = std::move(next);
}

void TradingEditor::Forget()
{
    selectedShop = nullptr;
    selector.shop = nullptr;
    if (typeEditor)
        typeEditor->Setup(nullptr);
    // With selectedShop already null, this unbinds the goods editor and destroys the list made
    // from the old shop.
    BindGoods();
}

void TradingEditor::Rebind()
{
    if (shopsEditor && shopsEditor->Server())
        shopsEditor->Refresh(true);
    else if (shopsEditor)
        shopsEditor->Setup(static_cast<ShopsVector*>(shops));
    // selectedShop may be null after Forget, so the choice is found again from the tree's selected
    // name.
    RefreshSelection();
}

void TradingEditor::End(int code)
{
    endCode_ = code;
    Active(false);
}

}  // namespace Game::Trading
