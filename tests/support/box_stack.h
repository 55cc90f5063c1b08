#pragma once
// Boxes standing on the ground (z = 0) and on each other, simulated as the
// scene simulates rigid bodies: each quant every box reports the contacts
// of the corners of resting faces (its bottom corners with the ground; with
// any box it stands on, the corners of either box where the two faces
// overlap; at most 4 a pair), the scene's "contacts" solves them and
// every box integrates. The contact maker stands in for the collision
// processor, which these tests do without.
//
//     xTest::eSceneFixture scene;            // for the scene's "contacts"
//     xTest::eBoxStack stack(Vec3(1, 1, 1));
//     stack.Tower(10);
//     for (int i = 0; i < 300; ++i) stack.Quant(0.033f);
//     uint32_t crc = stack.Checksum();
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "geometry/vec3.h"
#include "scene/entity/entity_physics.h"

namespace xTest {

class eBoxStack {
public:
    // Boxes of that size, mass 20, friction 0.5 and restitution 0.
    explicit eBoxStack(const Vec3& size);

    // A box whose centre is at the point, turned about z by the angle.
    xEntity::xPhysics::eRigidBody& Add(const Vec3& centre, float angle = 0);
    // count boxes on top of each other from the ground up.
    void Tower(int count);
    // A pyramid of rows: count boxes at the bottom, one fewer each row up.
    void Pyramid(int count);

    // The contacts of every box's corners into the current scene's list, in
    // box order: the ground first, then each box below in box order.
    void MakeContacts() const;
    // One quant of dt seconds: contacts, the scene's solve, every box's
    // Integrate.
    void Quant(float dt);
    // Every box integrated alone.
    void Integrate(float dt);
    // The CRC-32 of every box's 13 state floats, in box order.
    uint32_t Checksum() const;

    const std::vector<std::unique_ptr<xEntity::xPhysics::eRigidBody>>& Boxes() const { return boxes_; }

private:
    // The contacts of box with the box below it, if it stands on it, given
    // the world corners of each.
    void StandingOn(xEntity::xPhysics::eRigidBody& box, const Vec3 corners[8], xEntity::xPhysics::eRigidBody& below,
                    const Vec3 under[8]) const;

    Vec3 half_;
    std::vector<std::unique_ptr<xEntity::xPhysics::eRigidBody>> boxes_;
    // Every box's corners in the quant, taken once for all its pairs.
    mutable std::vector<std::array<Vec3, 8>> corners_;
};

}  // namespace xTest
