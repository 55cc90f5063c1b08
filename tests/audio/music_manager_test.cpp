#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "audio/music_manager.h"
#include "audio/provider_output.h"
#include "base/event_value.h"
#include "base/global_module.h"
#include "loombase/quant.h"
#include "tests/support/console_capture.h"
#include "tests/support/frame_driver.h"
#include "tests/support/repository_fixture.h"
#include "tests/support/sdl_text.h"

namespace {

using xAudio::xMusic::eInfo;
using eCall = xPlatform::eSoundOutput::eCall;

// Every event 10019 as (finished, index).
class FinishedLog : public eEventable {
public:
    FinishedLog() { SetHandler(10019); }
    void HandleEvent(eEvent& event) override
    {
        const auto* data = static_cast<const xAudio::xMusic::eFinished*>(event.Data());
        events.emplace_back(data->finished, data->index);
    }
    std::vector<std::pair<bool, int>> events;
};

class Music : public RepositoryTest {
protected:
    Music()
    {
        // Drops a manager left by an earlier case, so that Get below builds a new one. Files,
        // mount and provider are in place by then, as the manager takes its channels from
        // music.set.
        GlobalDestroy("mod");
        // The theme exists in two formats to test the choice between them; notes.txt is there to
        // be passed over.
        for (const char* file : {"music/theme.mp3", "music/theme.ogg", "music/battle.wav", "music/notes.txt"})
            Write(std::string("d/") + file, "media");
        Write("d/music/music.set", "{channel \"Background\"} {volume 3} {channel \"voice\"}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        xAudio::SetProvider(&provider);
        provider.Init(nullptr, nullptr, 16, 44100);
        manager = xAudio::xMusic::eManager::Get();
    }

    ~Music() override
    {
        // The manager goes while its provider is still current and alive. The provider is a member
        // and dies after this body, so the global pointer to it is cleared next.
        GlobalDestroy("mod");
        xAudio::SetProvider(nullptr);
        eQuantImpl::delta = 0.001f;
    }

    // Sends both signals the manager waits for, the activation and event 19 with the focus;
    // activation alone starts no stream.
    void Activate(bool on)
    {
        xTest::SendActivation(on);
        eEventValue<bool> focused(&on);
        eEvent(19, &focused).Send();
    }

    static eInfo Info(const char* name, const char* channel, bool scene = false, float fade = 0, bool loop = false)
    {
        eInfo info;
        info.name = name;
        info.channel = eTag(channel);
        info.flags.Flag(sceneFlag, scene);
        info.fadeTime = fade;
        info.loop = loop;
        return info;
    }

    // Looks the stream up anew through the record, because a suspend sets the record's stream to 0
    // and a resume gives it one again. The index must name a record: the -1 of a refused Play
    // would turn into a huge size_t.
    const xPlatform::eSoundOutput::eStream* StreamOf(int index)
    {
        return provider.Output().Stream(manager->Records()[size_t(index)].stream);
    }

    std::string Stored(bool sceneOnly)
    {
        eInfo::eFlags filter;
        filter.Flag(sceneFlag, sceneOnly);
        return xTest::Written([&](xIo::xSdl::eWriter& w) { manager->Store(w, filter); });
    }

    static inline const eInfo::eFlags::eId2 sceneFlag{"scene"};
    xAudio::eProviderOutput provider;
    xAudio::xMusic::eManager* manager = nullptr;
    FinishedLog finished;
};

TEST_F(Music, ChannelsComeFromTheChannelFile)
{
    ASSERT_EQ(manager->Channels().size(), 2u);
    EXPECT_EQ(manager->Channels()[0].tag.str(), "background");
    EXPECT_EQ(manager->Channels()[1].tag.str(), "voice");
    EXPECT_EQ(manager->Volume(eTag("voice")), 0.5f);
    EXPECT_EQ(manager->Volume(eTag("none")), 0.f);
    EXPECT_EQ(sceneFlag, eInfo::eFlags::eDef::Get().Find("scene"));
}

TEST_F(Music, PlayTakesTheLastListedMediaAndReusesItsRecord)
{
    Activate(true);
    const int theme = xAudio::xMusic::Play(Info("/music/theme", "background"));
    ASSERT_EQ(theme, 0);
    EXPECT_EQ(manager->Records()[0].name, "/music/theme.ogg");
    ASSERT_NE(StreamOf(theme), nullptr);
    EXPECT_TRUE(StreamOf(theme)->playing);
    EXPECT_EQ(StreamOf(theme)->left, 0.5f);  // full fade volume x the channel's
    // Another file of the same piece on the same channel gets record 0 back, not a second record.
    EXPECT_EQ(xAudio::xMusic::Play(Info("/music/theme.mp3", "background")), theme);
    EXPECT_EQ(manager->Records().size(), 1u);

    struct Case {
        eInfo info;
        const char* warning;
    };
    // Each refused Play returns -1 and still sends one finished event, (false, -1). The file
    // notes.txt exists, yet counts as not found because it is no media file.
    const Case cases[] = {
        {Info("/music/none", "background"), "Media file \"/music/none\" not found"},
        {Info("/music/notes", "background"), "Media file \"/music/notes\" not found"},
        {Info("/music/theme", "drums"), "drums: unknown music channel"},
    };
    for (const Case& c : cases) {
        finished.events.clear();
        xTest::eConsoleCapture capture;
        EXPECT_EQ(xAudio::xMusic::Play(c.info), -1) << c.warning;
        EXPECT_NE(capture.Text().find(c.warning), string::npos) << capture.Text();
        EXPECT_EQ(finished.events, (std::vector<std::pair<bool, int>>{{false, -1}})) << c.warning;
    }
}

TEST_F(Music, StopByTheSceneFlagAndFreeStoppedChannels)
{
    Activate(true);
    const int theme = manager->Play(Info("/music/theme", "background", true));
    const int battle = manager->Play(Info("/music/battle", "voice"));
    ASSERT_EQ(battle, 1);
    provider.Output().ClearCalls();

    eInfo scene;
    // With no name and no channel given, the scene flag is the sole condition; theme meets it and
    // battle does not.
    scene.flags.Flag(sceneFlag, true);
    xAudio::xMusic::Stop(scene);
    EXPECT_FALSE(manager->Records()[size_t(theme)].playing);
    EXPECT_TRUE(manager->Records()[size_t(battle)].playing);
    const auto stream = manager->Records()[size_t(theme)].stream;
    // A stop without a fade time pauses the stream and sets both sides to volume 0, but the stream
    // stays open until FreeStoppedChannels.
    EXPECT_EQ(provider.Output().Calls(),
              (std::vector<eCall>{{eCall::streamPause, stream, 1}, {eCall::streamVolume, stream, 0, 0}}));

    // Frees record 0 in place; battle keeps index 1.
    manager->FreeStoppedChannels();
    EXPECT_TRUE(manager->Records()[size_t(theme)].Free());
    EXPECT_EQ(provider.Output().Stream(stream), nullptr);
    EXPECT_FALSE(manager->Records()[size_t(battle)].Free());
    // A free record is taken first.
    EXPECT_EQ(manager->Play(Info("/music/theme", "background")), theme);

    // A name that resolves to nothing warns, then stops as an empty name.
    xTest::eConsoleCapture capture;
    xAudio::xMusic::Stop(Info("/music/gone", "voice"));
    EXPECT_NE(capture.Text().find("Media file \"/music/gone\" not found"), string::npos);
    EXPECT_FALSE(manager->Records()[size_t(battle)].playing);
    EXPECT_TRUE(manager->Records()[size_t(theme)].playing);  // another channel
}

TEST_F(Music, StoreAndLoadKeepThePlayingPieces)
{
    Activate(true);
    const int theme = manager->Play(Info("/music/theme", "background", true, 0, true));
    manager->Play(Info("/music/battle", "voice", false, 4));  // fades in at 0.25
    provider.Output().SetStreamOffset(manager->Records()[size_t(theme)].stream, 1234);
    const std::string all = Stored(false);
    // After name, channel and one flag, the fourth field is 1 for a steady piece and 0 for one
    // that is fading, the fifth is the fade speed and the last the stream's position. With a fade
    // time of 4, battle has the speed 1 / 4 = 0.25.
    EXPECT_EQ(all,
              "{\"/music/theme.ogg\" \"background\" 1 1 0 1234}"
              "{\"/music/battle.wav\" \"voice\" 0 0 0.25 0}");
    EXPECT_EQ(Stored(true), "{\"/music/theme.ogg\" \"background\" 1 1 0 1234}");

    GlobalDestroy("mod");
    manager = xAudio::xMusic::eManager::Get();
    {
        xTest::eTextReader r(all);
        manager->Load(r.reader);
    }
    ASSERT_EQ(manager->Records().size(), 2u);
    for (const xAudio::xMusic::eMusicSample& record : manager->Records()) {
        EXPECT_TRUE(record.resumePending);
        EXPECT_EQ(record.fadeVolume, 0.f);
    }
    EXPECT_EQ(manager->Records()[0].fadeSpeed, 0.5f);  // steady: fades in over 2 seconds
    EXPECT_EQ(manager->Records()[1].fadeSpeed, 0.25f);
    EXPECT_EQ(Stored(false), "");  // nothing plays before it resumes

    Activate(true);
    EXPECT_TRUE(manager->Records()[0].playing);
    EXPECT_EQ(StreamOf(0)->offset, 1234);
    EXPECT_TRUE(StreamOf(0)->loop);
    // No quant has run since the resume, so theme is still fading in: its fourth field went from 1
    // to 0 and its speed from 0 to 0.5, while the position survived.
    EXPECT_EQ(Stored(false),
              "{\"/music/theme.ogg\" \"background\" 1 0 0.5 1234}"
              "{\"/music/battle.wav\" \"voice\" 0 0 0.25 0}");
}

TEST_F(Music, LoadSkipsPiecesWhoseMediaIsGone)
{
    xTest::eTextReader r("{\"/music/gone.ogg\" \"voice\" 0 1 0 7} {\"/music/battle.wav\" \"voice\" 0 1 0 9}");
    xTest::eConsoleCapture capture;
    // The missing file takes no record, so battle lands at index 0 with position 9, the last field
    // of its entry.
    manager->Load(r.reader);
    EXPECT_NE(capture.Text().find("MediaManager: file not exist \"/music/gone.ogg\""), string::npos);
    ASSERT_EQ(manager->Records().size(), 1u);
    EXPECT_EQ(manager->Records()[0].name, "/music/battle.wav");
    EXPECT_EQ(manager->Records()[0].savedPosition, 9u);
}

TEST_F(Music, InactiveWindowSuspendsUntilBothActivationsSayTrue)
{
    const int theme = manager->Play(Info("/music/theme", "background"));
    ASSERT_EQ(theme, 0);
    EXPECT_EQ(manager->Records()[0].stream, 0u);
    EXPECT_TRUE(manager->Records()[0].resumePending);
    xTest::SendActivation(true);  // active, not yet focused
    EXPECT_EQ(manager->Records()[0].stream, 0u);
    Activate(true);
    ASSERT_NE(StreamOf(theme), nullptr);
    EXPECT_TRUE(StreamOf(theme)->playing);
    Activate(false);
    EXPECT_EQ(manager->Records()[0].stream, 0u);
}

// A suspended piece that is stopped and freed leaves nothing to resume: the
// next piece in its record starts from its own beginning.
TEST_F(Music, FreedSuspendedRecordResumesNothing)
{
    Activate(true);
    manager->Play(Info("/music/theme", "background", false, 0, true));
    provider.Output().SetStreamOffset(manager->Records()[0].stream, 500);
    Activate(false);
    ASSERT_EQ(manager->Records()[0].savedPosition, 500u);
    // An empty eInfo matches suspended pieces too, and without a fade time the record can be freed
    // right after.
    manager->Stop(eInfo());
    manager->FreeStoppedChannels();
    ASSERT_TRUE(manager->Records()[0].Free());
    EXPECT_FALSE(manager->Records()[0].resumePending);
    Activate(true);
    ASSERT_EQ(manager->Play(Info("/music/battle", "voice")), 0);
    // Event 10016 reports the audio's start; whatever it sets off, battle must stand at 0 and not
    // at theme's saved 500.
    eEvent(10016).Send();
    EXPECT_EQ(StreamOf(0)->offset, 0);
}

TEST_F(Music, FadeOutOverTheApplicationQuantsThenFinished)
{
    Activate(true);
    const int theme = manager->Play(Info("/music/theme", "background", false, 0, true));
    // At a fade speed of -1 / 2, each quant takes 0.5 off the fade volume: 1, 0.5, 0. The delta is
    // global, and the fixture's destructor puts it back to 0.001.
    eQuantImpl::delta = 1;  // a second per quant
    xTest::eFrameDriver frame;
    eInfo all;
    all.fadeTime = 2;
    manager->Stop(all);
    EXPECT_EQ(manager->Records()[size_t(theme)].fadeSpeed, -0.5f);
    frame.Quant(1000);
    EXPECT_FLOAT_EQ(StreamOf(theme)->left, 0.25f);  // half the fade x the channel's 0.5
    EXPECT_TRUE(finished.events.empty());
    // The fade volume reaches 0 in this quant, and only now is the stream paused and the end
    // announced.
    frame.Quant(1000);
    EXPECT_EQ(finished.events, (std::vector<std::pair<bool, int>>{{true, theme}}));
    EXPECT_TRUE(StreamOf(theme)->paused);
    frame.Quant(1000);
    EXPECT_EQ(finished.events.size(), 1u);
}

}  // namespace
