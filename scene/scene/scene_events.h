#pragma once
// The scene-event family: the ids of the events of the scene's life, its
// loading and its quants, all sent through the global router. Events of one
// subsystem (an entity's, a trigger's) are named where they are sent.
//
//     eEvent(xScene::EVENT_QUANT).Send();       // the quant control, each quant
#include <cstdint>

#include "base/event.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}

namespace xScene {

enum eSceneEvent : uint32_t {
    EVENT_PROGRESS_STEP = 13040,      // data: a pointer to the step's text pointer
    EVENT_PROGRESS_START = 13041,     // data: a pointer to the progress type
    EVENT_PROGRESS_COMPLETE = 13042,
    EVENT_SPEED_REACHED = 13044,      // a speed request was made or its target reached
    EVENT_SPEED_MOVED = 13045,        // the speed moved one step
    EVENT_USER_CHANGED = 13054,       // data: a pointer to the new user's player id
    EVENT_CREATED = 13056,
    EVENT_DESTROYING = 13058,
    EVENT_DESTROYED = 13059,
    EVENT_INIT_BEGIN = 13060,
    EVENT_INIT_PREPARED = 13061,
    EVENT_READY = 13062,
    EVENT_QUANT = 13064,
    EVENT_BEFORE_QUANT = 13065,       // data: a pointer to the frame's milliseconds
    EVENT_LOAD_PLACES = 13077,        // data: a pointer to an int, 0 begins, 1 ends
    EVENT_PAUSE = 13083,              // data: a pointer to a bool, paused or not
    EVENT_GAME_MODE = 13085,
    EVENT_GAME_MODE_AFTER = 13086,
    EVENT_ENVIRONMENT = 13090,
    EVENT_ENVIRONMENT_EDITED = 13091,  // the editor changed the environment
};

// The events through which the entities reach the scene; the data points
// at a record that starts with the entity.
enum eEntityToScene : uint32_t {
    EVENT_REGISTER_ENTITY = 13028,    // data: {entity, bool add}
    EVENT_REGISTER_ACTOR = 13029,     // data: {entity, bool add}
};

// A signal was delivered; data: its xSignal::eReport.
constexpr uint32_t EVENT_SIGNAL = 13024;

// The data of 13028 and 13029.
struct SCENE_API eRegistration : eEventData {
    eRegistration(xEntity::eEntity* entity, bool add) : entity(entity), add(add) {}
    ~eRegistration() override;
    xEntity::eEntity* entity;
    bool add;
};

}  // namespace xScene
