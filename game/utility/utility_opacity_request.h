#pragma once
// One party's request on an entity's opacity: its own address is the key of
// the slot it holds among the entity's requests. It keeps the slot's
// address, which the entity's opacity keeps current, so that writing the
// value again looks nothing up.
//
//     Utility::OpacityRequest fade;          // value 1, no entity
//     fade.Attach(unit);                     // the slot holds 1
//     fade.value = 0.5f;
//     fade.Apply();                          // the slot holds 0.5
#include "game/game_api.h"
#include "scene/entity/entity_opacity.h"

namespace Utility {

class GAME_API OpacityRequest {
public:
    OpacityRequest() = default;
    OpacityRequest(const OpacityRequest&) = delete;
    OpacityRequest& operator=(const OpacityRequest&) = delete;
    // Gives the slot back.
    ~OpacityRequest() { Attach(nullptr); }

    // Another entity: the held one's slot is given back, and the new one's
    // slot takes the value.
    void Attach(xEntity::eEntity* entity);
    // The value into the held entity's slot.
    void Apply()
    {
        if (slot_.value)
            *slot_.value = value;
        else
            Request();
    }

    float value = 1.0f;
    xEntity::eEntity* entity = nullptr;

private:
    // The value into the slot looked up (made when missing), kept from now.
    void Request();

    xEntity::xOpacity::eKeptSlot slot_;
};

}  // namespace Utility
