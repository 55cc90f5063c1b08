// The entities' sounds. "NotifyEntitySound": 1,000 buildings, each with a
// sound extender whose destroyable-building group holds a one-shot sound
// for the occupants' event, told the event once each; beside it the floor
// finds each entity's descriptor in a std::unordered_map and starts it
// through the same front. "ratio" (ours / floor) at most 2.
// "SoundQuant": one scene quant of 1,000 entities whose generic groups wait
// on a timer, beside the same scene without sound extenders: "extra_ms"
// (ours - the plain scene, per quant) at most 0.2, "allocs" (heap
// allocations per quant of ours) 0.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <unordered_map>

#include "bench/game_start.h"
#include "game/extenders/extenders_extender.h"
#include "game/sound/internal/sound_front.h"
#include "game/sound/sound_desc.h"
#include "game/sound/sound_entity_sound.h"
#include "game/sound/sound_extender.h"
#include "game/sound/sound_kinds.h"
#include "heap_counting.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "quant_beside_floor.h"
#include "scene/entity/entity.h"
#include "scene/scene/scene.h"

namespace {

constexpr int kEntities = 1000;
constexpr uint32_t kStepMs = 40;

// A front that starts every sound at once and keeps nothing.
class CountingFront : public Game::Sound::SoundFront {
public:
    CountingFront() { previous_ = Game::Sound::SetFront(this); }
    ~CountingFront() override { Game::Sound::SetFront(previous_); }
    CountingFront(const CountingFront&) = delete;
    CountingFront& operator=(const CountingFront&) = delete;

    bool Ready() override { return true; }
    xAudio::xSound::eHandle Start(const string&, bool) override { return xAudio::xSound::eHandle(++started); }
    xAudio::xSound::eHandle Start(const string&, const Vec3&, bool) override
    {
        return xAudio::xSound::eHandle(++started);
    }
    void Stop(xAudio::xSound::eHandle, bool) override {}
    bool IsPlaying(xAudio::xSound::eHandle) override { return false; }
    void UpdatePosition(xAudio::xSound::eHandle, const Vec3&) override {}
    bool CanPlay2D() override { return true; }
    bool HasSoundExtender() override { return false; }
    void SetVolume(const eTag&, float) override {}
    Game::Sound::InstantSoundList* Instant() override { return nullptr; }

    uint32_t started = 0;

private:
    Game::Sound::SoundFront* previous_ = nullptr;
};

// A scene of entities, each with a sound extender of the group's text
// (none for an empty text).
struct SoundWorld {
    explicit SoundWorld(const char* group)
    {
        StartGameWithGlobalsOnce();
        scene.Create();
        scene.GameMode(true);
        static const xEntity::eEntity* prototype = new xEntity::eEntity;
        const std::string text = group;
        for (int i = 0; i < kEntities; ++i) {
            auto* entity = new xEntity::eEntity;
            entity->MakeInstance(prototype, 0);
            scene.RegisterEntity(entity, true);
            if (!text.empty()) {
                entity->ExtenderCreate("sound");
                xIo::eBufferStream stream(text.data(), text.size());
                xIo::xSdl::eReader reader(&stream);
                Game::Extender<Game::Sound::eSound>(entity)->Load(reader);
            }
            entity->Spawn();
            entities.push_back(entity);
        }
        eQuantImpl::delta = kStepMs * 0.001f;
    }
    ~SoundWorld() { scene.Destroy(); }

    void Quant()
    {
        eQuantImpl::current += kStepMs;
        scene.Quant();
    }

    xScene::eScene scene;
    std::vector<xEntity::eEntity*> entities;
};

struct NotifyWorld {
    void Quant()
    {
        for (const xEntity::eEntity* entity : world.entities)
            Game::Sound::NotifyEntitySound(entity, Game::Sound::kBuildingPeopleAmbient, true);
    }
    SoundWorld world{"{\"destroyable_building\" {building_people_ambient {desc {param {name \"hum\"} {posi}}}}}"};
};

struct NotifyFloor {
    explicit NotifyFloor(const SoundWorld& world)
    {
        for (const xEntity::eEntity* entity : world.entities) {
            Game::Sound::SoundDesc& desc = descs.emplace(entity, Game::Sound::SoundDesc(nullptr)).first->second;
            desc.param.name = "hum";
            desc.param.posi = true;
        }
        order = world.entities;
    }
    void Quant()
    {
        for (const xEntity::eEntity* entity : order)
            descs.find(entity)->second.Play(true, entity->Position());
    }
    std::unordered_map<const xEntity::eEntity*, Game::Sound::SoundDesc> descs;
    std::vector<xEntity::eEntity*> order;
};

void BM_GameSound_NotifyEntitySound(benchmark::State& state)
{
    CountingFront front;
    NotifyWorld world;
    NotifyFloor floor(world.world);
    xBench::QuantBesideFloor(state, world, floor, kEntities, "entity");
}
BENCHMARK(BM_GameSound_NotifyEntitySound)->Unit(benchmark::kMicrosecond);

void BM_GameSound_SoundQuant(benchmark::State& state)
{
    CountingFront front;
    SoundWorld ours("{\"generic\" {desc {param {name \"mill\"} {posi}}} {timer {range 3600} {rand 0}}}");
    SoundWorld plain("");
    using clock = std::chrono::steady_clock;
    clock::duration oursTime{}, plainTime{};
    ours.Quant();
    plain.Quant();
    uint64_t allocations = 0;
    for (auto _ : state) {
        const uint64_t before = xBench::Allocations();
        const auto t0 = clock::now();
        ours.Quant();
        const auto t1 = clock::now();
        allocations += xBench::Allocations() - before;
        plain.Quant();
        plainTime += clock::now() - t1;
        oursTime += t1 - t0;
    }
    const double quants = double(state.iterations());
    state.counters["allocs"] = double(allocations) / quants;
    state.counters["extra_ms"] = std::chrono::duration<double, std::milli>(oursTime - plainTime).count() / quants;
}
BENCHMARK(BM_GameSound_SoundQuant)->Unit(benchmark::kMicrosecond);

}  // namespace
