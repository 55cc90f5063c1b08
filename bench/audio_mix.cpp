// One second of 64 voices and one Ogg stream mixed on the loopback device
// through the OpenAL provider, beside the same sources and stream driven
// through OpenAL and libvorbisfile directly; and the sound manager's quant
// over 2,000 positional sounds, 64 voices and 8 channels.
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <benchmark/benchmark.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "io/buffer_stream.h"
#include "io/name.h"
#include "io/repository.h"
#include "openal_provider/provider_openal.h"
#include "audio_temp_folder.h"
#include "tests/audio/openal/encoded_tones.h"

namespace {

// Times the mixing of about one second of sound in two ways, through the provider and through
// direct OpenAL and libvorbisfile calls. Each timed iteration starts 64 voices on one shared tone
// and one Ogg stream, pulls blocks from a loopback device, then stops everything so that the next
// iteration can start over. Device, tone buffer and mix storage are set up before the loop. The
// results compare only while both functions use the same positions, distances, block size and
// input.
constexpr int kRate = 44100;
constexpr int kVoices = 64;
// Stepping by 1024 until 44100 is reached gives 44 renders, 45056 frames, slightly more than a
// second.
constexpr int kBlock = 1024;

// The tone and the piece, encoded once.
const std::string& Tone()
{
    static const std::string wave = xAudioTest::WaveTone({.seconds = 2});
    return wave;
}
const std::string& Piece()
{
    // Two seconds are 88200 frames; the direct path decodes at most 15 buffers of 4096, 61440
    // frames, so its stream does not end within an iteration.
    static const std::string ogg = xAudioTest::OggTone({.rate = kRate, .channels = 2, .seconds = 2});
    return ogg;
}

// The piece as a resource the provider's file stream reads.
struct ePieceFolder {
    ePieceFolder()
    {
        std::filesystem::create_directories(folder.path / "music");
        std::ofstream(folder.path / "music/piece.ogg", std::ios::binary) << Piece();
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(folder.path.string()), "/", 0);
    }
    xAudioBench::eTempFolder folder;
};

void ProviderMix(benchmark::State& state)
{
    // Static because the library may call this function several times to settle the iteration
    // count: the folder is written and mounted once.
    static ePieceFolder piece;
    xAudio::eProviderOpenAL provider(xAudio::eProviderOpenAL::eOutput::loopback);
    provider.Init(nullptr, nullptr, 16, kRate);
    const auto data = provider.CreateSoundData();
    xIo::eBufferStream image(Tone().data(), Tone().size());
    provider.LoadWav(data, image);
    std::vector<float> mix(size_t(kBlock) * 2);
    for (auto _ : state) {
        std::vector<xAudio::eProvider::eSampleHandle> voices;
        for (int i = 0; i < kVoices; ++i) {
            const auto voice = provider.AllocSample();
            provider.SetSampleData(voice, data);
            provider.SetSampleDistances(voice, 1, 100);
            provider.SetSample3DPosition(voice, Vec3(float(i % 8) - 4, float(i / 8), 0));
            provider.StartSample(voice);
            voices.push_back(voice);
        }
        const auto stream = provider.OpenStream("/music/piece.ogg");
        provider.StartStream(stream);
        for (int at = 0; at < kRate; at += kBlock)
            provider.Render(mix.data(), kBlock);
        benchmark::DoNotOptimize(mix.data());
        provider.CloseStream(stream);
        for (const auto voice : voices)
            provider.ReleaseSample(voice);
    }
    provider.FreeSoundData(data);
    provider.Shutdown();
}

// The floor: the same sources, buffer and stream through the libraries.
size_t ReadPiece(void* to, size_t size, size_t count, void* at)
{
    auto* offset = static_cast<size_t*>(at);
    // Cut at the end of the piece, so the last read is short and the next returns 0, which
    // libvorbisfile takes as the end of the data.
    const size_t n = std::min(size * count, Piece().size() - *offset);
    std::memcpy(to, Piece().data() + *offset, n);
    *offset += n;
    return n / size;
}

void DirectMix(benchmark::State& state)
{
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    auto render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    ALCdevice* device = open(nullptr);
    // Pairs of name and value, ended by 0. A loopback device has no hardware to take a format
    // from; stereo float must match what mix holds.
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY, kRate, ALC_HRTF_SOFT, ALC_FALSE, 0};
    ALCcontext* context = alcCreateContext(device, attributes);
    alcMakeContextCurrent(context);
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    // alBufferData wants bare samples, so the WAV header is skipped; 44 bytes fits only while the
    // tone has its data chunk directly after a 16-byte format chunk.
    const size_t head = 44;
    ALuint tone = 0;
    alGenBuffers(1, &tone);
    alBufferData(tone, AL_FORMAT_MONO16, Tone().data() + head, ALsizei(Tone().size() - head), kRate);
    ALuint sources[kVoices + 1];
    alGenSources(kVoices + 1, sources);
    ALuint queue[4];
    alGenBuffers(4, queue);
    std::vector<int16_t> pcm(4096 * 2);
    std::vector<float> mix(size_t(kBlock) * 2);
    for (auto _ : state) {
        for (int i = 0; i < kVoices; ++i) {
            alSourcei(sources[i], AL_BUFFER, ALint(tone));
            alSourcef(sources[i], AL_REFERENCE_DISTANCE, 1);
            alSourcef(sources[i], AL_MAX_DISTANCE, 100);
            alSource3f(sources[i], AL_POSITION, float(i % 8) - 4, float(i / 8), 0);
            alSourcePlay(sources[i]);
        }
        size_t offset = 0;
        OggVorbis_File file;
        const ov_callbacks callbacks = {&ReadPiece, nullptr, nullptr, nullptr};
        ov_open_callbacks(&offset, &file, nullptr, 0, callbacks);
        const ALuint music = sources[kVoices];
        // Decodes until the buffer's 16384 bytes are full, as ov_read usually returns less than
        // asked, and stops early at the end (0) or on an error (negative).
        const auto fill = [&](ALuint buffer) {
            long bytes = 0;
            int section = 0;
            while (bytes < long(pcm.size() * 2)) {
                const long got = ov_read(&file, reinterpret_cast<char*>(pcm.data()) + bytes,
                                         long(pcm.size() * 2) - bytes, 0, 2, 1, &section);
                if (got <= 0)
                    break;
                bytes += got;
            }
            alBufferData(buffer, AL_FORMAT_STEREO16, pcm.data(), ALsizei(bytes), kRate);
            alSourceQueueBuffers(music, 1, &buffer);
        };
        for (const ALuint buffer : queue)
            fill(buffer);
        alSourcePlay(music);
        for (int at = 0; at < kRate; at += kBlock) {
            ALint processed = 0;
            alGetSourcei(music, AL_BUFFERS_PROCESSED, &processed);
            while (processed-- > 0) {
                ALuint buffer = 0;
                // A buffer must leave the queue before alBufferData may refill it, so each
                // processed one is unqueued, filled and queued again at the back.
                alSourceUnqueueBuffers(music, 1, &buffer);
                fill(buffer);
            }
            render(device, mix.data(), kBlock);
        }
        benchmark::DoNotOptimize(mix.data());
        ov_clear(&file);
        for (const ALuint source : sources) {
            // Stopping marks the queued music buffers as processed, and setting buffer 0 then
            // empties the queue; otherwise the next iteration could not refill them.
            alSourceStop(source);
            alSourcei(source, AL_BUFFER, 0);
        }
    }
    // Sources go before the buffers they may hold, and the context before its device.
    alDeleteSources(kVoices + 1, sources);
    alDeleteBuffers(4, queue);
    alDeleteBuffers(1, &tone);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

BENCHMARK(ProviderMix)->Unit(benchmark::kMillisecond);
BENCHMARK(DirectMix)->Unit(benchmark::kMillisecond);

}  // namespace
