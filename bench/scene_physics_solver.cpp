// The contact solver alone on one island, a tower of boxes resting on the
// ground with four corner contacts a face, each box sinking into the one
// below: 4, 40 and 400 contacts. Each run starts from the same velocities
// and contacts; the growth with the count is reported.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "scene/entity/entity_physics.h"
#include "scene/entity/entity_physics_contact.h"

namespace {

using xEntity::xPhysics::eContact;
using xEntity::xPhysics::eRigidBody;

constexpr float kQuant = 0.033f;
constexpr float kTau = 0.06f;
const Vec3 kSinking(0, 0, -0.3f);

struct eIsland {
    explicit eIsland(int boxes)
    {
        for (int k = 0; k < boxes; ++k) {
            bodies.push_back(std::make_unique<eRigidBody>());
            eRigidBody& box = *bodies.back();
            box.Build(Vec3(20.0f / 6, 20.0f / 6, 20.0f / 6), 20);
            box.SetBodyPosition(Vec3(0, 0, 0.5f + float(k)));
            box.Update();
            eRigidBody* below = k > 0 ? bodies[size_t(k - 1)].get() : nullptr;
            for (int c = 0; c < 4; ++c) {
                const Vec3 corner(c & 1 ? 0.5f : -0.5f, c & 2 ? 0.5f : -0.5f, float(k));
                contacts.emplace_back(&box, below, corner, Vec3(0, 0, 1), 0.005f * float(c), 0.5f, 0.1f);
            }
        }
    }
    void Reset()
    {
        for (auto& body : bodies) {
            body->SetVelocity(kSinking);
            body->SetAngularVelocity(Vec3(0, 0, 0));
        }
        work = contacts;
    }

    std::vector<std::unique_ptr<eRigidBody>> bodies;
    std::vector<eContact> contacts, work;
};

void BM_SolverIsland(benchmark::State& state)
{
    const int count = int(state.range(0));
    eIsland island(count / 4);
    for (auto _ : state) {
        island.Reset();
        Physics::ResolveContacts(island.work.data(), count, 2, kTau, kQuant, 0.0025f, 0.5f);
        benchmark::DoNotOptimize(island.bodies.back()->Velocity());
    }
    state.SetItemsProcessed(state.iterations() * count);
    state.SetComplexityN(count);
}
BENCHMARK(BM_SolverIsland)->Arg(4)->Arg(40)->Arg(400)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
