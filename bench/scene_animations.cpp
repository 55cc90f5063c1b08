// Animations: a generated ".anm" of 60 bones over 20 and 200 frames loaded
// cold through the cache of binary animations, beside the same numbers read
// from a structured-text form with the SDL reader (target: the binary at
// most a quarter of the text); the most heap a load holds at once per byte
// of file, for the 200 frames and for a megabyte of records that change
// nothing in 255 bones, which is refused (target: below 64 MB); a cache hit
// beside a hash-map look-up; and
// the quant of 10 and 1,000 skeletons in a 30-bone blend beside a
// hand-written floor of the same slerp, lerp and matrix per bone (target:
// at most 1.5 times the floor).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/debug.h"
#include "base/global_module.h"
#include "io/buffer_stream.h"
#include "io/folders.h"
#include "io/repository.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "scene/bone/bone_animation.h"
#include "scene/bone/bone_binary_animations.h"
#include "scene/bone/bone_skeleton.h"
#include "heap_counting.h"
#include "scene_animated_skeleton.h"
#include "tests/scene/bone/bone_anm_bytes.h"

namespace {

constexpr int kAnmBones = 60;
constexpr int kBlendBones = 30;

void Put(std::string& out, const void* data, size_t n) { out.append(static_cast<const char*>(data), n); }
void Word(std::string& out, uint32_t v) { Put(out, &v, 4); }
void Id(std::string& out, const char* id) { Put(out, id, 4); }

// The 12 numbers of a bone's matrix in a frame: a turn about Z and a place.
void Numbers(int bone, int frame, float* m)
{
    const float a = 0.01f * float(bone + frame);
    const float c = std::cos(a), s = std::sin(a);
    const float rows[12] = {c, s, 0, -s, c, 0, 0, 0, 1, float(bone), float(frame) * 0.1f, 1};
    std::copy(rows, rows + 12, m);
}

std::string Anm(int bones, int frames)
{
    std::string out;
    Id(out, "EANM");
    Word(out, 0x60001);
    Id(out, "BMAP");
    Word(out, uint32_t(bones));
    for (int b = 0; b < bones; ++b) {
        const std::string name = "bone" + std::to_string(b);
        out += char(name.size());
        out += name;
    }
    Id(out, "FRMS");
    Word(out, uint32_t(frames));
    float m[12];
    for (int f = 0; f < frames; ++f) {
        Id(out, "FRMN");
        Word(out, uint32_t(f));
        for (int b = 0; b < bones; ++b) {
            Id(out, "BONE");
            Word(out, uint32_t(b));
            Id(out, "MATR");
            Numbers(b, f, m);
            Put(out, m, sizeof m);
        }
    }
    return out;
}

// The same numbers as text: {f <frame> {b <bone> <12 numbers>} ...}.
std::string Text(int bones, int frames)
{
    std::string out;
    float m[12];
    char number[32];
    for (int f = 0; f < frames; ++f) {
        out += "{f " + std::to_string(f);
        for (int b = 0; b < bones; ++b) {
            out += " {b " + std::to_string(b);
            Numbers(b, f, m);
            for (const float v : m) {
                std::snprintf(number, sizeof number, " %.9g", double(v));
                out += number;
            }
            out += "}";
        }
        out += "}\n";
    }
    return out;
}

// The files in a folder of their own, mounted at "/".
class eAnimFolder {
public:
    eAnimFolder()
    {
        char pattern[] = "/tmp/scene_animations_bench_XXXXXX";
        path_ = mkdtemp(pattern);
        std::filesystem::create_directories(path_ + "/anim");
        for (const int frames : {20, 200}) {
            std::ofstream(path_ + "/anim/walk" + std::to_string(frames) + ".anm", std::ios::binary)
                << Anm(kAnmBones, frames);
            std::ofstream(path_ + "/anim/walk" + std::to_string(frames) + ".txt") << Text(kAnmBones, frames);
        }
        std::ofstream(path_ + "/anim/pose.anm", std::ios::binary) << Anm(kBlendBones, 2);
        std::ofstream(path_ + "/anim/flood.anm", std::ios::binary) << xTest::HeldPose(255, 150000).bytes;
        xIo::ResourcePath(xIo::eFileName(path_ + "/res/"));
        xIo::xRepository::Mount(xIo::eFileName(path_), "/", 0);
    }
    ~eAnimFolder()
    {
        GlobalDestroy("mod");
        xIo::xRepository::Clear();
        std::filesystem::remove_all(path_);
    }
    // The size of a file of the folder, named from the mount point.
    double Bytes(const std::string& name) const { return double(std::filesystem::file_size(path_ + name)); }

private:
    std::string path_;
};

eAnimFolder& Folder()
{
    static eAnimFolder folder;
    return folder;
}

void BM_AnmColdLoad(benchmark::State& state)
{
    Folder();
    const xIo::eResourceName name("/anim/walk" + std::to_string(state.range(0)));
    for (auto _ : state) {
        xBone::eBinaryStateAnimation* animation = nullptr;
        xBone::eBinaryAnimations::Get(name, animation);
        benchmark::DoNotOptimize(animation->Transforms().data());
        ReleaseReference(animation);
        state.PauseTiming();
        GlobalDestroy("mod");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AnmColdLoad)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

// While it lives, a fatal error throws instead of ending the program.
class eRefusals : public xDebug::eErrorHandler {
public:
    eRefusals() : before_(xDebug::CurrentErrorHandler()) { xDebug::InitHandler(this); }
    ~eRefusals() override { xDebug::InitHandler(before_); }
    bool UnderDebugger() override { return false; }
    void Error(const string& text) override { throw std::runtime_error(text); }

private:
    xDebug::eErrorHandler* before_;
};

// The most heap a load of the file holds at once, over the file's size;
// a load that is refused, or not, against the expectation is an error.
void AnmLoadPeak(benchmark::State& state, const std::string& name, bool refuse)
{
    constexpr int64_t kMostHeld = int64_t(64) << 20;
    const double bytes = Folder().Bytes(name + ".anm");
    int64_t peak = 0;
    bool refused = false;
    for (auto _ : state) {
        xBench::ResetPeak();
        const int64_t before = xBench::BytesHeld();
        try {
            const eRefusals refusals;
            xBone::eBinaryStateAnimation* animation = nullptr;
            xBone::eBinaryAnimations::Get(xIo::eResourceName(name), animation);
            ReleaseReference(animation);
        } catch (const std::runtime_error&) {
            refused = true;
        }
        peak = std::max(peak, xBench::PeakHeld() - before);
        state.PauseTiming();
        GlobalDestroy("mod");
        state.ResumeTiming();
    }
    state.counters["peak_per_file_byte"] = double(peak) / bytes;
    state.counters["peak_MB"] = double(peak) / double(1 << 20);
    if (refused != refuse)
        state.SkipWithError(refuse ? "the load was not refused" : "the load was refused");
    else if (peak >= kMostHeld)
        state.SkipWithError("an .anm load held 64 MB or more at once");
}

void BM_AnmLoadPeak(benchmark::State& state) { AnmLoadPeak(state, "/anim/walk200", false); }
BENCHMARK(BM_AnmLoadPeak)->Unit(benchmark::kMillisecond);

void BM_AnmRefusedLoadPeak(benchmark::State& state) { AnmLoadPeak(state, "/anim/flood", true); }
BENCHMARK(BM_AnmRefusedLoadPeak)->Unit(benchmark::kMillisecond);

void BM_SdlTextRead(benchmark::State& state)
{
    Folder();
    const xIo::eResourceName name("/anim/walk" + std::to_string(state.range(0)) + ".txt");
    std::vector<float> numbers;
    for (auto _ : state) {
        numbers.clear();
        xIo::xSdl::eReader reader(name, 0);
        for (auto frame = reader.begin(); frame != reader.end(); ++frame) {
            frame.MarkHandled();
            reader.GetInt();
            for (auto bone = reader.begin(); bone != reader.end(); ++bone) {
                bone.MarkHandled();
                reader.GetInt();
                for (int i = 0; i < 12; ++i)
                    numbers.push_back(reader.GetFloat());
            }
        }
        benchmark::DoNotOptimize(numbers.data());
    }
}
BENCHMARK(BM_SdlTextRead)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

void BM_AnmCacheHit(benchmark::State& state)
{
    Folder();
    const xIo::eResourceName name("/anim/walk20");
    xBone::eBinaryStateAnimation* held = nullptr;
    xBone::eBinaryAnimations::Get(name, held);
    for (auto _ : state) {
        xBone::eBinaryAnimation* hit = xBone::eBinaryAnimations::Instance().Lookup(name);
        // Kept through a copy: the read-write form of DoNotOptimize on a
        // pointer that lives in a register is miscompiled by gcc 12 under
        // the sanitizers (its value is read from a slot never written).
        benchmark::DoNotOptimize(static_cast<const void*>(hit));
        ReleaseReference(hit);
    }
    ReleaseReference(held);
    GlobalDestroy("mod");
}
BENCHMARK(BM_AnmCacheHit);

void BM_HashMapLookup(benchmark::State& state)
{
    std::unordered_map<std::string, int*> map;
    int value = 0;
    for (int i = 0; i < 64; ++i)
        map["/anim/walk" + std::to_string(i)] = &value;
    const std::string name = "/anim/walk20";
    for (auto _ : state) {
        auto found = map.find(name);
        benchmark::DoNotOptimize(found->second);
    }
}
BENCHMARK(BM_HashMapLookup);

// Skeletons of 30 bones, each blending into the pose for a long time.
class eBlending {
public:
    explicit eBlending(int count)
    {
        Folder();
        eQuantImpl::delta = 1e-6f;
        for (int i = 0; i < count; ++i)
            skeletons_.push_back(
                xBench::AnimatedSkeleton(kBlendBones, kBlock, "rest", xBone::ANM_START | xBone::ANM_TIME, 1e9f));
    }
    ~eBlending()
    {
        skeletons_.clear();
        GlobalDestroy("mod");
    }
    void Quant()
    {
        for (auto& skeleton : skeletons_)
            skeleton->Animations()->Quant();
    }

private:
    static constexpr char kBlock[] = "{blend \"rest\" {pose \"/anim/pose\" end}}";
    std::vector<std::unique_ptr<eSkeleton>> skeletons_;
};

void BM_BlendQuant(benchmark::State& state)
{
    eBlending blending(int(state.range(0)));
    for (auto _ : state)
        blending.Quant();
    state.SetItemsProcessed(state.iterations() * state.range(0) * kBlendBones);
}
BENCHMARK(BM_BlendQuant)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The floor: per bone one slerp, one lerp and the matrix, written to an
// array, nothing else.
void BM_BlendFloor(benchmark::State& state)
{
    const size_t n = size_t(state.range(0)) * kBlendBones;
    // The blend's own turns: small ones about Z, from the identity.
    std::vector<Quaternion> from(n, Quaternion::ID), to(n);
    for (size_t i = 0; i < n; ++i)
        to[i] = Quaternion(0.01f * float(i % kBlendBones + 1), Vec3(0, 0, 1), 1);
    std::vector<Vec3> start(n, Vec3(0, 0, 0)), end(n, Vec3(1, 2, 3));
    std::vector<Matrix34> out(n);
    float w = 0;
    for (auto _ : state) {
        w += 1e-6f;
        for (size_t i = 0; i < n; ++i) {
            Quaternion q;
            q.Slerp(from[i], to[i], w);
            Vec3 p = start[i];
            p.DisplaceU(end[i] - start[i], w);
            Matrix34& m = out[i];
            m.AxisX() = Vec3(2 * (q.w * q.w + q.x * q.x) - 1, 2 * (q.w * q.z + q.x * q.y), 2 * (q.x * q.z - q.w * q.y));
            m.AxisY() = Vec3(2 * (q.x * q.y - q.w * q.z), 2 * (q.w * q.w + q.y * q.y) - 1, 2 * (q.w * q.x + q.y * q.z));
            m.AxisZ() = Vec3(2 * (q.w * q.y + q.x * q.z), 2 * (q.y * q.z - q.w * q.x), 2 * (q.w * q.w + q.z * q.z) - 1);
            m.Position() = p;
        }
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(n));
}
BENCHMARK(BM_BlendFloor)->Arg(10)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
