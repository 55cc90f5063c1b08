// The trading editors over a market's catalogue: the global editor opened
// during a mission saves the global settings and gives the mission its
// changes back; the mission editor's Cancel gives back what the mission
// had and Reset default drops it all; the kind on show takes its editing
// options from the settings edited.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "base/global_module.h"
#include "game/buildings/buildings_upgrades_limitations.h"
#include "game/entitytrading/entitytrading_price_list.h"
#include "game/entitytrading/entitytrading_purchase_callbacks.h"
#include "game/entitytrading/entitytrading_rest_commodity.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/entitytrading/entitytrading_shops_global.h"
#include "game/entitytrading/entitytrading_shops_scene.h"
#include "game/entitytrading/entitytrading_trading_editors.h"
#include "io/repository.h"
#include "rix/generic_vector.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "script/atom.h"
#include "support/sdl_text.h"
#include "tests/game/support/extender_scene.h"
#include "tests/support/console_capture.h"
#include "tests/support/repository_fixture.h"
#include "ui/controls.h"
#include "ui/group.h"
#include "ui/pages.h"
#include "ui/rix_editor.h"

namespace {

using namespace Game::Trading;

// The constructor writes d/set/trading/shops.set under the temporary directory and mounts d as the
// root, which makes this the path of that same file.
constexpr const char* kPath = "/set/trading/shops.set";
// The mission makes the inn's rest 2 s.
constexpr const char* kMission =
    "{type \"Mission\"}{shop \"market\" {price_list \"rest\" {commodity \"inn\" {resting_time {value 2}}}}}";

// A market type that sells, its global inn resting 10 s; the scene in a
// mission that changed the inn.
class TradingEditorsTest : public RepositoryTest {
protected:
    // The order here matters. The files are written and mounted before the scene is made, so that
    // its shops already have the market with its inn at 10 s; the mission text then changes that
    // inn to 2 s. Mission data creates no shops or commodities, so without the first part it would
    // find nothing to change.
    TradingEditorsTest()
    {
        GlobalDestroy("mod");
        RegisterCallbacks();
        Write("d/entity/buildings/market/market.def", "{entity {constrain zero}} {entity_seller}");
        Write("d/set/trading/shops.set", "{\"market\" {entity_id market} {rest {\"inn\" {\"Resting time\" 10}}}}\n");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        scene = std::make_unique<ExtenderScene>();
        shops = Shops::Get();
        xTest::eTextReader in(kMission);
        for (auto item = in.reader.begin(); item != in.reader.end(); ++item)
            shops->LoadIt(item);
    }
    // The editor goes first because it points into shops that belong to the scene.
    ~TradingEditorsTest() override
    {
        editor.reset();
        scene.reset();
    }

    template <class T>
    T& Open()
    {
        // Any editor opened earlier is destroyed by this. The reference returned is good until the
        // next Open or the end of the test.
        editor.reset(T::Make(nullptr));
        return static_cast<T&>(*editor);
    }
    // The inn of the catalogue as it is now.
    CommodityRest* Inn() const
    {
        // Looked up on every call and not kept, because opening or closing an editor can build the
        // shops anew and leave an older pointer behind. Null if either the market or its inn is
        // gone.
        Shop* market = shops->FindShop("market");
        return market ? static_cast<CommodityRest*>(market->FindCommodity(kRest, eTag("inn"))) : nullptr;
    }
    // The market chosen in the tree and the kind chosen by its row, as the
    // editor's user does.
    static void ShowRests(TradingEditor& on)
    {
        // The shop has to be chosen before the kind: with no shop selected the type editor has no
        // server to take the edit.
        on.shopsEditor->TreeSelect(on.shopsEditor->TreeFind("market"));
        xRix::eValue row;
        xRix::Pack(RowOfKind(kRest), &row);
        // The editor takes the row, not the kind's own number. A failed ASSERT leaves only this
        // helper, so the calling test still runs on.
        ASSERT_TRUE(on.typeEditor->Edit("shop type", row));
    }
    std::string Mission() const
    {
        return xTest::Written([&](auto& w) { shops->StoreMission(w); });
    }

    std::unique_ptr<ExtenderScene> scene;
    Shops* shops = nullptr;
    std::unique_ptr<xUi::eDialog> editor;
};

TEST_F(TradingEditorsTest, TheGlobalEditorSavesTheGlobalSettingsAndGivesTheMissionItsChangesBack)
{
    ASSERT_NE(Inn(), nullptr);
    // Makes sure that the mission's 2 really lies over the global 10 before the editor opens;
    // otherwise the switch below would prove nothing.
    ASSERT_EQ(Inn()->restingTime.value, 2.0f);
    auto& global = Open<GlobalTradingEditor>();
    EXPECT_EQ(global.Heading(), "  Global trading ");
    EXPECT_EQ(global.Width(), 320);
    EXPECT_EQ(global.Height(), 640);
    EXPECT_EQ(global.shopsGroup->Height(), 348);
    EXPECT_EQ(global.typeEditor->Top(), 360);
    EXPECT_EQ(global.goodsGroup->Top(), 420);
    EXPECT_EQ(global.goodsGroup->Height(), 168);
    // Opening the global editor notes the layer in force and then switches to the global one. This
    // note is what lets closing return to the mission.
    EXPECT_EQ(global.savedType, int32_t(Shops::kMission));
    EXPECT_EQ(shops->type, int32_t(Shops::kGlobal));
    EXPECT_EQ(Inn()->restingTime.value, 10.0f) << "the global settings on show";

    ShowRests(global);
    ASSERT_EQ(global.selectedShop, shops->FindShop("market"));
    // The chosen kind is kept on the shop itself as well as shown in the editor.
    EXPECT_EQ(global.selectedShop->currentKind, int32_t(kRest));
    auto* goods = dynamic_cast<xRix::eGenericVector*>(global.goodsEditor->Server());
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->Items().size(), 1u);
    EXPECT_TRUE(goods->VectorInfo().Has(xRix::eVectorInfo::eAdd)) << "items are added in the global settings";
    // A global edit marks nothing.
    xRix::eValue seven;
    xRix::Pack(7.0f, &seven);
    // Goes through the property service, by name and type, instead of writing the field, because
    // the service is where an edit would be marked in a mission.
    ASSERT_TRUE(xRix::xService::Set(Inn(), "Resting time", seven, &typeid(float)));
    EXPECT_FALSE(Inn()->restingTime.changed);

    // Ok does two things that must not mix: the edited global values go to the file, and the live
    // shops then get the mission's changes back. Hence 7 in the file but 2 in the scene.
    global.SelfNotify(TradingEditor::kOk, nullptr);
    EXPECT_EQ(global.EndCode(), int(TradingEditor::kOk));
    EXPECT_EQ(shops->type, int32_t(Shops::kMission));
    EXPECT_EQ(Inn()->restingTime.value, 2.0f) << "the mission's change again";
    EXPECT_NE(Mission().find("resting_time {value 2}"), std::string::npos) << Mission();
    ShopsVector saved;
    // Read into a separate vector, so the check rests on the file and not on the live shops.
    LoadGlobalTradingSettings(saved, kPath);
    ASSERT_NE(saved.FindShop("market"), nullptr);
    const auto* inn = static_cast<CommodityRest*>(saved.FindShop("market")->FindCommodity(kRest, eTag("inn")));
    ASSERT_NE(inn, nullptr);
    EXPECT_EQ(inn->restingTime.value, 7.0f);
}

TEST_F(TradingEditorsTest, TheGlobalEditorsCancelDropsItsEditsAlsoDuringAMission)
{
    auto& global = Open<GlobalTradingEditor>();
    ShowRests(global);
    // Neither the global file nor the mission sets a healing time, so it starts at 0 and must be 0
    // again after Cancel.
    Inn()->healingTime.value = 40.0f;
    global.SelfNotify(TradingEditor::kCancel, nullptr);
    EXPECT_EQ(global.EndCode(), int(TradingEditor::kCancel));
    EXPECT_EQ(shops->type, int32_t(Shops::kMission));
    EXPECT_EQ(Inn()->healingTime.value, 0.0f);
    EXPECT_EQ(Inn()->restingTime.value, 2.0f);
    // Cancel rebuilds the shops, so the selection must point to the new market. It is compared
    // with a fresh lookup for that reason, and the selector must follow it.
    EXPECT_EQ(global.selectedShop, shops->FindShop("market")) << "the choice shown again over the new shops";
    EXPECT_EQ(global.selector.shop, global.selectedShop);
}

TEST_F(TradingEditorsTest, TheMissionEditorsCancelGivesBackWhatTheMissionHad)
{
    auto& mission = Open<MissionTradingEditor>();
    EXPECT_EQ(mission.Heading(), "  Mission trading ");
    EXPECT_EQ(shops->type, int32_t(Shops::kMission));
    ShowRests(mission);
    xRix::eValue five;
    xRix::Pack(5.0f, &five);
    // The same kind of call as in the global editor's test, but here the mission layer is on, so
    // the edit marks the field as changed.
    ASSERT_TRUE(xRix::xService::Set(Inn(), "Healing time", five, &typeid(float)));
    EXPECT_TRUE(Inn()->healingTime.changed) << "a mission's edit is its change";

    mission.SelfNotify(MissionTradingEditor::kMissionCancel, nullptr);
    EXPECT_EQ(mission.EndCode(), int(MissionTradingEditor::kMissionCancel));
    EXPECT_EQ(shops->type, int32_t(Shops::kMission));
    // Cancel returns to the state at opening, not to the global settings: the new healing time
    // loses both value and mark, while the resting time the mission already had keeps its 2 and
    // its mark.
    EXPECT_EQ(Inn()->healingTime.value, 0.0f);
    EXPECT_FALSE(Inn()->healingTime.changed);
    EXPECT_EQ(Inn()->restingTime.value, 2.0f);
    EXPECT_TRUE(Inn()->restingTime.changed);
}

TEST_F(TradingEditorsTest, ResetDefaultLeavesTheGlobalSettingsAndNoUpgradeLimitation)
{
    Game::UpgradesLimitations* limits = Game::UpgradesLimitations::Find();
    ASSERT_NE(limits, nullptr);
    // Set before the reset so that the empty list below shows something was really removed.
    limits->SetLimitation(xEntity::xRaw::eId("market"), 2);
    auto& mission = Open<MissionTradingEditor>();
    ShowRests(mission);
    // Started only now, so that the single line expected is the one Reset writes.
    xTest::eConsoleCapture console;
    mission.SelfNotify(MissionTradingEditor::kReset, nullptr);
    EXPECT_EQ(mission.EndCode(), int(MissionTradingEditor::kReset));
    EXPECT_EQ(console.Lines(), strings{string(MissionTradingEditor::kResetLine) + "\n"});
    EXPECT_EQ(shops->type, int32_t(Shops::kGlobal));
    // The mission's 2 is gone and the global 10 shows again. Unlike Cancel, Reset also leaves the
    // layer at global.
    EXPECT_EQ(Inn()->restingTime.value, 10.0f);
    EXPECT_TRUE(limits->Limits().empty());
    // Only shop names.
    EXPECT_EQ(Mission(), "{type \"Global\"}\r\n{shop \"market\"\r\n}\r\n");
}

TEST_F(TradingEditorsTest, TheKindShownInAMissionCannotBeEditedAndTheOneLeftCan)
{
    auto& mission = Open<MissionTradingEditor>();
    Shop& market = *shops->FindShop("market");
    mission.shopsEditor->TreeSelect(mission.shopsEditor->TreeFind("market"));
    // Choosing a shop alone already puts a kind on show, the units; ShowRests then moves on to the
    // rests, so one kind is left and another entered.
    EXPECT_EQ(mission.selector.kind, int32_t(kUnits));
    ShowRests(mission);
    // The restriction sits on the price list and not on the editor. It must therefore be lifted
    // from the kind that is left, or the units would stay locked.
    EXPECT_EQ(market.GetPriceList(kRest).editOptions, 0);
    EXPECT_EQ(market.GetPriceList(kUnits).editOptions, PriceListBase::kEditOptions);
    auto* goods = dynamic_cast<xRix::eGenericVector*>(mission.goodsEditor->Server());
    ASSERT_NE(goods, nullptr);
    // What the goods list offers follows those options: with 0 it can neither add nor delete,
    // though renaming remains.
    EXPECT_FALSE(goods->VectorInfo().Has(xRix::eVectorInfo::eAdd));
    EXPECT_FALSE(goods->VectorInfo().Has(xRix::eVectorInfo::eDelete));
    EXPECT_TRUE(goods->VectorInfo().Has(xRix::eVectorInfo::eRename));

    // A folder or nothing chosen shows no goods and no kind.
    mission.shopsEditor->TreeSelect(-1);
    // Clearing the choice must also detach both lower editors, or they would go on showing the
    // goods of a shop no longer selected.
    EXPECT_EQ(mission.selectedShop, nullptr);
    EXPECT_EQ(mission.goodsEditor->Server(), nullptr);
    EXPECT_EQ(mission.typeEditor->Server(), nullptr);
}

TEST_F(TradingEditorsTest, TheCommandsOpenTheirWindowAndCloseItAgain)
{
    // Pairs each window with the command that toggles it and the layer that must be in force while
    // it is open.
    struct Case {
        const char* window;
        xScript::eAtom* (*make)();
        int32_t type;
    };
    for (const Case& c : {Case{GlobalTradingEditor::kWindow, &MakeTradingEditorCommand, Shops::kGlobal},
                          Case{MissionTradingEditor::kWindow, &MakeMissionTradingEditorCommand, Shops::kMission}}) {
        SCOPED_TRACE(c.window);
        const std::unique_ptr<xScript::eAtom> command(c.make());
        xRix::eValue answer;
        // The first Eval opens the window and the second, on the same command, closes it. Both
        // answer through the same value, but only the first answer is read.
        command->Eval(&answer, nullptr, nullptr, nullptr, nullptr);
        // Starts at -1, so that a 0 can only come from the answer.
        int32_t code = -1;
        xRix::Unpack(&code, answer);
        EXPECT_EQ(code, 0);
        auto* open = dynamic_cast<TradingEditor*>(xUi::FindWindow(c.window));
        ASSERT_NE(open, nullptr);
        // The cast turns the pointer into that of the ShopsVector base, the type under which the
        // editor was given the shops.
        EXPECT_EQ(open->shopsEditor->Server(), static_cast<ShopsVector*>(shops));
        EXPECT_EQ(shops->type, c.type);
        command->Eval(&answer, nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(xUi::FindWindow(c.window), nullptr);
        // Closed without a button: the mission as it was.
        EXPECT_EQ(shops->type, int32_t(Shops::kMission));
        // Checked at the end of each turn, since the next case starts from the state this one
        // leaves behind.
        ASSERT_NE(Inn(), nullptr);
        EXPECT_EQ(Inn()->restingTime.value, 2.0f);
    }
}

}  // namespace

namespace {

TEST(TradingEditorsWithoutSceneTest, TheButtonsOnlyEndTheBoxAndTheButtonsOfTheMissionEditorTellTheirCodes)
{
    // With no scene there are no shops to edit, yet the window must still build itself with an
    // empty tree and take Ok, which then sets the end code and has nothing to save or restore.
    Game::Trading::GlobalTradingEditor global;
    global.Create();
    EXPECT_EQ(global.shops, nullptr);
    EXPECT_TRUE(global.shopsEditor->Tree().empty());
    global.SelfNotify(Game::Trading::TradingEditor::kOk, nullptr);
    EXPECT_EQ(global.EndCode(), int(Game::Trading::TradingEditor::kOk));

    struct Case {
        const char* caption;
        int code;
    };
    for (const Case& c : {Case{"Cancel", Game::Trading::MissionTradingEditor::kMissionCancel},
                          Case{"Ok", Game::Trading::MissionTradingEditor::kMissionOk},
                          Case{"Reset default", Game::Trading::MissionTradingEditor::kReset}}) {
        // A new editor for each button, so that an end code left by an earlier click can't pass
        // for this one.
        Game::Trading::MissionTradingEditor mission;
        mission.Create();
        xUi::eButton* button = nullptr;
        // The button is found by its caption, so a changed caption fails at the ASSERT below
        // before anything is clicked.
        for (xUi::eDialog* child : mission.Children())
            if (child->Caption() == c.caption)
                button = dynamic_cast<xUi::eButton*>(child);
        ASSERT_NE(button, nullptr) << c.caption;
        // Buttons keep 10 clear of the right edge at least, and exactly 10 of the bottom edge.
        EXPECT_LE(button->Right(), mission.Width() - 10);
        EXPECT_EQ(button->Bottom(), mission.Height() - 10);
        button->Click();
        EXPECT_EQ(mission.EndCode(), c.code) << c.caption;
    }
}

}  // namespace
