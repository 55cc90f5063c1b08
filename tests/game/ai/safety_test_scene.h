#pragma once
// A scene for the safety tests: a 160 × 160 map (32 cells of 5 units a
// side), kingdoms made by name and emitters loaded from their block text.
#include <cstring>
#include <initializer_list>
#include <string>

#include "game/ai/ai_safety_emitter.h"
#include "game/ai/ai_safety_field.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "scene/scene/scene_clippers.h"
#include "tests/game/support/extender_scene.h"

class SafetyScene : public ExtenderScene {
public:
    explicit SafetyScene(float side = 160.0f)
    {
        xScene::eClipperManager* clippers = xScene::eClipperManager::Get();
        static_cast<xScene::eClipperItem*>(clippers->Items().front())->clipper.Init(Vec2(side, side));
        clippers->Update();
    }

    static Game::SafetyField& Field() { return *Game::SafetyField::Get(); }

    static Game::KingdomDescriptor Kingdom(const char* name)
    {
        const Game::KingdomDescriptor descriptor{eTag(name)};
        Game::Kingdoms::Get()->AddKingdom(descriptor);
        return descriptor;
    }

    static void Relation(const Game::KingdomDescriptor& a, const Game::KingdomDescriptor& b,
                         Game::Diplomacy::WarRelation relation)
    {
        Game::Diplomacy::Get()->SetRelation(a, b, relation);
    }

    // Reads the text as the contents of the extender's block.
    static void Load(eResource& extender, const char* text)
    {
        xIo::eBufferStream stream(reinterpret_cast<const uint8_t*>(text), std::strlen(text));
        xIo::xSdl::eReader reader(&stream);
        extender.Load(reader);
    }

    // A spawned entity of the kingdom at the ground point, with an emitter
    // read from the block text, and the extenders named.
    xEntity::eEntity* Emitter(const Game::KingdomDescriptor& kingdom, float x, float y, const char* block,
                              std::initializer_list<const char*> more = {})
    {
        xEntity::eEntity* entity = Entity({"test_nationality", "safety_emitter"}, false);
        for (const char* name : more)
            entity->ExtenderCreate(name);
        Game::Extender<Game::EntityNationality>(entity)->SetKingdom(kingdom);
        Load(*Game::Extender<Game::SafetyEmitter>(entity), block);
        entity->InitPlacement(Vec3(x, y, 0), Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        entity->Spawn();
        return entity;
    }

    // The cells of row y from x = 0 to last.
    static std::string Row(const Game::KingdomDescriptor& kingdom, int y, int last)
    {
        std::string row;
        for (int x = 0; x <= last; ++x)
            row += std::to_string(int(Field().GetCellValue(kingdom, x, y))) + " ";
        return row;
    }
};
