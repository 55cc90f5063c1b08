// The balls of the scene's entities: following the entity list, taking a
// ball from the volumes' kept points and the position.
#include "scene/scene/scene_entity_balls.h"

#include <cmath>

#include "scene/entity/entity.h"
#include "scene/entity/entity_linker.h"
#include "scene/entity/entity_volumes.h"

namespace xScene {

void eEntityBalls::Follow(const std::vector<xEntity::eEntity*>& entities)
{
    if (balls_.size() > entities.size())
        balls_.resize(entities.size());
    for (size_t i = 0; i < balls_.size(); ++i)
        if (balls_[i].entity != entities[i])
            balls_[i] = {{Vec3(0, 0, 0), -1}, entities[i], false};
    for (size_t i = balls_.size(); i < entities.size(); ++i)
        balls_.push_back({{Vec3(0, 0, 0), -1}, entities[i], false});
}

void eEntityBalls::Refresh(size_t index)
{
    eEntityBall& place = balls_[index];
    const xEntity::eEntity* entity = place.entity;
    const xEntity::eVolumes* volumes = xEntity::Volumes(entity);
    if (place.fresh || !volumes || volumes->Dummy() || xEntity::Linked(entity))
        return;
    // The points' ball, widened to the position as the points' ball is
    // grown: every point inside however the distances round.
    xGeometry::eSphere3 ball = volumes->BoundaryBall();
    const Vec3& position = entity->Position();
    if (ball.radius < 0) {
        ball = {position, 1e-6f};
    } else {
        const float away = xEntity::eVolumes::HoldingRadius((position - ball.center).Norm2());
        ball.radius = std::fmax(ball.radius, away);
    }
    // Only a ball that holds: one of no number is never fresh.
    if (!(ball.radius >= 0) || !std::isfinite(ball.radius))
        return;
    place.ball = ball;
    place.fresh = true;
    volumes->TellStaleAt(uint32_t(index));
}

}  // namespace xScene
