#pragma once
// A small city for the placing tests: a main spatial storage, patterns
// (build-area copies of a given size), listed buildings and sewers with
// build areas, and units of a kingdom standing in the main storage.
//
//     PlacingWorld world;
//     world.Listed(world.Placed(10, 0, 2));          // a building 4 x 4 at (10, 0)
//     xEntity::eEntity* pattern = world.Pattern(0, 0, 2);
#include <memory>
#include <string>
#include <vector>

#include "game/buildings/buildings_build_area_storage.h"
#include "game/buildings/buildings_observer.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "geometry/bounding_object.h"
#include "geometry/sphere.h"
#include "scene/entity/entity_raw.h"
#include "scene/entity/entity_zones.h"
#include "scene/spatial/spatial_area.h"
#include "scene/spatial/spatial_extender.h"
#include "scene/spatial/spatial_storage.h"
#include "support/sdl_text.h"
#include "tests/game/support/extender_scene.h"

struct PlacingWorld {
    PlacingWorld() { xSpatial::eSpatialExtender::Get()->Main().Create({Vec2(-500, -500), Vec2(500, 500)}, 2000); }
    ~PlacingWorld()
    {
        for (auto& presence : presences)
            presence->area.Remove();
    }

    // An entity at (x, y) with the extenders, not yet spawned.
    xEntity::eEntity* At(float x, float y, std::initializer_list<const char*> extenders = {})
    {
        xEntity::eEntity* entity = scene.Entity(extenders, false);
        entity->InitPlacement(Vec3(x, y, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        return entity;
    }
    // The text of a static build area, a square of half extent h about
    // (x, y).
    static std::string Area(float x, float y, float h)
    {
        return "{area \"build_area\" {static} {obb2 {center " + std::to_string(x) + " " + std::to_string(y) +
               "} {axis 1 0} {extent " + std::to_string(h) + " " + std::to_string(h) + "}}}";
    }
    // A pattern of the raw with a square build area of half extent h, at
    // (x, y).
    xEntity::eEntity* Pattern(float x, float y, float h, const char* raw = "house")
    {
        xEntity::eEntity* entity = At(x, y, {"buildareastorage"});
        entity->RawId(xEntity::xRaw::eId(raw));
        Game::Extender<Game::BuildAreaStorage>(entity)->SetBox({Vec2(0, 0), Vec2(1, 0), Vec2(h, h)});
        entity->Spawn();
        return entity;
    }
    // A spawned entity at (x, y) with a square build area of half extent h
    // about it.
    xEntity::eEntity* Placed(float x, float y, float h, std::initializer_list<const char*> extenders = {})
    {
        xEntity::eEntity* entity = At(x, y, extenders);
        Zones(entity, Area(x, y, h));
        entity->Spawn();
        return entity;
    }
    // A building prototype of the raw whose build area is a square of half
    // extent h about it; the scene's end takes the prototypes.
    static xEntity::eEntity* Prototype(const char* raw, float h)
    {
        auto* prototype = new xEntity::eEntity;
        prototype->RawId(xEntity::xRaw::eId(raw));
        prototype->ExtenderCreate("building");
        Zones(prototype, Area(0, 0, h));
        xEntity::xRaw::eDescriptors::Get()->Map()[xEntity::xRaw::eId(raw)].prototype = prototype;
        return prototype;
    }
    // The building observer lists it.
    static xEntity::eEntity* Listed(xEntity::eEntity* building)
    {
        Game::BuildingObserver::Get()->Add(building);
        return building;
    }
    // A unit of the kingdom at (x, y), standing in the main storage as a
    // circle of radius 0.5.
    xEntity::eEntity* Unit(float x, float y, const char* kingdom)
    {
        xEntity::eEntity* unit = At(x, y, {"test_entity_classes", "test_nationality"});
        Game::Extender<Game::EntityClasses>(unit)->Add(Game::EntityClasses::Tags().unit);
        auto* nationality = Game::Extender<Game::EntityNationality>(unit);
        nationality->SetKingdom(Game::KingdomDescriptor(eTag(kingdom)));
        nationality->SetFatherLand(nationality->FatherLand());
        unit->Spawn();
        return File(unit, 0.5f);
    }
    // The entity stands in the main storage as a body circle of the radius
    // about its position.
    xEntity::eEntity* File(xEntity::eEntity* entity, float radius)
    {
        auto presence = std::make_unique<Presence>();
        presence->shape.center = Vec2(entity->Position().x, entity->Position().y);
        presence->shape.radius = radius;
        presence->area.Construct(xSpatial::MainStorage(), &presence->shape, 1, 0x80);
        presence->area.Setup(entity, 0);
        presence->area.Insert(-1);
        presences.push_back(std::move(presence));
        return entity;
    }
    // Adds the zones of the text form to the entity's zones extender.
    static void Zones(xEntity::eEntity* entity, const std::string& text)
    {
        auto* zones = static_cast<xEntity::eZones*>(entity->ExtenderCreate("zones"));
        xTest::eTextReader r(text.c_str());
        for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
            zones->LoadLocal(it);
    }

    struct Presence {
        xGeometry::eBoundingTemplate<xGeometry::eCircle2> shape;
        xSpatial::eArea area;
    };
    ExtenderScene scene;
    std::vector<std::unique_ptr<Presence>> presences;
};
