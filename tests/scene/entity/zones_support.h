#pragma once
// What the zone tests share: a ready scene with one path network, a known
// random generator and quant clock, entities with zones read from text,
// and counts of what the storages and the network hold.
#include <memory>

#include "base/global_module.h"
#include "linker_support.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "scene/entity/entity_zones.h"
#include "scene/pp/pp_networks.h"
#include "scene/pp/pp_obstacles.h"
#include "scene/pp/pp_profile.h"
#include "scene/scene_fixture.h"
#include "scene/spatial/spatial_extender.h"
#include "support/throwing_handler.h"
#include "tests/support/sdl_text.h"

namespace xTest {

class eZonesFixture : public ::testing::Test {
protected:
    eZonesFixture()
    {
        savedGenerator_ = xRnd::randomizer;
        xRnd::randomizer = &generator_;
        savedClock_ = eQuantImpl::current;
        savedDelta_ = eQuantImpl::delta;
        eQuantImpl::current = 1000;
        eQuantImpl::delta = 0.04f;
        // One network of one profile over 200 × 200 units, an id column.
        static xPather::eProfile profile("zones");
        auto network = std::make_unique<xPather::xNetwork::eNetwork>();
        network->bounds = {Vec2(-100, -100), Vec2(100, 100)};
        network->Assign(&profile);
        network->Build();
        networks()->Networks().push_back(std::move(network));
        networks()->Map().Init(1, 512);

    }
    ~eZonesFixture() override
    {
        xRnd::randomizer = savedGenerator_;
        eQuantImpl::current = savedClock_;
        eQuantImpl::delta = savedDelta_;
    }

    static xPather::xNetwork::eNetworksExtender* networks() { return xPather::xNetwork::eNetworksExtender::Get(); }
    // The obstacles of the network, with the disabled ones.
    static std::vector<xPather::xNetwork::eObstacle> Obstacles()
    {
        std::vector<xPather::xNetwork::eObstacle> held;
        for (const auto& slot : networks()->Networks().front()->obstacles)
            if (!slot.outline.empty())
                held.push_back(slot);
        return held;
    }
    // The entity's zones extender with the items of the text read.
    static xEntity::eZones* WithZones(xEntity::eEntity* entity, const string& text)
    {
        auto* zones = static_cast<xEntity::eZones*>(entity->ExtenderCreate("zones"));
        Load(zones, PostClass() + text);
        return zones;
    }
    // Obstacles without a class matter to no profile: the zones read here
    // take the class "post" (added last, when missing) unless they name one.
    static string PostClass()
    {
        if (!xPather::ObstacleId("post").IsValid())
            xPather::eObstacleDescriptors::Get().Descriptors().push_back({"post", {}});
        return "{obstacleid \"post\"} ";
    }
    static void Load(xEntity::eZones* zones, const string& text)
    {
        eTextReader r(text);
        for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
            zones->LoadLocal(it);
    }
    // One quant of quant control's length: the clock moves on, NC_Quant.
    static void Quant(xEntity::eEntity* entity)
    {
        eQuantImpl::current += 40;
        xEntity::NC_Quant().Send(entity);
    }

    // The obstacle class "post" goes after the scene; the classes' table
    // goes with its group when a test of these made it.
    struct eObstacleClasses {
        bool made = xPather::eObstacleDescriptors::GM_Find() == nullptr;
        ~eObstacleClasses()
        {
            if (made)
                GlobalDestroy("scene");
            else if (auto* classes = xPather::eObstacleDescriptors::GM_Find())
                std::erase_if(classes->Descriptors(), [](const auto& d) { return d.name == "post"; });
        }
    } obstacleClasses;
    eThrowingHandlerGuard errors;
    eSceneFixture scene;
    eStage ready{xScene::SS_READY};
    // Before the entities: their probes write here until they go.
    eLog log;
    eEntities world;

private:
    xRnd::eRandomizer generator_;
    xRnd::eRandomizer* savedGenerator_;
    uint32_t savedClock_;
    float savedDelta_;
};

}  // namespace xTest
