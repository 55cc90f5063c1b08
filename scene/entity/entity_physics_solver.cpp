// The impulse solver of one island: the closing velocities set up, then
// the contact closing fastest resolved with one impulse at a time and the
// contacts that share its bodies told of the change.
#include <cmath>

#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_physics_contact.h"
#include "scene/entity/internal/entity_physics_blocks.h"
#include "scene/entity/internal/entity_physics_solver.h"
#include "scene/entity/internal/entity_physics_vec.h"

namespace Physics {
namespace {

using xEntity::xPhysics::eContact;
using xEntity::xPhysics::eRigidBody;
using xInternal::Cross;
using xInternal::Div;
using xInternal::Dot;
using xInternal::Mul;

// What one impulse did to one body.
struct eChange {
    Vec3 dv{0, 0, 0};
    Vec3 dw{0, 0, 0};
};

eRigidBody* Body(const eContact& c, int side) { return side == 0 ? c.a : c.b; }

void SetUp(eContact& c, int mode, float tau, float dt)
{
    eContactWork& w = c.work;
    w.prepared[0] = w.prepared[1] = 0;
    Vec3 u[2] = {Vec3(0, 0, 0), Vec3(0, 0, 0)};
    for (int side = 0; side < 2; ++side)
        if (const eRigidBody* body = Body(c, side)) {
            w.inverseInertia[side] = body->InverseWorldInertia();
            Vec3 centre;
            body->GetPosition(centre);
            w.arm[side] = c.point - centre;
            u[side] = body->Velocity() + Cross(body->AngularVelocity(), w.arm[side]);
        }
    const Vec3& n = c.normal;
    if (c.friction == 0) {
        c.closing = Vec3((c.a ? Dot(n, u[0]) : 0) - (c.b ? Dot(n, u[1]) : 0), 0, 0);
    } else {
        if (std::fabs(n.y) >= std::fabs(n.x))
            w.t1 = Div(Vec3(0, -n.z, n.y), std::sqrt(n.y * n.y + n.z * n.z));
        else
            w.t1 = Div(Vec3(n.z, 0, -n.x), std::sqrt(n.x * n.x + n.z * n.z));
        w.t2 = Cross(n, w.t1);
        // Half a step of gravity in the sliding terms only.
        Vec3 slide = u[0];
        if (dt > 0 && c.a)
            slide += Mul(c.a->GravityVector(), dt / 2);
        slide -= u[1];
        if (dt > 0 && c.b)
            slide -= Mul(c.b->GravityVector(), dt / 2);
        c.closing = Vec3(Dot(n, u[0] - u[1]), Dot(w.t1, slide), Dot(w.t2, slide));
    }
    if (mode == 2)
        c.closing.x -= c.depth / tau;
}

// The response without friction, k_nn; K is made for a block of contacts
// at once (PrepareBlock) where there is friction.
void Prepare(eContact& c)
{
    eContactWork& w = c.work;
    const Vec3& n = c.normal;
    w.knn = 0;
    w.k = Mat3{};
    if (c.friction == 0)
        for (int side = 0; side < 2; ++side) {
            const eRigidBody* body = Body(c, side);
            if (!body)
                continue;
            const Mat3& inv = w.inverseInertia[side];
            const float inverseMass = 1 / body->Mass();
            w.armCrossNormal[side] = Cross(w.arm[side], n);
            w.knn += inverseMass + Dot(w.armCrossNormal[side], inv * w.armCrossNormal[side]);
        }
    w.prepared[0] = w.prepared[1] = 1;
}

// K of each contact with friction in a block, a contact a lane (they share
// their bodies, so their masses and inverse inertias):
// Qᵀ·(E/m − [r]×·I⁻¹·[r]×)·Q a column of Q = (n, t1, t2) at a time,
// (E/m)·q − r × (I⁻¹·(r × q)), each lane doing the operations of its
// contact in their order.
void PrepareBlock(const xInternal::eBlock& b, eContact* contacts)
{
    using xInternal::eV4;
    const auto splat = [](float f) { return eV4{f, f, f, f}; };
    const eContact& first = contacts[b.contact[0]];
    eV4 k[3][3];
    for (auto& row : k)
        for (eV4& e : row)
            e = splat(0);
    for (int side = 0; side < 2; ++side) {
        const eRigidBody* body = Body(first, side);
        if (!body)
            continue;
        const Mat3& inv = first.work.inverseInertia[side];
        const eV4 m = splat(1 / body->Mass());
        const eV4* r = b.arm[side];
        for (int j = 0; j < 3; ++j) {
            const eV4* q = b.axis[j];
            const eV4 ax = r[1] * q[2] - r[2] * q[1], ay = r[2] * q[0] - r[0] * q[2], az = r[0] * q[1] - r[1] * q[0];
            eV4 v[3];
            for (int i = 0; i < 3; ++i)
                v[i] = splat(inv.m[i][0]) * ax + splat(inv.m[i][1]) * ay + splat(inv.m[i][2]) * az;
            const eV4 cx = q[0] * m - (r[1] * v[2] - r[2] * v[1]), cy = q[1] * m - (r[2] * v[0] - r[0] * v[2]),
                      cz = q[2] * m - (r[0] * v[1] - r[1] * v[0]);
            for (int i = 0; i < 3; ++i)
                k[i][j] += b.axis[i][0] * cx + b.axis[i][1] * cy + b.axis[i][2] * cz;
        }
    }
    for (int lane = 0; lane < b.count; ++lane) {
        eContact& c = contacts[b.contact[lane]];
        if (c.friction != 0)
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j)
                    c.work.k.m[i][j] = k[i][j][lane];
    }
}

// What K·x = rhs by Cramer's rule takes of K alone: its determinant, and
// the cross product of its last two columns.
struct eCramer {
    Vec3 cross12;
    float det;
    // False for a matrix without an inverse.
    bool invertible;
};

eCramer CramerOf(const Mat3& k)
{
    const float(&m)[3][3] = k.m;
    const float c0 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const float c1 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const float c2 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    eCramer cramer;
    cramer.det = m[0][0] * c0 + m[0][1] * c1 + m[0][2] * c2;
    cramer.invertible = std::isnormal(cramer.det);
    cramer.cross12 = Cross(Vec3(m[0][1], m[1][1], m[2][1]), Vec3(m[0][2], m[1][2], m[2][2]));
    return cramer;
}

// K·x = rhs by Cramer's rule; false for a matrix without an inverse.
bool Solve(const Mat3& k, const eCramer& cramer, const Vec3& rhs, Vec3& x)
{
    if (!cramer.invertible)
        return false;
    const float(&m)[3][3] = k.m;
    const float det = cramer.det;
    const Vec3 col0(m[0][0], m[1][0], m[2][0]), col1(m[0][1], m[1][1], m[2][1]), col2(m[0][2], m[1][2], m[2][2]);
    // Each unknown: the determinant with its column replaced, by the triple
    // product of the columns.
    x.x = Dot(rhs, cramer.cross12) / det;
    x.y = Dot(col0, Cross(rhs, col2)) / det;
    x.z = Dot(col0, Cross(col1, rhs)) / det;
    return true;
}

// The impulse (j_n, j_t1, j_t2) of a contact with friction; FrictionImpulse
// with what Cramer's rule takes of K made once.
inline __attribute__((always_inline)) Vec3 ConeImpulse(const Mat3& k, const eCramer& cramer, float mu, float restitution, const Vec3& closing, float delta)
{
    const auto bounce = [&] { return Vec3(-(1 + restitution) * closing.x / k.m[0][0], 0, 0); };
    Vec3 j;
    if (!Solve(k, cramer, Vec3(delta, -closing.y, -closing.z), j))
        return bounce();
    const float tangential = std::sqrt(j.y * j.y + j.z * j.z);
    if (!(tangential > mu * j.x))
        return j;
    // Outside the cone: sliding along its edge. A response along that edge
    // that is not positive (the plain division would give an infinite or a
    // reversed impulse) gets the bounce without friction.
    const float u1 = j.y / tangential, u2 = j.z / tangential;
    const float response = k.m[0][0] + mu * (k.m[0][1] * u1 + k.m[0][2] * u2);
    if (!(response > 0) || !std::isfinite(response))
        return bounce();
    const float jn = delta / response;
    if (!(jn >= 0) || !std::isfinite(jn))
        return bounce();
    return Vec3(jn, mu * jn * u1, mu * jn * u2);
}

void Resolve(eContact& c, const eCramer& cramer, float delta, eChange change[2])
{
    eContactWork& w = c.work;
    const Vec3& n = c.normal;
    // Without friction the normal impulse; with it the impulse in world.
    const float j = c.friction == 0 ? delta / w.knn : 0;
    Vec3 impulse(0, 0, 0);
    if (c.friction != 0) {
        const Vec3 jc = ConeImpulse(w.k, cramer, c.friction, c.restitution, c.closing, delta);
        impulse = Mul(n, jc.x) + Mul(w.t1, jc.y) + Mul(w.t2, jc.z);
    }
    for (int side = 0; side < 2; ++side) {
        eRigidBody* body = Body(c, side);
        if (!body)
            continue;
        eChange& d = change[side];
        if (c.friction == 0) {
            d.dv = Div(Mul(n, j), body->Mass());
            d.dw = Mul(w.inverseInertia[side] * w.armCrossNormal[side], j);
        } else {
            d.dv = Div(impulse, body->Mass());
            d.dw = w.inverseInertia[side] * Cross(w.arm[side], impulse);
        }
        if (side == 1) {
            d.dv = -d.dv;
            d.dw = -d.dw;
        }
        body->SetVelocity(body->Velocity() + d.dv);
        body->SetAngularVelocity(body->AngularVelocity() + d.dw);
    }
}

// The closing velocity kept in lane k of a block back to its contact:
// without friction v_n only (the sliding axes are zero, and what the lanes
// add up there is never read).
void FromBlock(eContact& c, const xInternal::eBlock& b, int k)
{
    c.closing.x = b.closing[0][k];
    if (c.friction != 0) {
        c.closing.y = b.closing[1][k];
        c.closing.z = b.closing[2][k];
    }
}

}  // namespace

namespace xInternal {

Vec3 FrictionImpulse(const Mat3& k, float mu, float restitution, const Vec3& closing, float delta)
{
    return ConeImpulse(k, CramerOf(k), mu, restitution, closing, delta);
}

}  // namespace xInternal

void ResolveContacts(eContact* contacts, int count, int mode, float tau, float dt, float epsilon, float)
{
    for (int i = 0; i < count; ++i)
        SetUp(contacts[i], mode, tau, dt);
    // The closing velocities are kept in the blocks during the solve and go
    // back to a contact when it is resolved and at the end.
    xInternal::eBlocks blocks(contacts, count);
    // Every contact's responses made before the impulses, none of which
    // changes them.
    xInternal::eSmallList<eCramer, xInternal::eBlocks::kSmall> cramer;
    cramer.resize(std::size_t(count));
    for (int i = 0; i < count; ++i)
        Prepare(contacts[i]);
    for (int k = 0; k < blocks.Count(); ++k)
        PrepareBlock(blocks[k], contacts);
    for (int i = 0; i < count; ++i)
        if (contacts[i].friction != 0)
            cramer[std::size_t(i)] = CramerOf(contacts[i].work.k);
    for (int iteration = 0; iteration < 4 * count; ++iteration) {
        const int place = blocks.Pick(-epsilon);
        if (place < 0)
            break;
        xInternal::eBlock& picked = blocks[place >> 2];
        const int lane = place & 3, pick = picked.contact[lane];
        eContact& c = contacts[pick];
        FromBlock(c, picked, lane);
        eChange d[2];
        Resolve(c, cramer[std::size_t(pick)], epsilon - xInternal::Score(picked, lane), d);
        const xInternal::eSplatChange change[2] = {xInternal::SplatChange(d[0].dv, d[0].dw),
                                                   xInternal::SplatChange(d[1].dv, d[1].dw)};
        // Only the blocks that share one of its bodies change, each side
        // that has one of them taking that body's change, side 0 first.
        const int k = place >> 2;
        for (const auto *step = blocks.StepsBegin(k), *end = blocks.StepsEnd(k); step != end; ++step) {
            xInternal::AddChangeOn(blocks[step->block], change[step->change], step->side);
            blocks.Rescore(step->block);
        }
        for (const auto *both = blocks.BothBegin(k), *end = blocks.BothEnd(k); both != end; ++both) {
            xInternal::eBlock& block = blocks[both->block];
            xInternal::AddChange<0>(block, change[both->change0]);
            xInternal::AddChange<1>(block, change[both->change1]);
            blocks.Rescore(both->block);
        }
    }
    for (int i = 0; i < count; ++i)
        FromBlock(contacts[i], blocks[blocks.BlockOf(i)], blocks.LaneOf(i));
}

}  // namespace Physics
