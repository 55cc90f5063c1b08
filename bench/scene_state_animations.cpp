// The state-animation quant: 1,000 skeletons of 40 animated bones each,
// every one playing a file whose two records lie far apart, so that each
// quant poses every bone between the same two records; beside a
// hand-written floor that does per bone what the pose must (the slerp, the
// lerp, the matrix and the bone's MatrixBase) on bones of the same trees.
// "ratio" is quant over floor (target: at most 1.5), "allocs" the heap
// allocations per quant of all skeletons (target: 0).
#include <benchmark/benchmark.h>

#include <time.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "base/global_module.h"
#include "geometry/matrix33.h"
#include "geometry/quaternion.h"
#include "io/folders.h"
#include "io/repository.h"
#include "loombase/quant.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_skeleton.h"
#include "scene/bone/internal/bone_pose.h"
#include "scene_animated_skeleton.h"
#include "tests/scene/bone/bone_anm_bytes.h"

// Counted by the program's allocation functions (scene_notify.cpp).
long CountedAllocations();

namespace {

constexpr int kBones = 40;
constexpr int kLastFrame = 100;

// Bone b's pose in the record of the frame: a turn about Z growing with
// the frame and a place.
Matrix34 Pose(int bone, int frame)
{
    Matrix34 m = Matrix34::ID;
    m.SetAxisAngle(Vec3(0, 0, 1), 0.01f * float(bone + 1) + 0.005f * float(frame));
    m.Position() = Vec3(float(bone), 0.01f * float(frame), 1);
    return m;
}

std::string File()
{
    xTest::eAnm anm;
    anm.Header().Id("BMAP").Int(kBones);
    for (int b = 0; b < kBones; ++b)
        anm.String("bone" + std::to_string(b));
    anm.Frames(kLastFrame + 1);
    for (const int frame : {0, kLastFrame}) {
        anm.Frame(frame);
        for (int b = 0; b < kBones; ++b)
            anm.Bone(b).Matrix(Pose(b, frame));
    }
    return anm.bytes;
}

// The file in a folder of its own, mounted at "/".
class eFolder {
public:
    eFolder()
    {
        char pattern[] = "/tmp/scene_state_animations_bench_XXXXXX";
        path_ = mkdtemp(pattern);
        std::filesystem::create_directories(path_ + "/anim");
        std::ofstream(path_ + "/anim/pose40.anm", std::ios::binary) << File();
        xIo::ResourcePath(xIo::eFileName(path_ + "/res/"));
        xIo::xRepository::Mount(xIo::eFileName(path_), "/", 0);
    }
    ~eFolder()
    {
        GlobalDestroy("mod");
        xIo::xRepository::Clear();
        std::filesystem::remove_all(path_);
    }
    eFolder(const eFolder&) = delete;
    eFolder& operator=(const eFolder&) = delete;

private:
    std::string path_;
};

// Skeletons of 40 bones under the root, each playing the file slowly (a
// quant moves it by a millionth of a second), so that every quant stays
// between its two records.
class ePlaying {
public:
    explicit ePlaying(int count)
    {
        eQuantImpl::delta = 1e-6f;
        for (int i = 0; i < count; ++i)
            skeletons.push_back(xBench::AnimatedSkeleton(kBones, kBlock, "pose", xBone::ANM_START, 1.0f));
    }
    ~ePlaying()
    {
        skeletons.clear();
        GlobalDestroy("mod");
    }
    ePlaying(const ePlaying&) = delete;
    ePlaying& operator=(const ePlaying&) = delete;

    void Quant()
    {
        for (auto& skeleton : skeletons)
            skeleton->Animations()->Quant();
    }

    std::vector<std::unique_ptr<eSkeleton>> skeletons;

private:
    static constexpr char kBlock[] = "{binary \"/anim/pose40\" {name \"pose\"}}";
};

// The floor of the same skeletons: the two records' transforms of each
// bone in flat arrays, and per bone the slerp, the lerp, the matrix and
// MatrixBase at the weight the frame gives.
class eFloor {
public:
    explicit eFloor(ePlaying& playing)
    {
        for (int b = 0; b < kBones; ++b)
            for (const int frame : {0, kLastFrame}) {
                const Matrix34 m = Pose(b, frame);
                Quaternion q;
                q.Set(Matrix33(m));
                (frame == 0 ? from_ : to_).push_back({q, m.Position()});
            }
        for (auto& skeleton : playing.skeletons)
            for (xBone::eBone* bone : skeleton->Childs())
                bones_.push_back(bone);
    }
    void Quant()
    {
        // The frame as the animator moves it: s * delta * speed.
        frame_ += 50.0f * eQuantImpl::delta;
        const float w = frame_ / float(kLastFrame);
        for (size_t i = 0; i < bones_.size(); ++i) {
            const eTransform& a = from_[i % kBones];
            const eTransform& b = to_[i % kBones];
            Quaternion q;
            q.Slerp(a.rotation, b.rotation, w);
            Vec3 p = a.position;
            p.DisplaceU(b.position - a.position, w);
            bones_[i]->MatrixBase(xBone::xInternal::PoseMatrix(q, p, false));
        }
    }

private:
    struct eTransform {
        Quaternion rotation;
        Vec3 position;
    };
    std::vector<eTransform> from_, to_;
    std::vector<xBone::eBone*> bones_;
    float frame_ = 0;
};

// The thread's processor time in seconds: a loaded machine's wall clock
// would count other programs' turns.
double ThreadSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + 1e-9 * double(t.tv_nsec);
}

// Quant and floor in one loop, each timed on its own, so that the ratio is
// of one run of the machine.
void BM_StateAnimationQuant(benchmark::State& state)
{
    static eFolder folder;
    ePlaying playing(int(state.range(0)));
    eFloor floor(playing);
    double quantTime = 0, floorTime = 0;
    long allocations = 0;
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        const long before = CountedAllocations();
        playing.Quant();
        allocations += CountedAllocations() - before;
        const double t1 = ThreadSeconds();
        floor.Quant();
        const double t2 = ThreadSeconds();
        quantTime += t1 - t0;
        floorTime += t2 - t1;
    }
    const double iterations = double(state.iterations());
    state.counters["quant_us"] = 1e6 * quantTime / iterations;
    state.counters["floor_us"] = 1e6 * floorTime / iterations;
    state.counters["ratio"] = floorTime > 0 ? quantTime / floorTime : 0;
    state.counters["allocs"] = double(allocations) / iterations;
    state.SetItemsProcessed(state.iterations() * state.range(0) * kBones);
}
BENCHMARK(BM_StateAnimationQuant)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
