/*
 * Fills a scene with spawned entities, each holding an entity class, a loaded death state and the
 * squad tag.
 */
#include "bench/game_squad.h"

#include "game/extenders/extenders_extender.h"
#include "game/units/units_entity_classes.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_tags.h"
#include "scene/scene/scene.h"
#include "tests/support/sdl_text.h"

void Squad(xScene::eScene& scene, int units)
{
    // One blank prototype is made on the first call and shared by the instances of later calls
    // too; it is never deleted, so it outlives them.
    static const xEntity::eEntity* prototype = new xEntity::eEntity;
    for (int i = 0; i < units; ++i) {
        auto* entity = new xEntity::eEntity;
        entity->MakeInstance(prototype, 0);
        scene.RegisterEntity(entity, true);
        entity->ExtenderCreate("entityclasses");
        entity->ExtenderCreate("ideath");
        Game::Extender<Game::EntityClasses>(entity)->Add(eTag("unit"));
        xTest::eTextReader state(i % 3 == 2 ? "{is_alive 0}" : "{is_alive 1}");
        entity->ExtenderFind("ideath")->Load(state.reader);
        entity->Spawn();
        xEntity::Tagged(entity, eTag("squad"), true);
    }
}
