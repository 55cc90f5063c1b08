#pragma once
// A sound test: sound folders on disk under a fresh repository, the
// headless output as the provider, started as the audio start starts it,
// and a manager with the channels and loudness classes of "sound.set".
#include <string>

#include "base/set.h"
#include "audio/provider_output.h"
#include "audio/sound_buffer.h"
#include "audio/sound_manager.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "tests/audio/wave_bytes.h"
#include "tests/support/repository_fixture.h"

class SoundTest : public RepositoryTest {
protected:
    using eManager = xAudio::xSound::eManager;
    using eHandle = xAudio::xSound::eHandle;
    using eCall = xPlatform::eSoundOutput::eCall;

    // The setting by name, as every user outside the library reaches it.
    static xSet::eSet<bool>& SndDisable()
    {
        return *static_cast<xSet::eSet<bool>*>(xSet::Search("snd_disable", &typeid(bool)));
    }

    SoundTest()
    {
        SndDisable() = false;
        for (const char* file : {"bell/ring.wav", "wind/a.wav", "wind/b.wav", "wind/c.wav", "drum/beat.wav",
                                 "drum/kit/x.wav", "drum/kit/y.wav", "drum/kit/z.wav", "hum/low.wav",
                                 "hum/high.wav"})
            Write(std::string("d/sound/") + file, xAudioTest::Wave(100));
        Write("d/sound/bell/folder.set", "{folder {tag effects}}");
        Write("d/sound/wind/folder.set", "{folder {tag effects} {loudness \"Far\"}}");
        Write("d/sound/drum/folder.set", "{folder {tag music} {volume 3} {echo 4} {loudness \"far\"}}");
        Write("d/sound/hum/folder.set", "{folder {tag effects} {loudness \"zero\"}}");
        Write("d/sound/broken/bad.wav", "not a wave");
        Write("d/sound/odd/x.wav", xAudioTest::Wave(10));
        Write("d/sound/odd/folder.set", "{folder {tag nowhere}}");
        Write("d/sound/empty/readme.txt", "no sounds here");
        Write("d/sound/sound.set",
              "{sound {percent \"Effects\" 50} {percent \"music\" 100 2} {loudness \"Default\" 2 40 3}"
              " {loudness \"far\" 5 1000} {loudness \"zero\" 0 50}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        xAudio::SetProvider(&provider);
        provider.Init(nullptr, nullptr, 16, 44100);
        // Eight voices: the start reserves four for positional sounds.
        provider.Output().SetMaxVoices(8);
        {
            xIo::xSdl::eReader reader(xIo::eName<xIo::eResourceNameTag>("/sound/sound.set"),
                                      xIo::xSdl::eReader::skipSignature);
            for (auto it = reader.begin(); it != reader.end(); ++it)
                manager.LoadLocal(it);
        }
        Start();
    }

    ~SoundTest() override
    {
        manager.Destroy();
        xAudio::xSound::ReleaseVoicePool();
        xAudio::SetProvider(nullptr);
        SndDisable() = false;
    }

    // The audio start and stop the manager hears.
    void Start()
    {
        eEvent started(10016);
        started.Send(&manager);
    }
    void Stop()
    {
        eEvent stopping(10017);
        stopping.Send(&manager);
    }

    // The recorded changes of the voice the handle's sound plays on.
    std::vector<eCall::eOp> CallsOf(eHandle h, xPlatform::eSoundOutput::eHandle voice = 0)
    {
        if (voice == 0 && manager.Sample(h))
            voice = manager.Sample(h)->sample;
        std::vector<eCall::eOp> ops;
        for (const eCall& call : provider.Output().Calls())
            if (call.handle == voice)
                ops.push_back(call.op);
        return ops;
    }

    xAudio::eProviderOutput provider;
    eManager manager;
};
