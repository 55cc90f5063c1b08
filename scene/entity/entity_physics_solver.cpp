// The impulse solver of one island: the closing velocities set up, then
// the contact closing fastest resolved with one impulse at a time and the
// contacts that share its bodies told of the change.
#include <cmath>
#include <optional>

#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_physics_contact.h"
#include "scene/entity/internal/entity_physics_island.h"
#include "scene/entity/internal/entity_physics_lanes.h"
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

void Prepare(eContact& c)
{
    eContactWork& w = c.work;
    const Vec3& n = c.normal;
    w.knn = 0;
    w.k = Mat3{};
    const Vec3 q[3] = {n, w.t1, w.t2};
    for (int side = 0; side < 2; ++side) {
        const eRigidBody* body = Body(c, side);
        if (!body)
            continue;
        const Mat3& inv = w.inverseInertia[side];
        const float inverseMass = 1 / body->Mass();
        if (c.friction == 0) {
            w.armCrossNormal[side] = Cross(w.arm[side], n);
            w.knn += inverseMass + Dot(w.armCrossNormal[side], inv * w.armCrossNormal[side]);
            continue;
        }
        // Qᵀ·(E/m − [r]×·I⁻¹·[r]×)·Q, a column of Q at a time:
        // (E/m)·q − r × (I⁻¹·(r × q)).
        for (int j = 0; j < 3; ++j) {
            const Vec3 column = Mul(q[j], inverseMass) - Cross(w.arm[side], inv * Cross(w.arm[side], q[j]));
            for (int i = 0; i < 3; ++i)
                w.k.m[i][j] += Dot(q[i], column);
        }
    }
    w.prepared[0] = w.prepared[1] = 1;
}

// K·x = rhs by Cramer's rule; false for a matrix without an inverse.
bool Solve(const Mat3& k, const Vec3& rhs, Vec3& x)
{
    const float(&m)[3][3] = k.m;
    const float c0 = m[1][1] * m[2][2] - m[1][2] * m[2][1];
    const float c1 = m[1][2] * m[2][0] - m[1][0] * m[2][2];
    const float c2 = m[1][0] * m[2][1] - m[1][1] * m[2][0];
    const float det = m[0][0] * c0 + m[0][1] * c1 + m[0][2] * c2;
    if (!std::isnormal(det))
        return false;
    const Vec3 col0(m[0][0], m[1][0], m[2][0]), col1(m[0][1], m[1][1], m[2][1]), col2(m[0][2], m[1][2], m[2][2]);
    // Each unknown: the determinant with its column replaced, by the triple
    // product of the columns.
    x.x = Dot(rhs, Cross(col1, col2)) / det;
    x.y = Dot(col0, Cross(rhs, col2)) / det;
    x.z = Dot(col0, Cross(col1, rhs)) / det;
    return true;
}

void Resolve(eContact& c, float delta, eChange change[2])
{
    eContactWork& w = c.work;
    if (!w.prepared[0])
        Prepare(c);
    const Vec3& n = c.normal;
    // Without friction the normal impulse; with it the impulse in world.
    const float j = c.friction == 0 ? delta / w.knn : 0;
    Vec3 impulse(0, 0, 0);
    if (c.friction != 0) {
        const Vec3 jc = xInternal::FrictionImpulse(w.k, c.friction, c.restitution, c.closing, delta);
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

// Small islands go through every contact rather than build their lists.
constexpr int kListedFrom = 9;

xInternal::eLanes LanesOf(const eContact& c)
{
    const bool sliding = c.friction != 0;
    return xInternal::Lanes(c.normal, sliding ? &c.work.t1 : nullptr, sliding ? &c.work.t2 : nullptr,
                            c.a ? &c.work.arm[0] : nullptr, c.b ? &c.work.arm[1] : nullptr);
}

// The closing velocity kept in lanes l back to its contact: without
// friction v_n only (the sliding rows are zero, and what the lanes add up
// there is never read).
void FromLanes(eContact& c, const xInternal::eLanes& l)
{
    c.closing.x = l.closing[0];
    if (c.friction != 0) {
        c.closing.y = l.closing[1];
        c.closing.z = l.closing[2];
    }
}

// Adds to the closing velocity kept in lanes l what the change d of the
// body on that side does to it.
void Add(xInternal::eLanes& l, const xInternal::eLaneChange& d, int side)
{
    l.closing += xInternal::ClosingChange(l, d, side);
}

// The closing velocity of contact c (its lanes l) after the impulse on the
// resolved one.
void Propagate(const eContact& c, xInternal::eLanes& l, const eContact& resolved,
               const xInternal::eLaneChange change[2])
{
    for (int side = 0; side < 2; ++side) {
        const eRigidBody* body = Body(c, side);
        if (!body)
            continue;
        const xInternal::eLaneChange* d = body == resolved.a   ? &change[0]
                                          : body == resolved.b ? &change[1]
                                                               : nullptr;
        if (d)
            Add(l, *d, side);
    }
}

}  // namespace

namespace xInternal {

Vec3 FrictionImpulse(const Mat3& k, float mu, float restitution, const Vec3& closing, float delta)
{
    const Vec3 bounce(-(1 + restitution) * closing.x / k.m[0][0], 0, 0);
    Vec3 j;
    if (!Solve(k, Vec3(delta, -closing.y, -closing.z), j))
        return bounce;
    const float tangential = std::sqrt(j.y * j.y + j.z * j.z);
    if (!(tangential > mu * j.x))
        return j;
    // Outside the cone: sliding along its edge. A response along that edge
    // that is not positive (the plain division would give an infinite or a
    // reversed impulse) gets the bounce without friction.
    const float u1 = j.y / tangential, u2 = j.z / tangential;
    const float response = k.m[0][0] + mu * (k.m[0][1] * u1 + k.m[0][2] * u2);
    if (!(response > 0) || !std::isfinite(response))
        return bounce;
    const float jn = delta / response;
    if (!(jn >= 0) || !std::isfinite(jn))
        return bounce;
    return Vec3(jn, mu * jn * u1, mu * jn * u2);
}

}  // namespace xInternal

void ResolveContacts(eContact* contacts, int count, int mode, float tau, float dt, float epsilon, float)
{
    for (int i = 0; i < count; ++i)
        SetUp(contacts[i], mode, tau, dt);
    xInternal::eScores scores(contacts, count);
    // The closing velocities are kept in the lanes during the solve and go
    // back to a contact when it is resolved and at the end.
    xInternal::eLaneSet lanes(count);
    for (int i = 0; i < count; ++i) {
        lanes[i] = LanesOf(contacts[i]);
        const Vec3& v = contacts[i].closing;
        lanes[i].closing = xInternal::eV4{v.x, v.y, v.z, 0};
    }
    std::optional<xInternal::eNeighbours> neighbours;
    if (count >= kListedFrom)
        neighbours.emplace(contacts, count);
    const auto update = [&](int j, const eContact& resolved, const xInternal::eLaneChange change[2]) {
        Propagate(contacts[j], lanes[j], resolved, change);
        scores.Update(j, lanes[j].closing[0]);
    };
    for (int iteration = 0; iteration < 4 * count; ++iteration) {
        const int pick = scores.Pick(-epsilon);
        if (pick < 0)
            break;
        eContact& c = contacts[pick];
        FromLanes(c, lanes[pick]);
        eChange d[2];
        Resolve(c, epsilon - scores[pick], d);
        const xInternal::eLaneChange change[2] = {xInternal::LaneChange(d[0].dv, d[0].dw),
                                                  xInternal::LaneChange(d[1].dv, d[1].dw)};
        if (!neighbours) {
            for (int j = 0; j < count; ++j)
                update(j, c, change);
            continue;
        }
        // Only the contacts that share one of its bodies change: those of
        // its first body, then those of its second that do not touch the
        // first. A contact sharing both takes both changes, its side 0
        // first.
        const int a = neighbours->Body(pick, 0), b = neighbours->Body(pick, 1);
        if (a >= 0)
            for (const auto* group = neighbours->Begin(a); group != neighbours->End(a); ++group) {
                if (group->other == -2) {
                    for (int k = group->begin; k < group->end; ++k)
                        update(neighbours->Link(k).contact, c, change);
                } else if (b >= 0 && group->other == b) {
                    for (int k = group->begin; k < group->end; ++k) {
                        const auto& link = neighbours->Link(k);
                        xInternal::eLanes& l = lanes[link.contact];
                        Add(l, change[link.side], 0);
                        Add(l, change[1 - link.side], 1);
                        scores.Update(link.contact, l.closing[0]);
                    }
                } else {
                    for (int k = group->begin; k < group->end; ++k) {
                        const auto& link = neighbours->Link(k);
                        xInternal::eLanes& l = lanes[link.contact];
                        Add(l, change[0], link.side);
                        scores.Update(link.contact, l.closing[0]);
                    }
                }
            }
        if (b >= 0 && b != a)
            for (const auto* group = neighbours->Begin(b); group != neighbours->End(b); ++group) {
                if (a >= 0 && group->other == a)
                    continue;
                if (group->other == -2) {
                    for (int k = group->begin; k < group->end; ++k)
                        update(neighbours->Link(k).contact, c, change);
                    continue;
                }
                for (int k = group->begin; k < group->end; ++k) {
                    const auto& link = neighbours->Link(k);
                    xInternal::eLanes& l = lanes[link.contact];
                    Add(l, change[1], link.side);
                    scores.Update(link.contact, l.closing[0]);
                }
            }
    }
    for (int i = 0; i < count; ++i)
        FromLanes(contacts[i], lanes[i]);
}

}  // namespace Physics
