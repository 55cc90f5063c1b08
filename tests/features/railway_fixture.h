#pragma once
// Track segments in a scene: each an entity with a segment read from its
// text, placed at (x, y) facing +X (or turned by a heading) and spawned.
//
//     RailwayFixture f;                                     // (a test fixture)
//     eRailway* s = Segment("{linkpoint 0 0} {linkpoint 10 0} {path 0 1}", 5, 0);
#include <cmath>
#include <deque>

#include "chassis_fixture.h"
#include "features/railway.h"
#include "geometry/matrix34.h"

namespace xFeaturesTest {

class RailwayFixture : public ::testing::Test {
protected:
    RailwayFixture()
    {
        StartModulesOnce();
        scene.Create();
    }

    xEntity::eRailway* Segment(const char* text, float x, float y, float heading = 0, bool spawn = true)
    {
        eOpenEntity& entity = segments.emplace_back();
        auto* segment = new xEntity::eRailway;
        entity.ExtenderAdd(segment);
        xTest::eTextReader in(text);
        segment->Load(in.reader);
        Matrix34 m = Matrix34::ID;
        m.Rotation().AxisX() = Vec3(std::cos(heading), std::sin(heading), 0);
        m.Rotation().AxisY() = Vec3(-std::sin(heading), std::cos(heading), 0);
        m.Position() = Vec3(x, y, 0);
        entity.SetPlacementMatrix(m, nullptr);
        if (spawn)
            xEntity::NC_Spawn().Send(&entity);
        return segment;
    }

    // A straight segment of the length from (x, y) along +X.
    xEntity::eRailway* Straight(float x, float y, float length)
    {
        char text[96];
        std::snprintf(text, sizeof text, "{linkpoint 0 0} {linkpoint %g 0} {path 0 1}", double(length));
        return Segment(text, x, y);
    }

    xTest::eThrowingHandlerGuard errors;
    xScene::eScene scene;
    std::deque<eOpenEntity> segments;
};

}  // namespace xFeaturesTest
