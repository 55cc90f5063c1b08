#pragma once
// What the camera is told to do: each 7000297 (look at: the entity, null to
// stop the move) and 7000295 (glide: the point), in order.
//
//     CameraEvents camera;
//     Game::ShowPoint(Vec3(5, 6, 0));
//     EXPECT_EQ(camera.seen[0].id, 7000297u);   // no entity
//     EXPECT_EQ(camera.seen[1].at.x, 5.0f);
#include <cstdint>
#include <vector>

#include "base/event_value.h"
#include "game/cameracontrol/cameracontrol_vh_camera_control.h"

class CameraEvents : public eEventable {
public:
    struct Seen {
        uint32_t id;
        // 7000297 only.
        const xEntity::eEntity* entity = nullptr;
        bool follow = false;
        // 7000295 only.
        Vec3 at{0.0f, 0.0f, 0.0f};
    };

    CameraEvents()
    {
        SetHandler(Game::VhCameraControl::EVENT_LOOK_AT);
        SetHandler(Game::VhCameraControl::EVENT_SHUFFLE_TO);
    }
    void HandleEvent(eEvent& event) override
    {
        if (const auto* look = dynamic_cast<const Game::LookAtData*>(event.Data()))
            seen.push_back({uint32_t(event), look->entity, look->follow});
        else if (const auto* value = dynamic_cast<const eEventValue<Vec3>*>(event.Data()))
            seen.push_back({uint32_t(event), nullptr, false, *value->value});
    }

    std::vector<Seen> seen;
};
