#pragma once
// What the sensing benchmarks share: kingdoms made in the current scene,
// units of a kingdom spawned at a place with their nationality and unit
// extenders, blocks read from text, and the seeded spread of positions
// over the map (the same every run).
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_extender_registry.h"
#include "scene/scene/scene.h"

inline void LoadText(eResource& resource, const std::string& text)
{
    xIo::eBufferStream stream(text.data(), text.size());
    xIo::xSdl::eReader reader(&stream);
    resource.Load(reader);
}

inline std::vector<Game::KingdomDescriptor> CreateKingdoms(int count)
{
    std::vector<Game::KingdomDescriptor> kingdoms;
    for (int k = 0; k < count; ++k) {
        kingdoms.emplace_back(eTag("kingdom" + std::to_string(k)));
        Game::Kingdoms::Get()->AddKingdom(kingdoms.back());
    }
    return kingdoms;
}

// Four kingdoms: 0 allied with 1, at war with 2, neutral to 3.
inline std::vector<Game::KingdomDescriptor> CreateSidedKingdoms()
{
    std::vector<Game::KingdomDescriptor> kingdoms = CreateKingdoms(4);
    Game::Diplomacy::Get()->SetRelation(kingdoms[0], kingdoms[1], Game::Diplomacy::ally);
    Game::Diplomacy::Get()->SetRelation(kingdoms[0], kingdoms[2], Game::Diplomacy::enemy);
    return kingdoms;
}

// With the extenders given besides, made before the spawn.
inline xEntity::eEntity* SpawnKingdomUnit(xScene::eScene& scene, const Game::KingdomDescriptor& kingdom, const Vec3& at,
                                          std::initializer_list<const char*> extra = {})
{
    static const xEntity::eFactoryEntry nationalityEntry(
        "bench_nationality", []() -> xEntity::eExtender* { return new Game::EntityNationality; });
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    auto* entity = new xEntity::eEntity;
    entity->MakeInstance(prototype, 0);
    scene.RegisterEntity(entity, true);
    auto* nation = static_cast<Game::EntityNationality*>(entity->ExtenderCreate("bench_nationality"));
    nation->SetKingdom(kingdom);
    nation->SetFatherLand(kingdom);
    entity->ExtenderCreate("unit");
    for (const char* name : extra)
        entity->ExtenderCreate(name);
    entity->InitPlacement(at, Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
    entity->Spawn();
    entity->SetPlacementMatrix(Matrix34(Matrix34::ID.Rotation(), at), nullptr);
    return entity;
}

// Positions drawn in [-side / 2, side / 2) on both axes, on the ground.
class eSeededSpread {
public:
    explicit eSeededSpread(float side) : side_(side) {}
    Vec3 Next() { return Vec3((Unit() - 0.5f) * side_, (Unit() - 0.5f) * side_, 0.0f); }

private:
    float Unit()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return float(state_ >> 8) / 16777216.0f;
    }
    float side_;
    uint32_t state_ = 12345;
};
