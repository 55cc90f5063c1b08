// Building visits: fading at the door, the phase changes and their console
// lines, the stored form, and what each kind of visit does inside.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/log_capture.h"
#include "../support/current_player.h"
#include "../support/raised_sounds.h"
#include "party_world.h"
#include "game/ai/ai_emotions_manager.h"
#include "game/ai/ai_purchaser.h"
#include "game/ai/parts/parts_party_data.h"
#include "game/ai/tasks/tasks_collect_duty_movement.h"
#include "game/ai/tasks/tasks_go_home_movement.h"
#include "game/ai/tasks/tasks_pay_duty_movement.h"
#include "game/ai/tasks/tasks_purchase_movement.h"
#include "game/ai/tasks/tasks_undergo_treatment_movement.h"
#include "game/ai/tasks/tasks_use_building_visit.h"
#include "game/buildings/buildings_building.h"
#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/entitytrading/entitytrading_cash_machine.h"
#include "game/entitytrading/entitytrading_entity_seller.h"
#include "game/entitytrading/entitytrading_shops.h"
#include "game/extenders/extenders_extender.h"
#include "game/extenders/extenders_health.h"
#include "game/extenders/extenders_home.h"
#include "game/sound/sound_ask_manager.h"
#include "game/sound/sound_entity_sound.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_fx_attachment.h"
#include "game/units/units_unit.h"
#include "io/repository.h"
#include "scene/entity/entity_api.h"
#include "scene/entity/entity_opacity.h"
#include "scene/view/view.h"
#include "tests/support/console_capture.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/sdl_text.h"
#include "tests/support/setting_guard.h"
#include "../support/priced_offer.h"

namespace {

using Game::AI::UseBuildingMovement;
using Game::AI::UseBuildingVisit;

// A quant step that adds up exactly in floats.
constexpr uint32_t kQuant = 250;

// Copies the replies in the order they were asked for, so tests can compare the whole list and
// catch a reply asked for twice.
std::vector<std::string> Asked()
{
    std::vector<std::string> asked;
    for (const auto& ask : Game::Sound::AskManager::Asked())
        asked.push_back(ask.reply.str());
    return asked;
}

class VisitsTest : public testing::Test {
protected:
    // The asked replies are static and outlive a test, so they are cleared on both sides: nothing
    // comes in from the test before and nothing is left for the next.
    VisitsTest() { Game::Sound::AskManager::Clear(); }
    ~VisitsTest() override { Game::Sound::AskManager::Clear(); }

    // A unit with a tax card holding the gold, which takes and gives money.
    xEntity::eEntity* Taxer(float gold, bool canPut = true)
    {
        xEntity::eEntity* unit = scene.Entity({"test_unit", "test_entity_classes"});
        unit->RawId(xEntity::xRaw::eId("Taxer"));
        Game::Utils::CashCard card(Game::Utils::CashCard::kTax, 0.0f);
        card.canGetFromCard = true;
        card.canPutToCard = canPut;
        // The card's class has to match the one House accepts, or the machine would not take it.
        card.classes = {eTag("taxer")};
        card.keeper.Set(0, gold);
        // The card is handed over last, once its rights, classes and gold are set.
        Game::Extender<Game::Unit>(unit)->SetTaxCashCard(card);
        return unit;
    }
    // The unit's own card by reference, so a test reads what a visit has just changed.
    static Game::Utils::CashCard& TaxCard(xEntity::eEntity* unit) { return Game::Extender<Game::Unit>(unit)->taxCard; }
    // A building whose cash machine holds the gold in its tax account and
    // takes the taxers' cards.
    xEntity::eEntity* House(float gold, std::initializer_list<const char*> more = {})
    {
        xEntity::eEntity* building = scene.Entity({"test_building"});
        // Extenders such as "home" or "entity_seller" are added for the tests that need them; the
        // plain building has none of these.
        for (const char* name : more)
            building->ExtenderCreate(name);
        auto machine = std::make_unique<Game::Utils::DefaultCashMachine>();
        machine->Accept(Game::Utils::CashCard::kTax, eTag("taxer"));
        // The account is filled before the machine is moved into the building, since the local
        // pointer is empty after that.
        machine->GetAccount(Game::Utils::CashCard::kTax)->Set(0, gold);
        Game::Extender<Game::Building>(building)->SetCashMachine(std::move(machine));
        return building;
    }
    static float Gold(xEntity::eEntity* building)
    {
        return Game::Extender<Game::Building>(building)->cashMachine->GetAccount(Game::Utils::CashCard::kTax)->Get(0);
    }
    // Runs the visit from the door, one quant an update; the milliseconds
    // it took, and how it ended (going on after ten seconds, or when the
    // unit is being deleted).
    struct Run {
        uint32_t ms = 0;
        UseBuildingVisit::Result result = UseBuildingVisit::kGoing;
    };
    Run Visit(UseBuildingVisit& visit, xEntity::eEntity* unit, xEntity::eEntity* building)
    {
        Run run;
        // The limit is 40 quants of 250 ms. A visit still held inside then comes back as kGoing,
        // which tests use to show that it waits.
        while (run.result == UseBuildingVisit::kGoing && run.ms < 10000) {
            scene.Step(kQuant);
            run.ms += kQuant;
            // The last argument puts the unit at the door, so only the fade can delay its entry.
            run.result = visit.Update(unit, building, true);
            // A unit being deleted does not come out again; the loop stops with the result still
            // kGoing.
            if (unit->Deleting())
                break;
        }
        return run;
    }

    // A shop selling the commodity (none for a null type) with an empty
    // cash machine.
    xEntity::eEntity* Shop(Game::Trading::CommodityKind type, const char* name)
    {
        xEntity::eEntity* building = House(0, {"entity_seller"});
        // The fixture holds one shop at a time: a second call destroys the shop of the building
        // made before.
        shop = std::make_unique<Game::Trading::Shop>(building);
        // kUnits is the value that leaves the shop empty.
        if (type != Game::Trading::kUnits)
            shop->Add(PricedOffer::Make(type, name, Game::Cost(10, 0)));
        return building;
    }

    ReportRecorder reports;
    ExtenderScene scene;
    // Declared after the scene and so destroyed before it, while the building it was made for
    // still exists.
    std::unique_ptr<Game::Trading::Shop> shop;
};

// A hero's behaviour that shops with its own purchaser.
class ShopperBehaviour : public TestBehaviour {
public:
    // Has to give this class and not the base's, or an object made through it would come without
    // the purchaser.
    eResource* NewObject(unsigned long) const override { return new ShopperBehaviour; }
    // The getter is const but hands out a purchaser that can be changed, hence the cast.
    Game::AI::Purchaser* GetPurchaser() const override { return const_cast<Game::AI::Purchaser*>(&purchaser); }
    Game::AI::Purchaser purchaser;
};

TEST_F(VisitsTest, AFadingUnitNeedsOneSecondOutAndOneInAndEntersOnlyOnceInvisible)
{
    xEntity::eEntity* unit = Taxer(0);
    Game::AI::GoHomeMovement movement;
    xTest::eConsoleCapture console;
    movement.Start(unit);
    for (int i = 1; i <= 4; ++i) {
        // Asked before the step, so even on the fourth pass the unit is still a quarter visible
        // and is refused.
        EXPECT_FALSE(movement.Enter(unit)) << i;
        scene.Step(kQuant);
        movement.UpdateVisibility(unit);
        // Quarters have exact values in binary, so the floats can be compared for equality: 0.75,
        // 0.5, 0.25, 0.
        EXPECT_EQ(xEntity::xOpacity::Get(unit), 1.0f - 0.25f * float(i)) << i;
    }
    ASSERT_TRUE(movement.Enter(unit));
    EXPECT_EQ(movement.GetPhase(), UseBuildingMovement::kInside);
    scene.Step(kQuant);
    movement.UpdateVisibility(unit);
    // Time that passes inside does not bring the unit back; the fade in begins with GoOut.
    EXPECT_EQ(movement.Visibility(), 0.0f);
    movement.GoOut(unit);
    for (int i = 1; i <= 4; ++i) {
        // The way out mirrors the way in: it is not finished until the opacity is back at 1.
        EXPECT_FALSE(movement.FinishGoOut(unit)) << i;
        scene.Step(kQuant);
        movement.UpdateVisibility(unit);
        EXPECT_EQ(xEntity::xOpacity::Get(unit), 0.25f * float(i)) << i;
    }
    EXPECT_TRUE(movement.FinishGoOut(unit));
    EXPECT_FALSE(movement.IsActive());
    // Steps taken in their proper order write no expectation lines.
    EXPECT_EQ(console.Text(), "");
}

TEST_F(VisitsTest, AnEvacuationOnTheWayFadesTheUnitInAgainAndFailsTheVisit)
{
    xEntity::eEntity* unit = Taxer(0);
    Game::AI::PayDutyMovement movement;
    UseBuildingVisit visit(movement);
    xTest::eConsoleCapture console;
    visit.Start(unit);
    for (int i = 0; i < 2; ++i) {
        scene.Step(kQuant);
        // Not at the door yet, and already fading: Start alone sets the fade going.
        visit.Update(unit, nullptr, false);
    }
    EXPECT_EQ(xEntity::xOpacity::Get(unit), 0.5f);
    visit.Evacuate(unit);
    const Run run = Visit(visit, unit, nullptr);
    EXPECT_EQ(run.result, UseBuildingVisit::kFailed);
    // The fade turns round where it stands: from 0.5 back to 1 takes two quants and not the four
    // of a full fade.
    EXPECT_EQ(run.ms, 2 * kQuant);
    EXPECT_EQ(xEntity::xOpacity::Get(unit), 1.0f);
    EXPECT_FALSE(movement.IsActive());
    EXPECT_EQ(console.Text(), "");
}

TEST_F(VisitsTest, AFadeTimeThatIsNotPositiveCompletesTheFadeAtOnce)
{
    xEntity::eEntity* unit = Taxer(0);
    // Every ordered comparison with a NaN is false, so a check for zero or less would not catch
    // it; the fade has to ask whether the time is positive.
    for (float time : {0.0f, -1.0f, std::nanf("")}) {
        xTest::eSetting<float> fade("vhUnit_DisappearanceTimeInBuilding", time);
        Game::AI::GoHomeMovement movement;
        UseBuildingVisit visit(movement);
        visit.Start(unit);
        // Without this the order would hold the unit inside and the third update could not
        // succeed.
        movement.SetOrder(false);
        // Out in the first update, in at the door in the same one; in again
        // on the first update after going out.
        EXPECT_EQ(visit.Update(unit, nullptr, true), UseBuildingVisit::kGoing) << time;
        EXPECT_EQ(xEntity::xOpacity::Get(unit), 0.0f) << time;
        EXPECT_EQ(movement.GetPhase(), UseBuildingMovement::kInside) << time;
        EXPECT_EQ(visit.Update(unit, nullptr, true), UseBuildingVisit::kGoing) << time;
        EXPECT_EQ(visit.Update(unit, nullptr, true), UseBuildingVisit::kSucceeded) << time;
        EXPECT_EQ(xEntity::xOpacity::Get(unit), 1.0f) << time;
    }
}

TEST_F(VisitsTest, AFailedExpectationWritesItsLineAndTheChangeIsMadeAnyway)
{
    xEntity::eEntity* unit = Taxer(0);
    const std::string who = "Entity: \"" + xEntity::Name(unit) + "\"; actor: " + std::to_string(unsigned(unit->ActorId()));
    // Builds the whole line as the console should show it: the expectation, the entity's name and
    // actor id, and the number given with it.
    auto line = [&](const char* expectation, int at) {
        return std::string("\"") + expectation + "\" <=> " + who + " (AI/Tasks/UseBuildingTask/UseBuildingMovement, " +
               std::to_string(at) + ").";
    };
    using M = UseBuildingMovement;
    struct Case {
        const char* what;
        std::function<void(M&)> act;
        std::vector<std::string> lines;
        M::Phase phase;
    };
    // Each row does its steps out of order. Started twice, for instance, is silent the first time
    // and writes one line the second; out before in breaks two expectations and writes both lines.
    // The phase at the end is the one asked for in every row.
    const Case cases[] = {
        {"started twice", [&](M& m) { m.Start(unit); m.Start(unit); }, {line("!IsActive()", 80)}, M::kGoTo},
        {"out before in", [&](M& m) { m.GoOut(unit); },
         {line("IsActive()", 99), line("IsInsideBuilding()", 100)}, M::kGoOut},
        {"evacuated inside", [&](M& m) { m.Start(unit); m.Enter(unit); m.Evacuate(unit); },
         {line("IsGoToBuilding()", 130)}, M::kEvacuation},
        {"evacuated idle", [&](M& m) { m.Evacuate(unit); },
         {line("IsActive()", 129), line("IsGoToBuilding()", 130)}, M::kEvacuation},
        {"entered idle", [&](M& m) { EXPECT_TRUE(m.Enter(unit)); },
         {line("IsActive()", 151), line("IsGoToBuilding()", 152)}, M::kInside},
        {"done while inside", [&](M& m) { m.Start(unit); m.Enter(unit); EXPECT_TRUE(m.FinishGoOut(unit)); },
         {line("IsGoOutBuilding()", 182)}, M::kNone},
        {"done idle", [&](M& m) { EXPECT_TRUE(m.FinishGoOut(unit)); },
         {line("IsActive()", 181), line("IsGoOutBuilding()", 182)}, M::kNone},
        {"evacuation done idle", [&](M& m) { EXPECT_TRUE(m.FinishEvacuation(unit)); },
         {line("IsActive()", 211), line("IsEvacuationBuilding()", 212)}, M::kNone},
    };
    for (const Case& c : cases) {
        // The collecting visit does not fade: every step reaches its checks.
        Game::AI::CollectDutyMovement movement;
        xTest::eConsoleCapture console;
        c.act(movement);
        std::vector<std::string> lines;
        for (const std::string& text : console.Lines())
            lines.push_back(text.substr(0, text.find_last_not_of("\r\n") + 1));
        // Compared as a list, so the order and the number of lines count too.
        EXPECT_EQ(lines, c.lines) << c.what;
        EXPECT_EQ(movement.GetPhase(), c.phase) << c.what;
    }
}

TEST_F(VisitsTest, TheStoredFormKeepsTheBaseBlockAndSkipsOldKeys)
{
    struct Case {
        std::function<UseBuildingMovement*()> make;
        const char* read;
        const char* stored;
    };
    // Read against stored shows the defaults filled in: a visibility of 1 where none was given,
    // and changevisible 0 for the collecting visit but 1 for the others. The base block is written
    // first wherever it was read. A phase of none is left out, and so are old keys such as
    // id_rest, or complit on the duty visit.
    const Case cases[] = {
        {[] { return new Game::AI::CollectDutyMovement; }, "{base {visibility 0.5} {currentphase \"inside\"}} {taxcollection 1}",
         "{base {visibility 0.5}\r\n\t{changevisible 0}\r\n\t{currentphase \"inside\"}\r\n}\r\n{taxcollection 1}\r\n"},
        // A phase outside the four reads as none.
        {[] { return new Game::AI::GoHomeMovement; }, "{base {currentphase \"nowhere\"}} {is_order 0} {position 3 4}",
         "{base {visibility 1}\r\n\t{changevisible 1}\r\n}\r\n{is_order 0}\r\n{position 3 4}\r\n"},
        {[] { return new Game::AI::PayDutyMovement; }, "{base {currentphase \"goout\"}} {complit 0} {is_die 1} {is_complit 0}",
         "{base {visibility 1}\r\n\t{changevisible 1}\r\n\t{currentphase \"goout\"}\r\n}\r\n{is_die 1}\r\n{is_complit 0}\r\n"},
        {[] { return new Game::AI::UndergoTreatmentMovement; }, "{id_rest 7} {complit} {base {currentphase \"evacuation\"}}",
         "{base {visibility 1}\r\n\t{changevisible 1}\r\n\t{currentphase \"evacuation\"}\r\n}\r\n{complit}\r\n"},
        {[] { return new Game::AI::PurchaseMovement; }, "{id \"x\"} {type 3} {timer 4500} {is_complit 0} {base {visibility 0}}",
         "{base {visibility 0}\r\n\t{changevisible 1}\r\n}\r\n{is_complit 0}\r\n{timer 4500}\r\n"},
    };
    for (const Case& c : cases) {
        // The factories give a bare new object; the pointer here owns it.
        std::unique_ptr<UseBuildingMovement> movement(c.make());
        xTest::eTextReader in(c.read);
        movement->Load(in.reader);
        EXPECT_EQ(xTest::Written([&](auto& w) { movement->Store(w); }), c.stored) << c.read;
    }
    // Old keys are passed over without a report.
    EXPECT_EQ(reports.lines, std::vector<std::string>());
}

TEST_F(VisitsTest, AUnitSavedInsideIsInvisibleAgainAfterLoading)
{
    xEntity::eEntity* unit = Taxer(0);
    Game::AI::GoHomeMovement movement;
    UseBuildingVisit visit(movement);
    xEntity::eEntity* building = House(0);
    visit.Start(unit);
    // Four quants take the opacity from 1 to 0, and the fourth update also lets the unit in.
    for (int i = 0; i < 4; ++i) {
        scene.Step(kQuant);
        visit.Update(unit, building, true);
    }
    ASSERT_EQ(movement.GetPhase(), UseBuildingMovement::kInside);
    const std::string saved = xTest::Written([&](auto& w) { movement.Store(w); });

    // A second unit, still fully visible: on the first one an opacity of 0 would prove nothing.
    xEntity::eEntity* loaded = Taxer(0);
    Game::AI::GoHomeMovement again;
    xTest::eTextReader in(saved);
    again.Load(in.reader);
    // Loading cannot reach the unit, so it marks the value as not yet written.
    EXPECT_TRUE(again.IsDirty());
    // Inside the visibility stays: only the loaded value forces the write.
    again.UpdateVisibility(loaded);
    EXPECT_EQ(xEntity::xOpacity::Get(loaded), 0.0f);
    // The write clears the mark.
    EXPECT_FALSE(again.IsDirty());
    EXPECT_EQ(again.GetPhase(), UseBuildingMovement::kInside);
}

TEST_F(VisitsTest, ACollectionPutsTheBuildingsGoldOnTheTaxCard)
{
    struct Case {
        bool canPut;
        float card;
        std::vector<std::string> asked;
        bool warned;
    };
    // The warning is of level 1.
    xTest::eSetting<int32_t> warnings("dbg_warning_level", 1);
    // 5 on the card and 30 in the house make 35. A card that cannot be paid into stays at 5, asks
    // for no reply and leaves the warning instead.
    for (const Case& c : {Case{true, 35.0f, {"collect_duty"}, false}, Case{false, 5.0f, {}, true}}) {
        Game::Sound::AskManager::Clear();
        xEntity::eEntity* taxer = Taxer(5.0f, c.canPut);
        xEntity::eEntity* house = House(30.0f);
        Game::AI::CollectDutyMovement movement;
        UseBuildingVisit visit(movement);
        xTest::eConsoleCapture console;
        visit.Start(taxer);
        // No fading: in at the door at once, and no opacity asked for.
        visit.Update(taxer, house, true);
        // Entering and collecting both happen in this first update.
        EXPECT_EQ(movement.GetPhase(), UseBuildingMovement::kInside);
        EXPECT_EQ(movement.Collected(), c.canPut);
        EXPECT_EQ(TaxCard(taxer).keeper.Get(0), c.card);
        // This update sends the unit out and the next one finishes; without a fade there is
        // nothing to wait for in between.
        EXPECT_EQ(visit.Update(taxer, house, true), UseBuildingVisit::kGoing);
        EXPECT_EQ(visit.Update(taxer, house, true), UseBuildingVisit::kSucceeded);
        EXPECT_EQ(xEntity::xOpacity::Get(taxer), 1.0f);
        // The mark is cleared on the way out, so the movement can serve another collection.
        EXPECT_FALSE(movement.Collected());
        EXPECT_EQ(Asked(), c.asked);
        EXPECT_EQ(console.Text().find(Game::AI::CollectDutyMovement::kPutFailed) != std::string::npos, c.warned)
            << console.Text();
    }
}

TEST_F(VisitsTest, ACaravanThatIsToDieIsDeletedInsideAndOthersComeOut)
{
    const Game::KingdomDescriptor north(eTag("north"));
    struct Case {
        bool caravan;
        bool isDie;
        UseBuildingVisit::Result result;
    };
    RaisedSounds sounds;
    MakeCurrentPlayer(north);
    // The first two rows differ only in whether the unit is to die, the last two only in the
    // caravan class, so each check below can be put down to one of them.
    for (const Case& c : {Case{true, true, UseBuildingVisit::kGoing}, Case{true, false, UseBuildingVisit::kSucceeded},
                          Case{false, false, UseBuildingVisit::kSucceeded}}) {
        Game::Sound::AskManager::Clear();
        // The recorder is shared by the passes; an arrival sound of the first would otherwise
        // answer for the third.
        sounds.front.placed.clear();
        xEntity::eEntity* unit = Taxer(40.0f);
        unit->ExtenderCreate("test_order_flag");
        unit->ExtenderCreate("test_nationality");
        Homeland(unit, "north");
        Game::Flags::OrderFlag& flag = Game::Extender<Game::Flags::OrderFlagHolder>(unit)->flag;
        flag.orders.push_back(std::make_unique<Game::Flags::Order>(Game::Flags::OrderInfo(15.0f, 0, north, 2)));
        // The second list points at the order owned by the first, so the owner has to be filled
        // before it.
        flag.protectOrders.push_back(flag.orders.back().get());
        if (c.caravan)
            Game::Extender<Game::EntityClasses>(unit)->Add(eTag("caravan"));
        Game::AI::EmotionsManager::Info();
        xEntity::eEntity* market = House(10.0f, {"home"});
        // Listed as a visitor by hand, so the test can see the deletion take the unit off the
        // list.
        Game::Extender<Game::Home>(market)->AddVisitor(unit);
        Game::AI::PayDutyMovement movement;
        movement.SetDie(c.isDie);
        UseBuildingVisit visit(movement);
        visit.Start(unit);
        // A caravan of the player's kingdom sounds its arrival.
        EXPECT_EQ(sounds.PlayedAt(unit, "caravan_arrived"), c.caravan);
        // A caravan pays its protect orders out.
        EXPECT_EQ(flag.protectOrders.empty(), c.caravan);
        EXPECT_EQ(Asked(), std::vector<std::string>{"pay_duty"});

        const Run run = Visit(visit, unit, market);
        // The caravan that dies ends as kGoing because Visit breaks off at its deletion.
        EXPECT_EQ(run.result, c.result);
        // The card's 40 joins the 10 already there in all three cases, so a unit that dies has
        // paid first.
        EXPECT_EQ(Gold(market), 50.0f);
        EXPECT_EQ(TaxCard(unit).keeper.Get(0), 0.0f);
        EXPECT_EQ(unit->Deleting(), c.isDie);
        EXPECT_EQ(Game::Extender<Game::Home>(market)->IsVisitor(unit), !c.isDie);
        // The answer no is what keeps the dying unit from being sent out.
        EXPECT_EQ(movement.CanLeave(unit, market), !c.isDie);
    }
}

TEST_F(VisitsTest, APurchaseVisitLastsAtLeastTheBuyingTime)
{
    for (float buying : {2.0f, 0.5f}) {
        xTest::eSetting<float> time("vhPurchaseMovement_BuyingTime", buying);
        Game::Sound::AskManager::Clear();
        xEntity::eEntity* hero = Taxer(0);
        // A building without a shop: nothing can be bought, so the buying time alone decides the
        // length.
        xEntity::eEntity* shop = House(0);
        Game::AI::PurchaseMovement movement;
        UseBuildingVisit visit(movement);
        visit.Start(hero);
        // A second to fade out, the buying time inside, a second to come
        // out.
        const Run run = Visit(visit, hero, shop);
        EXPECT_EQ(run.result, UseBuildingVisit::kSucceeded) << buying;
        // With 2.0 the visit takes 4000 ms, with 0.5 it takes 2500; both are whole quants, so the
        // sum is exact.
        EXPECT_EQ(run.ms, 1000 + uint32_t(buying * 1000.0f) + 1000) << buying;
        // The timer is back at zero, ready for the next visit.
        EXPECT_EQ(movement.Timer(), 0u);
        EXPECT_TRUE(movement.IsComplete());
        EXPECT_EQ(Asked(), std::vector<std::string>{"buying"});
    }
}

TEST_F(VisitsTest, AnOrderedPurchaseKeepsTheHeroInsideUntilNothingMoreIsBought)
{
    // Static and made once, as the instance refers to it; it is not freed.
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    // Built by hand because the hero needs its own behaviour, which has to be added before Spawn.
    auto* hero = new BehaviourWorld::Entity;
    hero->MakeInstance(prototype, 0);
    scene.scene.RegisterEntity(hero, true);
    for (const char* name : {"test_unit", "test_inventory", "actionmanager"})
        hero->ExtenderCreate(name);
    auto* behaviour = new ShopperBehaviour;
    hero->ExtenderAdd(behaviour);
    hero->Spawn();
    // What the hero wants is read as text; without a need the shop's enchantment would not be
    // bought.
    xTest::eTextReader necessity("{typenecessity enchant_attack max}");
    behaviour->purchaser.Load(necessity.reader);
    Game::Utils::CashCard card(Game::Utils::CashCard::kPersonal, 0.0f);
    // 60 against a price of 10, so money is not what limits the purchase.
    card.keeper.Set(0, 60.0f);
    Game::Extender<Game::Unit>(hero)->SetPersonalCashCard(card);
    xEntity::eEntity* smithy = Shop(Game::Trading::kEnchant, "frost");
    smithy->ExtenderCreate("test_entity_classes");
    // The buying goes by the building's class, so it is marked as a smithy.
    Game::Extender<Game::EntityClasses>(smithy)->Add(eTag("smithy"));
    // Made slowly enough to stay queued while the hero waits inside.
    shop->GetPriceList(Game::Trading::kEnchant)[0].productionTime.value = 100.0f;

    Game::AI::PurchaseMovement movement;
    UseBuildingVisit visit(movement);
    visit.Start(hero);
    const Run waiting = Visit(visit, hero, smithy);
    // Visit gave up after its ten seconds: the order still in the queue holds the hero inside,
    // however long the buying time is past.
    EXPECT_EQ(waiting.result, UseBuildingVisit::kGoing);
    // One order, although the purse would pay for six.
    EXPECT_EQ(Game::Extender<Game::Trading::EntitySeller>(smithy)->Orders(Game::Trading::kEnchant).size(), 1u);
    EXPECT_FALSE(movement.IsComplete());
    EXPECT_EQ(movement.GetPhase(), UseBuildingMovement::kInside);
    // Asked again with nothing left to buy, it comes out.
    shop->Clear();
    // With the shop emptied the second attempt finds nothing, and that is what completes the
    // visit.
    movement.BuyAgain(hero, smithy);
    EXPECT_TRUE(movement.IsComplete());
    EXPECT_EQ(Visit(visit, hero, smithy).result, UseBuildingVisit::kSucceeded);
    // Buying again does not ask for the reply a second time.
    EXPECT_EQ(Asked(), std::vector<std::string>{"buying"});
}

TEST_F(VisitsTest, TreatmentPaysInAndLastsUntilTheRestIsOver)
{
    struct Case {
        float health;
        bool complete;
    };
    // One hero at half health and one that is whole, so the second has no need of the rest.
    for (const Case& c : {Case{50.0f, false}, Case{100.0f, true}}) {
        xEntity::eEntity* hero = Taxer(20.0f);
        hero->ExtenderCreate("health");
        Game::Extender<Game::Health>(hero)->SetValue(Utility::ValueBounds<float>(c.health, 0, 100), true);
        // The rest is paid from the hero's own purse into the temple.
        Game::Utils::CashCard purse(Game::Utils::CashCard::kPersonal, 0.0f);
        // Exactly the price of the rest.
        purse.keeper.Set(0, 10.0f);
        Game::Extender<Game::Unit>(hero)->SetPersonalCashCard(purse);
        xEntity::eEntity* temple = Shop(Game::Trading::kRest, "rest");
        Game::AI::UndergoTreatmentMovement movement;
        movement.Start(hero);
        movement.OnEnter(hero, temple);
        // The 20 on the tax card is paid in both cases; only the wounded hero adds the 10 for the
        // rest, which makes 30.
        EXPECT_EQ(Gold(temple), c.complete ? 20.0f : 30.0f) << c.health;
        EXPECT_EQ(movement.IsComplete(), c.complete) << c.health;
        // With no building left to stay in, the hero may go even if the rest is not over.
        EXPECT_TRUE(movement.CanLeave(hero, nullptr));
        EXPECT_EQ(movement.CanLeave(hero, temple), c.complete) << c.health;
        // Set again for both heroes, because a yes from the check above has already used up the
        // completion of the whole one.
        movement.SetComplete(true);
        EXPECT_TRUE(movement.CanLeave(hero, temple));
        // Leaving takes the completion with it.
        EXPECT_FALSE(movement.IsComplete());
    }
}

TEST_F(VisitsTest, AUnitAtHomeStandsAtItsPlaceAndLeavesWhenNoOrderHoldsIt)
{
    xEntity::eEntity* unit = scene.Entity({"test_recording_mover", "test_unit"});
    xEntity::eEntity* home = House(0);
    Game::AI::GoHomeMovement movement;
    // The place is set before OnEnter, which moves the unit there.
    movement.SetPosition(Vec2(12, 30));
    movement.OnEnter(unit, home);
    EXPECT_EQ(unit->Position().x, 12.0f);
    EXPECT_EQ(unit->Position().y, 30.0f);
    EXPECT_TRUE(movement.CanLeave(unit, nullptr));
    // A new movement counts as ordered, so the unit stays until the order is taken away.
    EXPECT_FALSE(movement.CanLeave(unit, home));
    movement.SetOrder(false);
    EXPECT_TRUE(movement.CanLeave(unit, home));
    movement.OnLeave(unit, home);
    // Leaving puts the order and the place back to their first values, so the next visit starts
    // afresh.
    EXPECT_TRUE(movement.IsOrder());
    EXPECT_EQ(movement.Position().x, 0.0f);
    EXPECT_EQ(movement.Position().y, 0.0f);
}

// A unit with an effect shown at a point of its skeleton.
class VisitEffectsTest : public RepositoryTest {
protected:
    VisitEffectsTest()
    {
        GlobalDestroy("mod");
        Write("d/Entity/FX/smoke.def", "{entity {constrain zero} {skeleton {view poly}}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        // Made here and not with the member, because the effect's definition has to be written and
        // mounted first.
        scene = std::make_unique<ExtenderScene>();
        unit = scene->Entity({}, false);
        // The attachment names this bone, so the bone comes before the extender that loads it.
        ExtenderScene::Bones(unit, {"chimney"});
        unit->ExtenderCreate("fxattachment");
        xTest::eTextReader in("{attachment \"chimney\" \"smoke\"}");
        Game::FXAttachment::Get(unit)->Load(in.reader);
        unit->Visible(true);
        unit->Spawn();
    }
    ~VisitEffectsTest() override { scene.reset(); }

    bool Shown() const
    {
        // Looks at the views hanging on the bone; one visible view is enough. The bone must exist,
        // as the result of Find is used unchecked.
        for (const eView* view : unit->Skeleton()->Find(eTag("chimney"))->Views())
            if (view->Flag(eView::F_VISIBLE))
                return true;
        return false;
    }
    void Update(UseBuildingMovement& movement)
    {
        scene->Step(kQuant);
        movement.UpdateVisibility(unit);
    }

    std::unique_ptr<ExtenderScene> scene;
    xEntity::eEntity* unit = nullptr;
};

TEST_F(VisitEffectsTest, TheEffectsGoWhenTheFadeCrossesATenthAndComeBackWithIt)
{
    ASSERT_TRUE(Shown());
    Game::AI::GoHomeMovement movement;
    movement.Start(unit);
    // Three quants leave the opacity at 0.25, still above a tenth; the fourth takes it to 0 and
    // hides the effects.
    for (int i = 0; i < 3; ++i)
        Update(movement);
    EXPECT_TRUE(Shown());
    Update(movement);
    EXPECT_FALSE(Shown());
    // The unit goes in before it goes out, as GoOut expects it to be inside.
    ASSERT_TRUE(movement.Enter(unit));
    movement.GoOut(unit);
    // A single quant brings it to 0.25, above the tenth again, so the effects return long before
    // the fade is over.
    Update(movement);
    EXPECT_TRUE(Shown());
}

// A party follows its leader into and out of the building it is treated
// or shops in; a follower's visit takes nobody along.
TEST(HeroVisitsTest, APartyFollowsItsLeadersVisit)
{
    const Game::KingdomDescriptor norland(eTag("Norland"));
    struct Case {
        const char* what;
        std::function<UseBuildingMovement*()> make;
    };
    const Case cases[] = {
        {"treatment", [] { return new Game::AI::UndergoTreatmentMovement; }},
        {"purchase", [] { return new Game::AI::PurchaseMovement; }},
    };
    for (const Case& c : cases) {
        // A new world for each kind of visit, so no party is left over from the one before.
        PartyWorld world;
        xEntity::eEntity* leader = world.Hero();
        xEntity::eEntity* follower = world.Hero();
        Game::AI::PartsObserver* observer = PartyWorld::Observer();
        Game::AI::PartyData data;
        // Place 0 is the leader's; the follower takes 1.
        data.Add(Game::AI::PartyMember(0, leader));
        data.Add(Game::AI::PartyMember(1, follower));
        const int32_t id = observer->NextPartyId();
        observer->AddParty(norland, Game::AI::Party(id, data));
        xEntity::eEntity* hall = world.Hall();
        std::unique_ptr<UseBuildingMovement> movement(c.make());
        // The follower enters first, while the party is still outside, so that a party wrongly
        // taken along would show.
        movement->OnEnter(follower, hall);
        // The party is looked up anew for each check, since the observer's own record is what the
        // visit changes.
        EXPECT_FALSE(observer->FindParty(id, norland)->inBuilding) << c.what;
        movement->OnEnter(leader, hall);
        EXPECT_TRUE(observer->FindParty(id, norland)->inBuilding) << c.what;
        movement->OnLeave(leader, hall);
        EXPECT_FALSE(observer->FindParty(id, norland)->inBuilding) << c.what;
    }
}

}  // namespace
