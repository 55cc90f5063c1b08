// The sound manager's quant over 2,000 looped positional sounds in 8
// channels competing for 64 voices, the listener moving: time per quant and
// heap allocations after the warm-up.
#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <string>

#include "audio/provider_output.h"
#include "audio/sound_buffer.h"
#include "audio/sound_manager.h"
#include "audio_temp_folder.h"
#include "base/event.h"
#include "heap_counting.h"
#include "io/name.h"
#include "io/repository.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "tests/audio/wave_bytes.h"

namespace {

// Measures one turn of the sound manager, a listener move followed by Quant, while many sounds
// compete for few voices. The setup order matters: the sound files are written and mounted, the
// provider is installed, the manager reads its settings and gets its start event, the voice pool
// is rebuilt, and then the sounds are allocated. Warm-up and timed loop run the same lambda.
constexpr int kSounds = 2000;
constexpr int kVoices = 64;
constexpr int kChannels = 8;

void SoundQuant(benchmark::State& state)
{
    xAudioBench::eTempFolder folder;
    std::string set = "{sound";
    for (int c = 0; c < kChannels; ++c) {
        const std::filesystem::path dir = folder.path / "sound" / ("ch" + std::to_string(c));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "a.wav", std::ios::binary) << xAudioTest::Wave(2205);
        std::ofstream(dir / "folder.set") << "{folder {tag ch" << c << "}}";
        set += " {percent \"ch" + std::to_string(c) + "\" 25}";
    }
    set += " {loudness \"default\" 2 60}}";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // reader below opens it.
    std::ofstream(folder.path / "sound/sound.set") << set;
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(folder.path.string()), "/", 0);

    xAudio::eProviderOutput provider;
    provider.Init(nullptr, nullptr, 16, 44100);
    provider.Output().SetMaxVoices(kVoices + 4);
    // The provider is a local installed globally; the inner block ends the manager's life before
    // the provider is uninstalled.
    xAudio::SetProvider(&provider);
    {
        xAudio::xSound::eManager sounds;
        {
            xIo::xSdl::eReader reader(xIo::eName<xIo::eResourceNameTag>("/sound/sound.set"),
                                      xIo::xSdl::eReader::skipSignature);
            for (auto it = reader.begin(); it != reader.end(); ++it)
                sounds.LoadLocal(it);
        }
        eEvent started(10016);
        started.Send(&sounds);
        // 64 voices for positional sounds, more than the option offers.
        xAudio::xSound::ReleaseVoicePool();
        xAudio::xSound::eBuffer::maxBuffers = kVoices;
        xAudio::xSound::FillVoicePool();
        int allocated = 0;
        for (int i = 0; i < kSounds; ++i) {
            // Spreads the sounds around the origin at radii from 5 to 54: sound 57 gets radius 12,
            // angle 21.09 and channel ch1.
            const float angle = float(i) * 0.37f;
            const float radius = 5.f + float(i % 50);
            const xAudio::xSound::eHandle handle = sounds.Alloc(
                "ch" + std::to_string(i % kChannels) + "/a", 3, Vec3(radius * std::cos(angle), radius * std::sin(angle), 0));
            allocated += handle.value != uint32_t(-1);
        }
        state.counters["sounds"] = allocated;
        float t = 0;
        const auto quant = [&] {
            // The listener circles at radius 10, facing outward, one round in about 126 turns.
            // Since t is captured by reference, the timed loop continues the path where the
            // warm-up left it.
            t += 0.05f;
            sounds.Listener({Vec3(10 * std::cos(t), 10 * std::sin(t), 0), Vec3(std::cos(t), std::sin(t), 0),
                             Vec3(0, 0, 1)});
            sounds.Quant();
            // The headless output records every call; its record keeps its
            // room once warm.
            provider.Output().ClearCalls();
        };
        for (int i = 0; i < 50; ++i)
            quant();  // the warm-up
        {
            // Scoped to the timed loop, which keeps setup and warm-up out of the count.
            xBench::eAllocationCount allocations(state, 1);
            for (auto _ : state)
                quant();
        }
        state.counters["voices"] = double(xAudio::xSound::eBuffer::maxBuffers);
        sounds.Destroy();
        xAudio::xSound::ReleaseVoicePool();
    }
    xAudio::SetProvider(nullptr);
}

BENCHMARK(SoundQuant)->Unit(benchmark::kMicrosecond);

}  // namespace
