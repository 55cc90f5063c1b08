// Rigid bodies beside Bullet's (and, as a second anchor, Box2D's 2D stack):
// a tower of 10 boxes and a pyramid of 10 on the ground, per quant of 33 ms:
// ours the box stack's corner contacts, the scene's "contacts" solve and
// every body's Integrate (each part timed too); Bullet's one stepSimulation of the same boxes
// (mass 20, friction 0.5, no bounce, damped alike) with its default solver.
// Each stack starts anew every 100 quants, outside the times. "ratio" is
// our time over Bullet's, both timed in one run, quant by quant. Then 1,000
// free bodies, ours integrated by the fourth-order step, Bullet's by its
// per-body step (gravity, velocities, damping, transform).
#include <benchmark/benchmark.h>

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "scene_app_start.h"
#include "base/event.h"
#include "loombase/quant.h"
#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_physics_scene_contacts.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_extenders.h"
#include "tests/support/box_stack.h"

namespace {

constexpr float kQuant = 0.033f;
constexpr int kRestart = 100;
constexpr float kMass = 20;
// Bullet keeps (1 - d)^dt of the velocity a step: e^(-dt/2) as ours.
const float kBulletDamping = 1 - std::exp(-0.5f);

enum eShape { kTower, kPyramid };

// Ours: the box stack in a scene of its own.
struct eOurs {
    explicit eOurs(eShape shape) : stack(Vec3(1, 1, 1))
    {
        xSceneBench::AppStart();
        xScene::SetCurrent(&extenders, &router);
        extenders.Init();
        shape == kTower ? stack.Tower(10) : stack.Pyramid(4);
    }
    ~eOurs()
    {
        extenders.Delete();
        xScene::SetCurrent(nullptr, nullptr);
    }
    // The box stack's quant in its three parts, each timed.
    template <class eClock>
    void Quant(typename eClock::duration parts[3])
    {
        const auto start = eClock::now();
        stack.MakeContacts();
        const auto made = eClock::now();
        eQuantImpl::delta = kQuant;
        xEntity::xPhysics::eSceneContacts::Get()->Quant();
        const auto solved = eClock::now();
        stack.Integrate(kQuant);
        parts[0] += made - start;
        parts[1] += solved - made;
        parts[2] += eClock::now() - solved;
    }

    xScene::eExtenders extenders;
    eEventRouter router;
    xTest::eBoxStack stack;
};

// Bullet's world of the same boxes on a ground plane.
struct eBullet {
    explicit eBullet(const xTest::eBoxStack& same)
        : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration), box(btVector3(0.5f, 0.5f, 0.5f)),
          ground(btVector3(0, 0, 1), 0)
    {
        world.setGravity(btVector3(0, 0, -9.81f));
        Add(&ground, 0, btVector3(0, 0, 0));
        for (const auto& body : same.Boxes()) {
            const Vec3& at = body->ComPosition();
            Add(&box, kMass, btVector3(at.x, at.y, at.z));
        }
    }
    ~eBullet()
    {
        for (auto& body : bodies)
            world.removeRigidBody(body.get());
    }
    void Add(btCollisionShape* shape, float mass, const btVector3& at)
    {
        btVector3 inertia(0, 0, 0);
        if (mass > 0)
            shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
        info.m_startWorldTransform.setOrigin(at);
        info.m_friction = 0.5f;
        info.m_restitution = 0;
        info.m_linearDamping = kBulletDamping;
        info.m_angularDamping = kBulletDamping;
        bodies.push_back(std::make_unique<btRigidBody>(info));
        world.addRigidBody(bodies.back().get());
    }
    void Quant() { world.stepSimulation(kQuant, 1, kQuant); }

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    btBoxShape box;
    btStaticPlaneShape ground;
    std::vector<std::unique_ptr<btRigidBody>> bodies;
};

void Stack(benchmark::State& state, eShape shape)
{
    using eClock = std::chrono::steady_clock;
    eClock::duration oursTime{}, theirTime{}, parts[3] = {};
    std::unique_ptr<eOurs> ours;
    std::unique_ptr<eBullet> theirs;
    long quants = 0;
    for (auto _ : state) {
        if (quants++ % kRestart == 0) {
            theirs.reset();
            ours.reset();
            ours = std::make_unique<eOurs>(shape);
            theirs = std::make_unique<eBullet>(ours->stack);
        }
        const eClock::time_point start = eClock::now();
        ours->Quant<eClock>(parts);
        const eClock::time_point middle = eClock::now();
        theirs->Quant();
        oursTime += middle - start;
        theirTime += eClock::now() - middle;
    }
    const double n = double(std::max(quants, 1L));
    const auto us = [n](eClock::duration d) { return std::chrono::duration<double, std::micro>(d).count() / n; };
    state.counters["ours_us"] = us(oursTime);
    state.counters["bullet_us"] = us(theirTime);
    state.counters["contacts_us"] = us(parts[0]);
    state.counters["solve_us"] = us(parts[1]);
    state.counters["integrate_us"] = us(parts[2]);
    state.counters["ratio"] = double(oursTime.count()) / double(std::max<eClock::rep>(theirTime.count(), 1));
}

void BM_TowerOverBullet(benchmark::State& state) { Stack(state, kTower); }
BENCHMARK(BM_TowerOverBullet)->Unit(benchmark::kMicrosecond);
void BM_PyramidOverBullet(benchmark::State& state) { Stack(state, kPyramid); }
BENCHMARK(BM_PyramidOverBullet)->Unit(benchmark::kMicrosecond);

// 1,000 free bodies a quant, each spinning and flying its own way.
void BM_FreeBodiesOverBullet(benchmark::State& state)
{
    const int count = int(state.range(0));
    std::vector<xEntity::xPhysics::eRigidBody> ours(count);
    btBoxShape box(btVector3(0.35f, 0.2f, 0.225f));
    btVector3 inertia;
    box.calculateLocalInertia(kMass, inertia);
    std::vector<std::unique_ptr<btRigidBody>> theirs;
    for (int i = 0; i < count; ++i) {
        const Vec3 v(float(i % 7), float(i % 5) - 2, 10), w(0.3f * float(i % 3), 0.2f, float(i % 4) - 1.5f);
        ours[i].SetVelocity(v);
        ours[i].SetAngularVelocity(w);
        btRigidBody::btRigidBodyConstructionInfo info(kMass, nullptr, &box, inertia);
        info.m_linearDamping = kBulletDamping;
        info.m_angularDamping = kBulletDamping;
        theirs.push_back(std::make_unique<btRigidBody>(info));
        theirs.back()->setGravity(btVector3(0, 0, -9.81f));
        theirs.back()->setLinearVelocity(btVector3(v.x, v.y, v.z));
        theirs.back()->setAngularVelocity(btVector3(w.x, w.y, w.z));
    }
    using eClock = std::chrono::steady_clock;
    eClock::duration oursTime{}, theirTime{};
    for (auto _ : state) {
        const eClock::time_point start = eClock::now();
        for (auto& body : ours)
            body.Integrate(kQuant);
        const eClock::time_point middle = eClock::now();
        for (auto& body : theirs) {
            body->applyGravity();
            body->integrateVelocities(kQuant);
            body->applyDamping(kQuant);
            btTransform next;
            body->predictIntegratedTransform(kQuant, next);
            body->proceedToTransform(next);
            body->clearForces();
        }
        oursTime += middle - start;
        theirTime += eClock::now() - middle;
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ratio"] = double(oursTime.count()) / double(std::max<eClock::rep>(theirTime.count(), 1));
}
BENCHMARK(BM_FreeBodiesOverBullet)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

#ifdef VARN_HAVE_BOX2D
#include <box2d/box2d.h>

namespace {

// The second anchor: Box2D's stack of 10 boxes in the plane, one step of
// 33 ms with its default iterations (8 velocity, 3 position) a quant.
void BM_Box2DTower(benchmark::State& state)
{
    std::unique_ptr<b2World> world;
    long quants = 0;
    for (auto _ : state) {
        if (quants++ % kRestart == 0) {
            state.PauseTiming();
            world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
            b2BodyDef groundDef;
            b2EdgeShape edge;
            edge.SetTwoSided(b2Vec2(-20, 0), b2Vec2(20, 0));
            world->CreateBody(&groundDef)->CreateFixture(&edge, 0);
            b2PolygonShape square;
            square.SetAsBox(0.5f, 0.5f);
            for (int k = 0; k < 10; ++k) {
                b2BodyDef def;
                def.type = b2_dynamicBody;
                def.position.Set(0, 0.5f + float(k));
                def.linearDamping = 0.5f;
                def.angularDamping = 0.5f;
                b2FixtureDef fixture;
                fixture.shape = &square;
                fixture.density = kMass;
                fixture.friction = 0.5f;
                world->CreateBody(&def)->CreateFixture(&fixture);
            }
            state.ResumeTiming();
        }
        world->Step(kQuant, 8, 3);
    }
}
BENCHMARK(BM_Box2DTower)->Unit(benchmark::kMicrosecond);

}  // namespace
#endif
