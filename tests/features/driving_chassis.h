#pragma once
// A chassis kind for the tests that drives its controller: straight pieces
// through the planned path, a fixed speed, stopping where it is told to give
// way or wait, and a collision track of the way ahead.
//
//     auto* chassis = new xFeaturesTest::eDrivingChassis;   // attached by the test
#include <vector>

#include "features/chassis_kinds.h"
#include "features/collision_track.h"
#include "features/order_move.h"
#include "geometry/matrix34.h"
#include "loombase/quant.h"
#include "scene/entity/entity.h"

namespace xFeaturesTest {

class eDrivingChassis : public xEntity::eChassisKind<eDrivingChassis> {
public:
    static constexpr const char* kSubname = "driving";

    bool Working() const override { return Owner() != nullptr; }
    void SetMovementMode(xEntity::eMovementMode mode) override { modes.push_back(mode); }

    void CreateLocomotionPath(const xPather::ePath& path, xPather::xLocomotion::ePath& out, bool) override
    {
        // The planned path lists its destination first.
        const auto& points = path.Points();
        for (size_t i = points.size(); i-- > 1;)
            out.InsertLine(int32_t(points.size() - 1 - i), points[i].position, points[i - 1].position);
    }

    xEntity::eChassisCommand PerformMove(xEntity::eChassisMove& move, xEntity::eChassisCommand command) override
    {
        commands.push_back(command);
        if (command == xEntity::CC_Stop)
            return xEntity::CC_Stopped;
        if (command != xEntity::CC_Start && command != xEntity::CC_Continue)
            return xEntity::CC_Continue;
        move.controller.MoveToEnd(speed * eQuantImpl::delta);
        Vec2 at;
        move.controller.GetPosition(at);
        Matrix34 placement = Matrix34::ID;
        placement.Position() = Vec3(at.x, at.y, 0);
        Owner()->SetPlacementMatrix(placement, this);
        AddMotion(AS_Move);
        return move.controller.IsEnd() ? xEntity::CC_Reached : xEntity::CC_Continue;
    }

    bool UpdateCollisionTrack(const xPather::xLocomotion::eController& controller) override
    {
        xPather::xCollision::eTrack track(Owner(), kTrackStep, false);
        xPather::xLocomotion::eController ahead = controller;
        for (int i = 0; i < kTrackPoints; ++i) {
            Vec2 at;
            ahead.GetPosition(at);
            track.points.push_back(at);
            ahead.MoveToEnd(speed * kTrackStep);
        }
        InsertCollisionTrack(track);
        return true;
    }

    static constexpr float kTrackStep = 0.2f;
    static constexpr int kTrackPoints = 15;
    float speed = 10;
    std::vector<xEntity::eChassisCommand> commands;
    std::vector<xEntity::eMovementMode> modes;
};

}  // namespace xFeaturesTest
