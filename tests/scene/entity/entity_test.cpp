// The entity's state word, ids and quant use.
#include <gtest/gtest.h>

#include "base/event.h"
#include "probe.h"
#include "scene/entity/entity_extenders.h"

using namespace xEntity;

namespace {

using xTest::eLog;
using xTest::eTestEntity;
using xTest::Plain;

TEST(Entity, ANewEntityIsAVisiblePrototypeOnTheGround)
{
    eEntity entity;
    EXPECT_EQ(entity.StateWord(), 0x1300u);
    EXPECT_TRUE(entity.Raw());
    EXPECT_TRUE(entity.Visible());
    EXPECT_EQ(entity.ConstrainMode(), 1);
    EXPECT_FALSE(entity.Inactive() || entity.Operatable() || entity.Deleting() || entity.UsingQuant() ||
                 entity.Spawned() || entity.IsActor() || entity.IsPlacementValid());
    EXPECT_EQ(entity.Quantable(), eEntity::eQ_Extenders);
    EXPECT_EQ(entity.Manager(), 0);
    EXPECT_EQ(entity.Id().Get(), 0xFFFF);
    EXPECT_EQ(entity.ActorId().Get(), 0);
    EXPECT_EQ(entity.Player().Get(), 255);
    EXPECT_EQ(entity.MaskPlayer().Get(), 255);
    EXPECT_EQ(entity.Scale(), 1.0f);
    EXPECT_EQ(entity.Position().z, 0);
    EXPECT_EQ(entity.Orientation().e[0], 1);
    EXPECT_EQ(entity.Orientation().e[1], 0);
    EXPECT_EQ(entity.TerrainType(), xScene::xLand::eType());
    EXPECT_EQ(entity.Extenders(), nullptr);
}

TEST(Entity, FieldsOfTheStateWordStayApart)
{
    eEntity entity;
    entity.Manager(0xAB);
    entity.ConstrainMode(4);
    entity.Quantable(eEntity::eQ_Never);
    entity.SetDeleting();
    EXPECT_EQ(entity.Manager(), 0xAB);
    EXPECT_EQ(entity.ConstrainMode(), 4);
    EXPECT_EQ(entity.Quantable(), eEntity::eQ_Never);
    EXPECT_TRUE(entity.Deleting());
    EXPECT_EQ(entity.StateWord(), 0xABu | 0x100u | (4u << 9) | 0x1000u | 0x8000u | (2u << 17));
}

// Counts the quant-usage events and the entity they name.
class eQuantWatch : public eEventable {
public:
    eQuantWatch() { SetHandler(EVENT_QUANT_USAGE); }
    void HandleEvent(eEvent& event) override
    {
        ++count;
        last = static_cast<const eEntityEventData*>(event.Data())->entity;
    }
    int count = 0;
    eEntity* last = nullptr;
};

TEST(Entity, AChangedQuantUseIsAnnouncedToTheProgramAndTheExtenders)
{
    eQuantWatch watch;
    eTestEntity entity;
    eLog log;
    entity.Probe("worker", {Plain<NC_Quant>(), Plain<NC_Quantable>()}, &log);
    EXPECT_FALSE(entity.UsingQuant());
    entity.UpdateQuantUsage();
    EXPECT_TRUE(entity.UsingQuant());
    EXPECT_EQ(watch.count, 1);
    EXPECT_EQ(watch.last, &entity);
    EXPECT_EQ(log, (eLog{"worker:10"}));
    // No change, no news.
    entity.UpdateQuantUsage();
    EXPECT_EQ(watch.count, 1);
    entity.Quantable(eEntity::eQ_Never);
    entity.UpdateQuantUsage();
    EXPECT_FALSE(entity.UsingQuant());
    EXPECT_EQ(watch.count, 2);
    EXPECT_EQ(log, (eLog{"worker:10", "worker:10"}));
}

}  // namespace
