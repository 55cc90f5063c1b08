// What every death hands out: the material items as loot, the gold share
// of the enemy heroes nearby, the damage told to a flag's heroes, the
// safety emitter switched off, and a dead entity that dies no more.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../support/event_recorder.h"
#include "../support/extender_scene.h"
#include "../support/homeland.h"
#include "../support/work_clip.h"
#include "game/ai/ai_behaviour_codes.h"
#include "game/ai/ai_safety_emitter.h"
#include "game/death/death_death.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_flag_holders.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_codes.h"
#include "game/extenders/extenders_extender.h"
#include "geometry/matrix34.h"
#include "game/inventoryitems/inventoryitems_inventory.h"
#include "game/units/units_entity_classes.h"
#include "game/units/units_unit.h"
#include "io/repository.h"
#include "scene/entity/entity_api.h"
#include "support/console_capture.h"
#include "support/repository_fixture.h"

namespace {

using Entities = std::vector<xEntity::eEntity*>;

// An item of the group, which looting may carry off when transferable.
class TestItem : public Game::InventoryItem {
public:
    // The group defaults to 1, so items made without one are found under Items(1) of the
    // inventory.
    TestItem(bool transferable, const char* modelName, const char* name, unsigned group = 1)
        : transferable_(transferable), model_(modelName), name_(name), group_(group)
    {
    }
    bool IsTransferable() const override { return transferable_; }
    unsigned GetInventoryType() const override { return group_; }
    string GetName() const override { return name_; }
    // Returns a reference to the member, so it is good only as long as the item lives.
    const xEntity::xRaw::eId& GetRawId() const override { return model_; }
    const char* GetClassName() const override { return "TestItem"; }
    unsigned GetCategory() const override { return 0; }
    // The copy is built anew from the item's own fields, so it keeps the model, name and group but
    // has an address of its own. The drop test compares addresses and therefore tells an item from
    // its clone.
    std::unique_ptr<InventoryItem> Clone() const override
    {
        return std::make_unique<TestItem>(transferable_, model_.c_str(), name_.c_str(), group_);
    }

private:
    bool transferable_;
    xEntity::xRaw::eId model_;
    string name_;
    unsigned group_;
};

// Records the attackers told (73) and the items dropped (81).
class DeathProbe : public xEntity::eExtender {
public:
    const char* Name() const override { return "death_probe"; }
    void OnNotify(xEntity::eNotify& notify) override
    {
        // Notify tells which type is being delivered, and only then is the static_cast to that
        // type valid. Other notifies are ignored.
        if (Notify<Game::AI::NC_AttackerSeen>())
            attackers.push_back(static_cast<Game::AI::NC_AttackerSeen&>(notify).attacker);
        else if (Notify<Game::NC_ItemDropped>())
            dropped.push_back(static_cast<Game::NC_ItemDropped&>(notify).item);
    }
    Entities attackers;
    // Plain pointers that are only compared with the items in the inventory. The probe doesn't own
    // them.
    std::vector<Game::InventoryItem*> dropped;
};

// Two loot models, the kingdoms north (the heroes') and south (the
// victim's) at war, a scene in game mode.
class DeathLootGoldTest : public RepositoryTest {
protected:
    DeathLootGoldTest()
    {
        GlobalDestroy("mod");
        // The models are written before the mount, so that the loot items can be resolved to
        // entities by their names.
        Write("d/Entity/Loot_A.def", "{entity {constrain zero}}");
        Write("d/Entity/Loot_B.def", "{entity {constrain zero}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        scene.scene.GameMode(true);
        // Both kingdoms are added before the relation between them is set.
        Game::Kingdoms::Get()->AddKingdom(north);
        Game::Kingdoms::Get()->AddKingdom(south);
        Game::Diplomacy::Get()->SetRelation(north, south, Game::Diplomacy::enemy);
    }

    // A southern unit at the origin with 60 gold on its personal card and
    // 30 on its tax card.
    xEntity::eEntity* Victim()
    {
        OpenEntity* victim = OpenEntity::In(scene);
        // The extenders and the probe are attached before the spawn, while the kingdom and the
        // gold are set on the spawned entity.
        for (const char* name :
             {"ideath", "test_nationality", "test_unit", "test_inventory", "safety_emitter", "test_order_flag"})
            victim->ExtenderCreate(name);
        // The fixture keeps this pointer so a test can read what was dropped. A second Victim() in
        // the same test would replace it.
        probe = new DeathProbe;
        victim->ExtenderAdd(probe);
        victim->Spawn();
        Homeland(victim, "south");
        Game::Unit* unit = Game::Extender<Game::Unit>(victim);
        // The two cards together hold 90 gold, the sum that the gold checks below divide among the
        // heroes.
        unit->personalCard.keeper.Set(0, 60.0f);
        unit->taxCard.keeper.Set(0, 30.0f);
        return victim;
    }
    // A living hero of the kingdom at the point, with an empty personal card.
    xEntity::eEntity* Hero(const Vec3& at, const char* kingdom = "north", DeathProbe* heroProbe = nullptr)
    {
        OpenEntity* hero = OpenEntity::In(scene);
        for (const char* name : {"ideath", "test_nationality", "test_unit", "test_entity_classes"})
            hero->ExtenderCreate(name);
        if (heroProbe)
            hero->ExtenderAdd(heroProbe);
        hero->InitPlacement(at, Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        hero->Spawn();
        // Placed again: the first placement stands it on the ground.
        hero->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), at), nullptr);
        Homeland(hero, kingdom);
        Game::Extender<Game::EntityClasses>(hero)->Add(Game::EntityClasses::Tags().hero);
        // The card starts at 0, so Gold() of a hero is exactly what the deaths have given it.
        Game::Extender<Game::Unit>(hero)->SetPersonalCashCard(Game::Utils::CashCard(Game::Utils::CashCard::kPersonal, 0));
        return hero;
    }
    static float Gold(const xEntity::eEntity* entity) { return Game::Unit::PersonalCardGold(entity); }
    static Game::VhInventory& Inventory(xEntity::eEntity* entity) { return *Game::Extender<Game::VhInventory>(entity); }

    // The descriptors are declared before scene, so they are constructed before it and outlive it.
    Game::KingdomDescriptor north{eTag("north")};
    Game::KingdomDescriptor south{eTag("south")};
    ExtenderScene scene;
    DeathProbe* probe = nullptr;
};

TEST_F(DeathLootGoldTest, AnEmptyInventoryDropsNothingAndTheNearEnemyHeroesShareTheGold)
{
    xEntity::eEntity* victim = Victim();
    // These stand 3, 9 and about 7.1 away from the victim at the origin, so all three share: 90 /
    // 3 = 30 each. The far one at 11 is out of reach, and the friendly one is nearest of all but
    // belongs to the victim's own kingdom.
    const Entities near = {Hero(Vec3(3, 0, 0)), Hero(Vec3(0, -9, 0)), Hero(Vec3(5, 5, 0))};
    xEntity::eEntity* far = Hero(Vec3(11, 0, 0));
    xEntity::eEntity* friendly = Hero(Vec3(1, 0, 0), "south");
    EventRecorder<xEntity::eEntityEventData> loot(Game::EVENT_LOOT_DROPPED);

    // A health of zero kills even with no one named as the cause.
    Game::NC_HealthZero(nullptr, 0.0f).Send(victim);
    EXPECT_TRUE(Game::IsDead(victim));
    EXPECT_TRUE(loot.records.empty());
    for (xEntity::eEntity* hero : near)
        EXPECT_FLOAT_EQ(Gold(hero), 30.0f);
    EXPECT_EQ(Gold(far), 0.0f);
    EXPECT_EQ(Gold(friendly), 0.0f);
    const Game::Unit* purse = Game::Extender<Game::Unit>(victim);
    // Both cards are emptied, so the tax gold is handed out along with the personal gold.
    EXPECT_EQ(purse->personalCard.keeper.Get(0) + purse->taxCard.keeper.Get(0), 0.0f);
}

TEST_F(DeathLootGoldTest, ADeadEntityDiesNoMore)
{
    xEntity::eEntity* victim = Victim();
    xEntity::eEntity* hero = Hero(Vec3(2, 0, 0));
    Inventory(victim).AddItem(std::make_unique<TestItem>(true, "loot_a", "axe"), true);
    EventRecorder<xEntity::eEntityEventData> loot(Game::EVENT_LOOT_DROPPED);
    Game::NC_Die().Send(victim);
    // New gold and a second item are put on the dead entity, so a repeated death would show in
    // both the hero's gold and the loot count.
    Game::Extender<Game::Unit>(victim)->personalCard.keeper.Set(0, 50.0f);
    Inventory(victim).AddItem(std::make_unique<TestItem>(true, "loot_b", "bow"), true);
    // Both ways of dying are tried twice on the dead entity. The hero, alone in reach, keeps the
    // 90 of the first death, and the bow makes no second loot record.
    for (int i = 0; i < 2; ++i) {
        Game::NC_Die().Send(victim);
        Game::NC_HealthZero(nullptr, 0.0f).Send(victim);
    }
    EXPECT_FLOAT_EQ(Gold(hero), 90.0f);
    EXPECT_EQ(loot.records.size(), 1u);
    EXPECT_EQ(Inventory(victim).Items(1).size(), 2u);
}

TEST_F(DeathLootGoldTest, MaterialItemsDropLastToFirstAndTheOthersStay)
{
    xEntity::eEntity* victim = Victim();
    Game::VhInventory& inventory = Inventory(victim);
    // The potion is the only item in group 0. The other four fill group 1 in this order: axe,
    // spell, ghost, bow.
    inventory.AddItem(std::make_unique<TestItem>(true, "loot_a", "potion", 0), true);
    inventory.AddItem(std::make_unique<TestItem>(true, "loot_a", "axe"), true);
    inventory.AddItem(std::make_unique<TestItem>(false, "loot_a", "spell"), true);
    inventory.AddItem(std::make_unique<TestItem>(true, "nowhere", "ghost"), true);
    inventory.AddItem(std::make_unique<TestItem>(true, "loot_b", "bow"), true);
    const Game::InventoryItem* potion = inventory.Items(0)[0].get();
    const Game::InventoryItem* axe = inventory.Items(1)[0].get();
    // The bow was added fourth to group 1, so its index is 3. The pointers are taken before the
    // death, to be compared with what the probe records.
    const Game::InventoryItem* bow = inventory.Items(1)[3].get();
    EventRecorder<xEntity::eEntityEventData> loot(Game::EVENT_LOOT_DROPPED);
    xTest::eConsoleCapture console;

    Game::NC_Die().Send(victim);
    // Five items give three drops: the spell is not transferable, and the ghost's model does not
    // exist.
    ASSERT_EQ(loot.records.size(), 3u);
    std::vector<std::string> names;
    for (const xEntity::eEntityEventData& record : loot.records)
        names.push_back(xEntity::Name(record.entity));
    EXPECT_EQ(names, (std::vector<std::string>{"loot_a", "loot_b", "loot_a"}));
    // The groups are walked upwards and each group from its end, so the potion of group 0 comes
    // first, then the bow and the axe. The ghost between them is skipped with a message and
    // doesn't stop the walk.
    EXPECT_EQ(probe->dropped, (std::vector<Game::InventoryItem*>{const_cast<Game::InventoryItem*>(potion),
                                                                 const_cast<Game::InventoryItem*>(bow),
                                                                 const_cast<Game::InventoryItem*>(axe)}));
    EXPECT_NE(console.Text().find("Материальный элемент инвентаря ghost имеет неправильную модельку nowhere"),
              std::string::npos)
        << console.Text();
    // The loot has no inventory: every item stays with the dead.
    EXPECT_EQ(inventory.Items(0).size(), 1u);
    EXPECT_EQ(inventory.Items(1).size(), 4u);
}

TEST_F(DeathLootGoldTest, ADyingEmitterStopsAndTheFlagsHeroesHearOfDamage)
{
    xEntity::eEntity* victim = Victim();
    xEntity::eEntity* attacker = Hero(Vec3(4, 0, 0));
    const std::vector<DeathProbe*> told = {new DeathProbe, new DeathProbe};
    // Both stand well beyond the reach of the gold and belong to the victim's kingdom, so they
    // hear of the damage only through the flag's order.
    const Entities heroes = {Hero(Vec3(50, 0, 0), "south", told[0]), Hero(Vec3(60, 0, 0), "south", told[1])};
    auto order = std::make_unique<Game::Flags::Order>();
    for (xEntity::eEntity* hero : heroes)
        order->AddPerformer(hero);
    // The order is moved into the flag last, once both heroes have been added to it as performers.
    Game::Extender<Game::Flags::OrderFlagHolder>(victim)->flag.orders.push_back(std::move(order));

    // Nothing without a cause or without an amount.
    Game::NC_Damaged(nullptr, 5.0f).Send(victim);
    // An attacker without an amount is as silent as an amount without an attacker. Checking this
    // before the real hit keeps the lists empty up to that point.
    Game::NC_Damaged(attacker, 0.0f).Send(victim);
    for (const DeathProbe* hero : told)
        EXPECT_TRUE(hero->attackers.empty());
    Game::NC_Damaged(attacker, 5.0f).Send(victim);
    // The list holds the attacker exactly once, so one hit makes one notice for each performer.
    for (const DeathProbe* hero : told)
        EXPECT_EQ(hero->attackers, Entities{attacker});

    Game::SafetyEmitter* emitter = Game::Extender<Game::SafetyEmitter>(victim);
    // Checked before the death, since an emitter that had never been active would pass the later
    // check for nothing.
    ASSERT_TRUE(emitter->IsActive());
    Game::NC_Die().Send(victim);
    EXPECT_FALSE(emitter->IsActive());
    // The order flag hands the loot to the enemy heroes around itself: the
    // attacker alone is near.
    EXPECT_EQ(Gold(attacker), 90.0f);
    // The attacker took the full 60 + 30, so nothing may be left on the victim's card.
    EXPECT_EQ(Game::Extender<Game::Unit>(victim)->personalCard.keeper.Get(0), 0.0f);
}

}  // namespace
