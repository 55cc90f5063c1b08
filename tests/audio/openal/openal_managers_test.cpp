// The sound and music managers over the OpenAL provider on the loopback
// device: positional sounds and a piece that fades out, rendered twice.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "audio/audio_startup.h"
#include "audio/music_manager.h"
#include "audio/sound_manager.h"
#include "base/event.h"
#include "base/event_value.h"
#include "base/global_module.h"
#include "io/name.h"
#include "io/repository.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "loombase/quant.h"
#include "tests/audio/openal/encoded_tones.h"
#include "tests/audio/openal/loopback.h"
#include "tests/support/frame_driver.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/setting_guard.h"

namespace {

using namespace xAudioTest;

constexpr int kStep = kRate / 10;  // one application quant of 0.1 s

struct eFinished : eEventable {
    eFinished() { SetHandler(10019); }
    ~eFinished() override { RemoveHandlers(); }
    void HandleEvent(eEvent& event) override
    {
        const auto* data = static_cast<const xAudio::xMusic::eFinished*>(event.Data());
        events.emplace_back(data->finished, data->index);
    }
    std::vector<std::pair<bool, int>> events;
};

class OpenALManagers : public RepositoryTest {
protected:
    OpenALManagers()
    {
        GlobalDestroy("mod");
        for (const char* name : {"near", "mid", "far"})
            Write(std::string("d/sound/bells/") + name + ".wav", WaveTone({.seconds = 0.4, .hz = 660}));
        Write("d/sound/bells/folder.set", "{folder {tag effects}}");
        Write("d/sound/sound.set", "{sound {percent \"effects\" 100} {loudness \"default\" 2 100}}");
        Write("d/music/music.set", "{channel \"background\"}");
        Write("d/music/piece.ogg", OggTone({.seconds = 1, .amplitude = 0.4}));
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        eQuantImpl::delta = 0.1f;
    }
    ~OpenALManagers() override
    {
        GlobalDestroy("mod");
        eQuantImpl::delta = 0.001f;
    }

    // The whole run: the three bells and the piece, then the piece stopped
    // with a fade of two seconds. Its mix, one step per window.
    eMix Run(int* piece)
    {
        GlobalDestroy("mod");  // each run makes its own music manager
        eLoopback device;
        EXPECT_TRUE(device.opened);
        xAudio::xSound::eManager sounds;
        {
            xIo::xSdl::eReader reader(xIo::eName<xIo::eResourceNameTag>("/sound/sound.set"),
                                      xIo::xSdl::eReader::skipSignature);
            for (auto it = reader.begin(); it != reader.end(); ++it)
                sounds.LoadLocal(it);
        }
        xAudio::xMusic::eManager* music = xAudio::xMusic::eManager::Get();
        device.provider.Shutdown();  // the audio start opens it again
        xAudio::StartAudio();
        xTest::SendActivation(true);
        bool focused = true;
        eEventValue<bool> focus(&focused);
        eEvent(19, &focus).Send();
        sounds.Listener({Vec3(ZERO_VALUE), Vec3(0, 1, 0), Vec3(0, 0, 1)});
        for (const auto& [name, x] : {std::pair{"bells/near", 1.f}, {"bells/mid", -3.f}, {"bells/far", 6.f}})
            sounds.Alloc(name, 1, Vec3(x, 2, 0));
        xAudio::xMusic::eInfo info;
        info.name = "/music/piece";
        info.channel = eTag("background");
        info.loop = true;
        *piece = music->Play(info);
        eMix mix;
        const auto step = [&] {
            sounds.Quant();
            eEvent(10018).Send();
            const eMix block = device.Render(kStep);
            mix.insert(mix.end(), block.begin(), block.end());
        };
        for (int i = 0; i < 10; ++i)
            step();
        xAudio::xMusic::eInfo all;
        all.fadeTime = 2;
        music->Stop(all);
        for (int i = 0; i < 25; ++i)
            step();
        xAudio::StopAudio();
        sounds.Destroy();
        return mix;
    }
};

TEST_F(OpenALManagers, APieceFadesToSilenceThenFinishesAndRunsRepeatExactly)
{
    const xTest::eSetting<bool> soundOn("snd_disable", false);
    eFinished finished;
    int piece = -1;
    const eMix first = Run(&piece);
    ASSERT_GE(piece, 0);
    // The bells are heard at the start, over the piece.
    EXPECT_GT(Rms(first, 0, 0, kStep), Rms(first, 0, 8 * kStep, 9 * kStep));
    EXPECT_GT(Magnitude(eMix(first.begin(), first.begin() + 2 * kStep), 0, 660), 1);
    // From the stop on, every window is quieter than the one before, down
    // to silence.
    double previous = Rms(first, 0, 10 * kStep, 11 * kStep);
    EXPECT_GT(previous, 0.05);
    for (int w = 11; w < 30; ++w) {
        const double rms = Rms(first, 0, size_t(w) * kStep, size_t(w + 1) * kStep);
        EXPECT_LE(rms, previous * 1.0001) << "window " << w;
        previous = rms;
    }
    EXPECT_LT(Rms(first, 0, 31 * kStep, 35 * kStep), 1e-4);
    EXPECT_LT(Rms(first, 1, 31 * kStep, 35 * kStep), 1e-4);
    EXPECT_EQ(finished.events, (std::vector<std::pair<bool, int>>{{true, piece}}));

    int secondPiece = -1;
    const eMix second = Run(&secondPiece);
    EXPECT_EQ(second, first);
}

}  // namespace
