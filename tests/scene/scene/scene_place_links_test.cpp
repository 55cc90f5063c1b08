// Links into places in a map: a link read before the carrier spawns is
// kept as a promise and fulfilled at the carrier's spawn, the places' own
// entities are spawned, and the link is written again.
#include <gtest/gtest.h>

#include "scene/entity/entity.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_placer.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"
#include "support/scene_map_fixture.h"
#include "support/console_capture.h"

namespace {

using xEntity::eEntity;
using xEntity::eEntityId;
using xEntity::xLinkage::ePlace;
using xEntity::xLinkage::ePlaceId;
using xScene::eManager;

class ScenePlaceLinksTest : public xTest::eMapFixture {
protected:
    void Load()
    {
        Mount();
        eManager(eManager::M_LOAD | eManager::M_CLOSE_FIRST | eManager::M_NO_EVENTS)
            .Prepare(xScene::eLocation("Map1"))
            .Process();
    }
    static eEntity* At(unsigned short id) { return xEntity::Find(eEntityId(id)); }
    static const ePlace& PlaceOf(const eEntity* carrier, const char* name)
    {
        const xEntity::xLinkage::ePlacer* placer = xEntity::Placer(carrier);
        return (*placer)[placer->GetPlace(eTag(name))];
    }
};

TEST_F(ScenePlaceLinksTest, ALinkReadBeforeTheCarrierSpawnsIsCollectedAtItsSpawn)
{
    File("Entity/Units/Cart.DEF",
         "{entity {constrain zero} {skeleton {bone \"Seat\" {position 1 0 2}}}"
         " {\"placer\" {place \"seat\" {linkbone \"seat\"} {entity \"oak\"}}"
         "            {place \"box\" {nocollect 1} {entity \"oak\"}}"
         "            {place \"driver\" {linkbone \"seat\"} {entity \"oak\"}}"
         "            {place \"spare\"}}}");
    File("Map/Map1/MAP", "{entity \"cart\" 0x0001\n\t{position 10 20}\n}\n"
                         "{entity \"peasant\" 0x0002\n\t{position 1 1}\n}\n"
                         "{link 0x0002 {0x0001 \"seat\"}}\n");
    xTest::eConsoleCapture capture;
    Load();
    const eEntity* cart = At(1);
    ASSERT_NE(cart, nullptr);
    // The promised peasant, not a new oak, sits at the seat.
    EXPECT_EQ(PlaceOf(cart, "seat").Occupant(), At(2));
    EXPECT_EQ(xEntity::Uplink(At(2)), cart);
    EXPECT_EQ(xEntity::UplinkType(At(2)), xEntity::UT_SUITABLE);
    // A place's own entity is spawned; "nocollect" keeps it out.
    const eEntity* driver = PlaceOf(cart, "driver").Occupant();
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(driver->RawId().Text(), "oak");
    EXPECT_TRUE(driver->Spawned());
    EXPECT_EQ(PlaceOf(cart, "box").Occupant(), nullptr);
    EXPECT_EQ(PlaceOf(cart, "spare").Occupant(), nullptr);
    EXPECT_EQ(capture.Text().find("Link failed"), std::string::npos) << capture.Text();
}

}  // namespace
