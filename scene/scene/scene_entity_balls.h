#pragma once
// The balls of the scene's entities, one a place in the order of the
// scene's entities: each holds the entity's position and every boundary
// point its volumes keep, and stays fresh until one of those changes, the
// volumes go, or the entity is linked or unlinked. A walk over many
// entities reads the balls in one block and reaches an entity only where
// its ball matters or is not fresh.
//
//     xScene::eEntityBalls& balls = scene.EntityBalls();
//     balls.Follow(scene.Entities());
//     for (size_t i = 0; i < balls.size(); ++i)
//         if (!balls[i].fresh || Reaches(balls[i].ball)) {
//             ...                         // the entity itself
//             balls.Refresh(i);
//         }
#include <cstddef>
#include <cstdint>
#include <vector>

#include "geometry/sphere.h"
#include "scene/scene_api.h"

namespace xEntity {
class eEntity;
}

namespace xScene {

struct eEntityBall {
    // Holds the position and the kept boundary points while fresh.
    xGeometry::eSphere3 ball;
    xEntity::eEntity* entity;
    bool fresh;
};

class SCENE_API eEntityBalls {
public:
    size_t size() const { return balls_.size(); }
    const eEntityBall& operator[](size_t index) const { return balls_[index]; }

    // Lines the places up with the entities: a place that held another
    // entity, or none, starts again, not fresh.
    void Follow(const std::vector<xEntity::eEntity*>& entities);
    // Takes the ball of the place's entity again. Fresh only for an entity
    // with volumes that hangs on nothing: where a linked one stands follows
    // what it hangs on.
    void Refresh(size_t index);
    // The entity's ball no longer holds; nothing when the place is another
    // entity's (it moved, or went).
    void Stale(uint32_t index, const xEntity::eEntity* entity)
    {
        if (index < balls_.size() && balls_[index].entity == entity)
            balls_[index].fresh = false;
    }

private:
    std::vector<eEntityBall> balls_;
};

}  // namespace xScene
