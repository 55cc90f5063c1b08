// A building's own effects hide while it is built or upgraded and show
// again only when it steps from either to whole.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "building_support.h"
#include "game/units/units_fx_attachment.h"
#include "io/repository.h"
#include "scene/bone/bone.h"
#include "scene/view/view.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::Building;

// Each test composes its own building and stores it in the entity member, which Shown and Tell use
// without checking, so both must wait until it is set.
class BuildingFXTest : public RepositoryTest {
protected:
    BuildingFXTest()
    {
        GlobalDestroy("mod");
        // The name smoke is what the attachment text in the test refers to.
        Write("d/Entity/FX/smoke.def", "{entity {constrain zero} {skeleton {view poly}}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        world = std::make_unique<BuildingWorld>();
    }
    // The world is dropped in the destructor body, so it goes before the base fixture,
    // RepositoryTest, is torn down.
    ~BuildingFXTest() override { world.reset(); }

    // One visible view is enough for true, so a false answer means every view on the bone is
    // hidden. The bone lookup is dereferenced unchecked: chimney must have been added first.
    bool Shown() const
    {
        for (const eView* view : entity->Skeleton()->Find(eTag("chimney"))->Views())
            if (view->Flag(eView::F_VISIBLE))
                return true;
        return false;
    }
    void Tell(int from, int to) const { Game::NC_BuildingStateChanged(from, to).Send(entity); }

    std::unique_ptr<BuildingWorld> world;
    xEntity::eEntity* entity = nullptr;
};

TEST_F(BuildingFXTest, EffectsShowAgainOnlyFromConstructionToWhole)
{
    // The last argument leaves the entity unspawned, so the bone and the attachment are in place
    // before Spawn.
    entity = world->Building(100.0f, 100.0f, {"fxattachment"}, false);
    ExtenderScene::Bones(entity, {"chimney"});
    xTest::eTextReader in("{attachment \"chimney\" \"smoke\"}");
    Game::FXAttachment::Get(entity)->Load(in.reader);
    entity->Visible(true);
    entity->Spawn();
    ASSERT_TRUE(Shown());
    Tell(Building::kWhole, Building::kUpgrading);
    EXPECT_FALSE(Shown());
    Tell(Building::kUpgrading, Building::kWhole);
    EXPECT_TRUE(Shown());
    Tell(Building::kWhole, Building::kBuilding);
    EXPECT_FALSE(Shown());
    // Whole again from anything but construction: they stay hidden.
    Tell(Building::kBroken, Building::kWhole);
    // The effects were hidden by the step to kBuilding above, so this shows that arriving at
    // kWhole is not enough by itself.
    EXPECT_FALSE(Shown());
    Tell(Building::kBuilding, Building::kWhole);
    EXPECT_TRUE(Shown());
}

}  // namespace
