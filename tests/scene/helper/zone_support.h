#pragma once
// What the zone tests share: a scene, entities placed in it with a radius,
// and zones made by kind.
#include <gtest/gtest.h>

#include <memory>

#include "geometry/matrix34.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"
#include "scene/helper/helper_zone.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene.h"

namespace xTest {

class eZoneTest : public testing::Test {
protected:
    eZoneTest() : savedTime_(eQuantImpl::current)
    {
        scene.Create();
        eQuantImpl::current = 1000;
    }
    ~eZoneTest() override
    {
        scene.Destroy();
        eQuantImpl::current = savedTime_;
    }

    // A live entity of the scene at (x, y) with the radius (0.5 a unit of
    // scale).
    xEntity::eEntity* Place(float x, float y, float radius = 1)
    {
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(prototype, 0);
        scene.RegisterEntity(entity, true);
        entity->Scale(radius * 2);
        Move(entity, x, y);
        return entity;
    }
    static void Move(xEntity::eEntity* entity, float x, float y)
    {
        entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), Vec3(x, y, 0)), nullptr);
    }
    static std::unique_ptr<xHelper::eZoneCircle> Circle(float x, float y, float radius)
    {
        auto zone = std::make_unique<xHelper::eZoneCircle>();
        zone->Position(Vec3(x, y, 0));
        zone->Radius(radius);
        return zone;
    }
    static std::unique_ptr<xHelper::eZonePolygonal> Polygon(std::initializer_list<Vec2> points)
    {
        auto zone = std::make_unique<xHelper::eZonePolygonal>();
        zone->Points() = points;
        return zone;
    }
    xHelper::eMissionZones& Mission() { return *xHelper::eMissionZones::Get(); }
    // A mission zone of the kind and id.
    xHelper::eZone* AddMission(const char* kind, const char* id)
    {
        auto* zone = static_cast<xHelper::eZone*>(Mission().Item_Create(kind));
        zone->Id(xHelper::eRemapableId(id));
        return zone;
    }

    xScene::eScene scene;

private:
    uint32_t savedTime_;
};

}  // namespace xTest
