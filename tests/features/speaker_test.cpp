// The speaker extender: a sound played once, in cycles, looped; silenced by
// listed signals; switched; stored as differences; seen only in an editor.
#include "features/speaker.h"

#include <gtest/gtest.h>

#include <set>

#include "audio/provider_output.h"
#include "audio/sound_manager.h"
#include "base/event.h"
#include "base/set.h"
#include "chassis_fixture.h"
#include "io/repository.h"
#include "loombase/quant.h"
#include "loombase/randomizer.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene_signal.h"
#include "scene/scene/scene_sound.h"
#include "scene/scene/scene_state.h"
#include "tests/audio/wave_bytes.h"
#include "tests/support/repository_fixture.h"

namespace {

using xEntity::eEDF_SpeakerSwicth;
using xEntity::eSpeakerExtender;

// The tests drive the speaker by hand, setting the quant time and sending the entity its
// notifications. A changed handle means a new start; Playing() tells whether the current sound is
// still going.
class SpeakerFixture : public RepositoryTest {
protected:
    SpeakerFixture()
    {
        xFeaturesTest::StartModulesOnce();
        SndDisable() = false;
        Write("d/sound/bell/ring.wav", xAudioTest::Wave(100));
        Write("d/sound/sound.set", "{sound}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        xAudio::SetProvider(&provider);
        provider.Init(nullptr, nullptr, 16, 44100);
        scene.Create();
        eEvent started(10016);
        started.Send(static_cast<xAudio::xSound::eManager*>(xScene::xSound::eManager::SE_Find()));
        speaker = static_cast<eSpeakerExtender*>(entity.ExtenderCreate("speaker"));
    }
    // The provider is a member and outlives this body, so the scene and the voice pool go while it
    // is still set, and it is unset before its own destructor runs. The quant time and the current
    // manager are global and would carry over into the next test.
    ~SpeakerFixture() override
    {
        scene.Destroy();
        xAudio::xSound::ReleaseVoicePool();
        xAudio::SetProvider(nullptr);
        eQuantImpl::current = savedTime;
        xScene::state.currentManager = xScene::MT_GAME;
    }

    static xSet::eSet<bool>& SndDisable()
    {
        return *static_cast<xSet::eSet<bool>*>(xSet::Search("snd_disable", &typeid(bool)));
    }
    void Load(const char* text)
    {
        xTest::eTextReader in(text);
        speaker->Load(in.reader);
    }
    bool Playing() const { return xScene::xSound::IsPlaying(speaker->Handle()); }
    // Quant time on to the milliseconds, then the entity's quant.
    void At(uint32_t now)
    {
        // The time goes first, since the speaker decides during the quant whether next has come.
        eQuantImpl::current = now;
        xEntity::NC_Quant().Send(&entity);
    }
    void Signal(const char* name)
    {
        const xScene::xSignal::eReport report(eTag(name), 10, Vec3(0, 0, 0), nullptr, nullptr);
        xEntity::NC_Signal(&report).Send(&entity);
    }

    uint32_t savedTime = eQuantImpl::current;
    xAudio::eProviderOutput provider;
    xTest::eThrowingHandlerGuard errors;
    xScene::eScene scene;
    xFeaturesTest::eOpenEntity entity;
    eSpeakerExtender* speaker = nullptr;
};

TEST_F(SpeakerFixture, ADefaultSpeakerPlaysOnceAtSpawnAndNeverAgain)
{
    eQuantImpl::current = 1000;
    Load("{soundname \"Bell\"}");
    EXPECT_EQ(speaker->soundname, "bell");
    xEntity::NC_Spawn().Send(&entity);
    ASSERT_TRUE(Playing());
    const auto first = speaker->Handle();
    // Zero means that no further start is planned, so the quant at 60000 leaves the handle as it
    // was.
    EXPECT_EQ(speaker->next, 0u);
    At(60000);
    EXPECT_EQ(speaker->Handle(), first);
    // Not listed: the signals never arrive.
    EXPECT_FALSE(speaker->NotifyEnabled<xEntity::NC_Signal>());
}

TEST_F(SpeakerFixture, ACycleOfFourToSixSecondsRepeatsAtGapsDrawnAnew)
{
    eQuantImpl::current = 1000;
    // Two numbers are the ends of a range in seconds, kept as centre and spread: (4 + 6) / 2 = 5
    // and (6 - 4) / 2 = 1. As next is in milliseconds, a gap lies between 4000 and 6000.
    Load("{soundname \"bell\"} {cycletime 4 6}");
    EXPECT_FLOAT_EQ(speaker->cycletime.centre, 5);
    EXPECT_FLOAT_EQ(speaker->cycletime.spread, 1);
    xEntity::NC_Spawn().Send(&entity);
    std::set<uint32_t> gaps;
    // Each pass begins at the moment of a start, with the following one already drawn. A
    // millisecond before next the old handle must stand; at next itself a new one must appear.
    for (int i = 0; i < 8; ++i) {
        const uint32_t start = eQuantImpl::current;
        const uint32_t gap = speaker->next - start;
        EXPECT_GE(gap, 4000u);
        EXPECT_LE(gap, 6000u);
        gaps.insert(gap);
        const auto playing = speaker->Handle();
        At(speaker->next - 1);
        EXPECT_EQ(speaker->Handle(), playing);
        At(start + gap);
        EXPECT_NE(speaker->Handle(), playing);
        EXPECT_TRUE(Playing());
    }
    // A gap drawn once and reused would leave a single value in the set.
    EXPECT_GT(gaps.size(), 1u);
}

TEST_F(SpeakerFixture, AListedSignalSilencesAndTheRecoveryStartsItAgain)
{
    eQuantImpl::current = 1000;
    // The sound is looped, so it cannot simply run out and hide whether the signal silenced it.
    // Listed names match without case: "Blast" answers to "blast".
    Load("{soundname \"bell\"} {loop 1} {signaldepend \"shot\" \"Blast\"} {recoverytime 2}");
    xEntity::NC_Spawn().Send(&entity);
    ASSERT_TRUE(Playing());
    Signal("horn");
    EXPECT_TRUE(Playing());
    Signal("blast");
    EXPECT_FALSE(Playing());
    // Counted from the silencing: the clock still stands at 1000, and 2 s of recovery make 1000 +
    // 2000 = 3000.
    EXPECT_EQ(speaker->next, 3000u);
    At(3000);
    EXPECT_TRUE(Playing());
    // Without a recovery time it stays silent.
    speaker->recoverytime = eRandomParameter(-1, 0);
    Signal("shot");
    At(60000);
    EXPECT_FALSE(Playing());
}

TEST_F(SpeakerFixture, SwitchToTheCurrentStateDoesNothingAndTheOtherRestartsOrSilences)
{
    Load("{soundname \"bell\"} {loop 1}");
    xEntity::NC_Spawn().Send(&entity);
    const auto first = speaker->Handle();
    eEDF_SpeakerSwicth on;
    on.mode = eEDF_SpeakerSwicth::eSM_On;
    on.RIX_Call(speaker);
    EXPECT_EQ(speaker->Handle(), first);
    // The mode is left at its default, which switches off.
    eEDF_SpeakerSwicth off;
    off.RIX_Call(speaker);
    EXPECT_FALSE(speaker->on);
    EXPECT_FALSE(Playing());
    on.RIX_Call(speaker);
    EXPECT_TRUE(Playing());
    // A reflected write restarts it, the name in the repository's form.
    const auto before = speaker->Handle();
    xRix::eValue name;
    // In lower case this is the name the speaker already has, yet writing it still starts the
    // sound anew, hence the new handle.
    xRix::Pack(string("BELL"), &name);
    ASSERT_TRUE(xRix::xService::Set(speaker, "name", name, &typeid(string)));
    EXPECT_EQ(speaker->soundname, "bell");
    EXPECT_NE(speaker->Handle(), before);
    EXPECT_TRUE(Playing());
}

TEST_F(SpeakerFixture, TheSpeakerIsSeenOnlyInAnEditor)
{
    entity.Visible(true);
    xEntity::NC_Spawn().Send(&entity);
    EXPECT_FALSE(entity.Visible());
    // Set before the event goes out, because the speaker goes by the current manager when it hears
    // of the change.
    xScene::state.currentManager = xScene::MT_MISSION;
    eEvent(eSpeakerExtender::kManagerChanged).Send();
    EXPECT_TRUE(entity.Visible());
}

TEST_F(SpeakerFixture, AnInstanceStoresTheKeysThatDifferFromItsPrototype)
{
    eSpeakerExtender prototype;
    xTest::eTextReader in("{soundname \"bell\"} {cycletime 5} {signaldepend \"shot\"}");
    prototype.Load(in.reader);
    speaker->MakeInstance(&prototype, 0);
    const auto stored = [&] { return xTest::Written([&](auto& w) { speaker->Store(w, &prototype); }); };
    EXPECT_EQ(stored(), "");
    // Keys not named here keep the prototype's values, so the sound name is left out of the stored
    // text. The cycle differs by its spread alone: 4 to 6 has the same centre as the prototype's
    // 5.
    Load("{on 0} {cycletime 4 6} {recoverytime 3} {signaldepend \"shot\" \"horn\"}");
    EXPECT_EQ(stored(), "{on 0}\r\n{cycletime 4 6}\r\n{recoverytime 3}\r\n{signaldepend \"shot\" \"horn\"}\r\n");
    // Without a prototype the defaults are compared with.
    EXPECT_EQ(xTest::Written([&](auto& w) { prototype.Store(w, nullptr); }),
              "{soundname \"bell\"}\r\n{cycletime 5}\r\n{signaldepend \"shot\"}\r\n");
}

}  // namespace
