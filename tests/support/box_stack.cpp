#include "box_stack.h"

#include <cmath>

#include "advanced/crc.h"
#include "geometry/matrix34.h"
#include "loombase/quant.h"
#include "scene/entity/entity_physics_contact.h"
#include "scene/entity/entity_physics_scene_contacts.h"

namespace xTest {
namespace {

using xEntity::xPhysics::eContact;
using xEntity::xPhysics::eContactBatch;
using xEntity::xPhysics::eRigidBody;

constexpr float kMass = 20;
constexpr float kFriction = 0.5f;
constexpr float kRestitution = 0;
// Corners this close to a surface report a contact already (the solver
// lets them close no faster than the gap allows in a time constant), and
// corners this far past the edge of a face still stand on it.
constexpr float kMargin = 0.02f;
constexpr int kPerPair = 4;

// The world corners of a box.
void Corners(const eRigidBody& box, const Vec3& half, Vec3 corners[8])
{
    for (int i = 0; i < 8; ++i) {
        const Vec3 local(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        corners[i] = box.Rotation() * local + box.ComPosition();
    }
}

}  // namespace

eBoxStack::eBoxStack(const Vec3& size) : half_(size.x / 2, size.y / 2, size.z / 2) {}

eRigidBody& eBoxStack::Add(const Vec3& centre, float angle)
{
    auto box = std::make_unique<eRigidBody>();
    const Vec3 s(half_.x * 2, half_.y * 2, half_.z * 2);
    box->Build(Vec3(kMass / 12 * (s.y * s.y + s.z * s.z), kMass / 12 * (s.z * s.z + s.x * s.x),
                    kMass / 12 * (s.x * s.x + s.y * s.y)),
               kMass);
    box->SetBoundApogees(Vec3(half_.Norm(), half_.Norm(), half_.Norm()));
    box->SetWorld(Matrix34(Matrix33().SetRotateZ(angle), centre));
    box->Update();
    boxes_.push_back(std::move(box));
    return *boxes_.back();
}

void eBoxStack::Tower(int count)
{
    for (int k = 0; k < count; ++k)
        Add(Vec3(0, 0, half_.z * (2 * k + 1)));
}

void eBoxStack::Pyramid(int count)
{
    const float step = half_.x * 2 + 0.05f;
    for (int row = 0; row < count; ++row)
        for (int i = 0; i < count - row; ++i)
            Add(Vec3((i - (count - row - 1) / 2.0f) * step, 0, half_.z * (2 * row + 1)));
}

void eBoxStack::MakeContacts() const
{
    corners_.resize(boxes_.size());
    for (size_t k = 0; k < boxes_.size(); ++k)
        Corners(*boxes_[k], half_, corners_[k].data());
    // A corner that stands on a face lies within the face's box grown by
    // the margin: centres farther apart than a half diagonal and a grown
    // half diagonal (and a little for rounding) make no contacts.
    const float reach = 1.01f * (half_.Norm() + (half_ + Vec3(kMargin, kMargin, kMargin)).Norm());
    for (size_t k = 0; k < boxes_.size(); ++k) {
        eRigidBody& box = *boxes_[k];
        const eContactBatch ground(kPerPair);
        for (const Vec3& c : corners_[k])
            if (c.z < kMargin)
                xEntity::xPhysics::ContactAdd(eContact(&box, nullptr, c, Vec3(0, 0, 1), -c.z, kFriction, kRestitution));
        ground.Reduce();
        for (size_t b = 0; b < boxes_.size(); ++b)
            if (b != k && (boxes_[b]->ComPosition() - box.ComPosition()).Norm2() < reach * reach)
                StandingOn(box, corners_[k].data(), *boxes_[b], corners_[b].data());
    }
}

void eBoxStack::StandingOn(eRigidBody& box, const Vec3 corners[8], eRigidBody& below, const Vec3 under[8]) const
{
    // The corners of the box over the top face of the one below, and the
    // top corners of the one below under the box's bottom face: where the
    // two faces overlap, the corners of either.
    const Vec3 up = below.Rotation() * Vec3(0, 0, 1);
    const eContactBatch batch(kPerPair);
    for (int i = 0; i < 4; ++i) {
        const Vec3 local = below.Rotation().Transposed(corners[i] - below.ComPosition());
        if (std::fabs(local.x) <= half_.x + kMargin && std::fabs(local.y) <= half_.y + kMargin && local.z > 0 &&
            local.z < half_.z + kMargin)
            xEntity::xPhysics::ContactAdd(
                eContact(&box, &below, corners[i], up, half_.z - local.z, kFriction, kRestitution));
    }
    for (int i = 4; i < 8; ++i) {
        const Vec3 local = box.Rotation().Transposed(under[i] - box.ComPosition());
        if (std::fabs(local.x) <= half_.x + kMargin && std::fabs(local.y) <= half_.y + kMargin && local.z < 0 &&
            local.z > -half_.z - kMargin)
            xEntity::xPhysics::ContactAdd(
                eContact(&box, &below, under[i], up, local.z + half_.z, kFriction, kRestitution));
    }
    batch.Reduce();
}

void eBoxStack::Quant(float dt)
{
    MakeContacts();
    const float delta = eQuantImpl::delta;
    eQuantImpl::delta = dt;
    xEntity::xPhysics::eSceneContacts::Get()->Quant();
    eQuantImpl::delta = delta;
    Integrate(dt);
}

void eBoxStack::Integrate(float dt)
{
    for (const auto& box : boxes_)
        box->Integrate(dt);
}

uint32_t eBoxStack::Checksum() const
{
    eCRC crc;
    for (const auto& box : boxes_) {
        float state[13];
        box->GetState(state);
        crc.Calculate(state, sizeof state);
    }
    return crc.Value();
}

}  // namespace xTest
