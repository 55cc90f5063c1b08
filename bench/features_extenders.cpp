// One quant of 2,000 entities whose bone rotators turn four bones each,
// beside a floor: a plain array of the same bones and speeds, the same
// angle written straight into each. Counters: time per entity of each,
// their ratio and the heap allocations per quant.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "features/bone_rotator.h"
#include "loombase/quant.h"
#include "quant_beside_floor.h"
#include "rix/service.h"
#include "scene/bone/bone_revolute.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/entity/entity.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_raw_id.h"
#include "scene/scene/scene.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "tests/support/start_modules.h"

namespace {

constexpr int kEntities = 2000;
constexpr const char* kBones[] = {"a", "b", "c", "d"};
constexpr char kBlock[] = "{\"a\" {on} {speed 10}} {\"b\" {on} {speed 20}} {\"c\" {on} {speed 30}} {\"d\" {on} {speed 40}}";

// A skeleton of four revolute bones, each below the one before.
void Skeleton(xEntity::eEntity& entity, std::vector<xBone::eRevoluteBone*>* bones)
{
    auto* skeleton = new eSkeleton;
    xBone::eBone* parent = skeleton;
    for (const char* name : kBones) {
        auto* bone = new xBone::eRevoluteBone;
        bone->Name(eTag(name));
        bone->LinkTo(parent);
        parent = bone;
        if (bones)
            bones->push_back(bone);
    }
    entity.Skeleton(skeleton, xEntity::xRaw::eId());
}

class eRotatorWorld {
public:
    eRotatorWorld() : entities_(kEntities)
    {
        static const bool started = (xTest::CreateStartModules(), true);
        (void)started;
        scene_.Create();
        for (xEntity::eEntity& entity : entities_) {
            Skeleton(entity, nullptr);
            auto* rotator = entity.ExtenderCreate("bone_rotator");
            xIo::eBufferStream in(kBlock, sizeof(kBlock) - 1);
            xIo::xSdl::eReader reader(&in);
            xRix::xService::Load(rotator, reader);
            xEntity::NC_Spawn().Send(&entity);
        }
    }
    ~eRotatorWorld() { scene_.Destroy(); }
    // The first entity's first bone has turned.
    bool Turned() const
    {
        const auto* bone = static_cast<const xBone::eRevoluteBone*>(entities_[0].RootBone()->Find(eTag("a")));
        return bone && bone->Value() != 0.0f;
    }
    void Quant()
    {
        for (xEntity::eEntity& entity : entities_)
            xEntity::NC_Quant().Send(&entity);
    }

private:
    xScene::eScene scene_;
    std::vector<xEntity::eEntity> entities_;
};

// The same bones and speeds in an array.
class eFloor {
public:
    eFloor() : entities_(kEntities)
    {
        for (xEntity::eEntity& entity : entities_)
            Skeleton(entity, &bones_);
        for (size_t i = 0; i < bones_.size(); ++i)
            speeds_.push_back(float(i % 4 + 1) * 10 * 0.017453292f);
    }
    void Quant()
    {
        for (size_t i = 0; i < bones_.size(); ++i)
            bones_[i]->Value(bones_[i]->Value() + speeds_[i] * eQuantImpl::delta);
    }

private:
    std::vector<xEntity::eEntity> entities_;
    std::vector<xBone::eRevoluteBone*> bones_;
    std::vector<float> speeds_;
};

void BM_BoneRotator_Quant(benchmark::State& state)
{
    eQuantImpl::delta = 0.04f;
    eRotatorWorld world;
    eFloor floor;
    world.Quant();
    floor.Quant();
    if (!world.Turned()) {
        state.SkipWithError("the rotators turn nothing");
        return;
    }
    xBench::QuantBesideFloor(state, world, floor, kEntities, "entity");
}
BENCHMARK(BM_BoneRotator_Quant)->Unit(benchmark::kMicrosecond);

}  // namespace
