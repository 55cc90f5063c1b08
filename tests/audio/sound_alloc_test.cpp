/*
 * Drives the sound manager over a provider whose output records its calls, from folder settings
 * and allocation to voices, pausing, volumes and the text dump. Alloc yields a handle that Sample
 * resolves to a record, or to null once the sound was freed. An ambient sound gets its voice
 * within Alloc, while a positional one waits for Quant, which shares out voices and frees sounds
 * that ended or were never started. Tests therefore call Quant between an action and the check of
 * its effect on such sounds. The fixture supplies the manager, the provider and the sound files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "audio/audibility.h"
#include "tests/audio/sound_fixture.h"
#include "tests/support/console_capture.h"

namespace {

using xAudio::xSound::eSample;
// Bits that are combined with |. Without PLAY a sound is allocated but not started, and the next
// Quant frees it.
constexpr unsigned long PLAY = xAudio::xSound::eManager::PLAY, LOOP = xAudio::xSound::eManager::LOOP,
                        AMBIENT = xAudio::xSound::eManager::AMBIENT;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own. GoogleTest
// builds a new fixture object per test, so handles and folders do not carry over.
class SoundAlloc : public SoundTest {};

TEST_F(SoundAlloc, SettingsGiveChannelsAndLoudnessClasses)
{
    ASSERT_EQ(manager.Channels().size(), 2u);
    EXPECT_EQ(manager.Channels()[0].tag.str(), "effects");
    EXPECT_FLOAT_EQ(manager.Channels()[0].share, 0.5f);
    EXPECT_EQ(manager.Channels()[0].limit, 1000);
    EXPECT_EQ(manager.Channels()[1].limit, 2);
    EXPECT_EQ(manager.Channels()[1].volume, 0.5f);
    // LoudnessFind looks up exactly the tag given and returns null when there is none, while
    // Loudness substitutes the default class. Code that needs to know whether a class exists has
    // to use the former.
    ASSERT_NE(manager.LoudnessFind(eTag("far")), nullptr);
    EXPECT_EQ(manager.LoudnessFind(eTag("far"))->priority, -1);
    // An unknown class falls back to the default one.
    const eManager::eLoudness* fallback = manager.Loudness(eTag("loud"));
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->tag.str(), "default");
    EXPECT_EQ(manager.LoudnessFind(eTag("loud")), nullptr);
}

TEST_F(SoundAlloc, FoldersInheritAndTakeTheirLoudness)
{
    const xAudio::xSound::eFolder* wind = manager.CreateFolder("wind");
    // The name is resolved below /sound/ and the stored path ends in a slash.
    EXPECT_EQ(wind->path, "/sound/wind/");
    EXPECT_EQ(wind->files.size(), 3u);
    EXPECT_EQ(wind->info->tag.str(), "effects");
    EXPECT_EQ(wind->info->maxDistance, 1000.f);  // its class "far"
    // The bell names no class: the default one's numbers.
    const xAudio::xSound::eFolder* bell = manager.CreateFolder("bell");
    EXPECT_EQ(bell->info->minDistance, 2.f);
    EXPECT_EQ(bell->info->maxDistance, 40.f);
    EXPECT_EQ(bell->info->priority, 3);
    // A folder without sound files still gets a record, so the pointer can be followed; only its
    // file list is empty.
    EXPECT_EQ(manager.CreateFolder("empty")->files.size(), 0u);
}

// A game's description: one key more, copied into its subfolders.
class eGameFolderInfo : public xAudio::xSound::eFolderInfo {
public:
    // Called with the reader on one key. Keys that are not its own must go on to LoadLocal, or the
    // base settings such as the tag and the loudness class would be lost for this type.
    void LoadIt(xIo::xSdl::eReaderIterator& item) override
    {
        if (item.IsKey("echo"))
            item >> echo;
        else
            LoadLocal(item);
    }
    // Copies a parent folder's description into this one: the base part first, then the added
    // field. The static_cast holds because the parent's description comes from the same manager,
    // which creates this type through CreateFolderInfo. A further field would have to be copied
    // here too, or subfolders would keep its default.
    void MakeInstance(const eResource* source, unsigned long key) override
    {
        const auto* from = static_cast<const eGameFolderInfo*>(source);
        MakeInstanceLocal(from, key);
        echo = from->echo;
    }
    // Has to return the derived type: a plain eFolderInfo made here would have no echo for
    // MakeInstance to fill.
    eResource* NewObject(unsigned long) const override { return new eGameFolderInfo; }

    // Stays 0 unless a folder's settings or its parent's give a value, so the 4 expected below
    // shows that it was read and copied.
    int echo = 0;
};

class eGameManager : public xAudio::xSound::eManager {
protected:
    // The point where a game substitutes its own description type; the folders of this manager
    // then carry an echo.
    xAudio::xSound::eFolderInfo* CreateFolderInfo() const override { return new eGameFolderInfo; }
};

TEST_F(SoundAlloc, DerivedDescriptionsAddKeysAndCopyThem)
{
    eGameManager game;
    // The cast gives null if the manager made a base description, so the check below also proves
    // that the override was used. The trailing slash in the name is accepted.
    const auto* drum = dynamic_cast<const eGameFolderInfo*>(game.CreateFolder("drum/")->info.get());
    ASSERT_NE(drum, nullptr);
    EXPECT_EQ(drum->echo, 4);
    EXPECT_EQ(drum->loudness.str(), "far");
    // The kit's own description starts as a copy of the drum's, which is where its echo of 4 and
    // its tag come from.
    const auto* kit = dynamic_cast<const eGameFolderInfo*>(game.CreateFolder("drum/kit")->info.get());
    ASSERT_NE(kit, nullptr);
    EXPECT_EQ(kit->echo, 4);
    EXPECT_EQ(kit->tag.str(), "music");
    EXPECT_TRUE(kit->loudness.empty());  // the class is not inherited
    // The base description ignores the key.
    EXPECT_EQ(manager.CreateFolder("drum")->info->tag.str(), "music");
    // A name with many levels is made level by level.
    string deep = "drum";
    // The name grows to 4 + 2 * 2000 = 4004 characters, and the drum's tag has to be handed down
    // through 2000 levels to reach the last folder.
    for (int i = 0; i < 2000; ++i)
        deep += "/d";
    EXPECT_EQ(game.CreateFolder(deep)->info->tag.str(), "music");
}

TEST_F(SoundAlloc, AllocStartsHandlesGoStaleAndSlotsAreReused)
{
    const eHandle h = manager.Alloc("bell", PLAY | AMBIENT, Vec3(ZERO_VALUE));
    ASSERT_TRUE(h.IsValid());
    eSample* s = manager.Sample(h);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->Started());
    EXPECT_TRUE(s->playing);
    EXPECT_TRUE(s->ambient);
    EXPECT_EQ(s->entry->name, "ring");
    EXPECT_EQ(s->Info()->tag.str(), "effects");
    // The order matters: level and loop mode are set before the start, so the voice does not begin
    // with other values.
    EXPECT_EQ(CallsOf(h), (std::vector<eCall::eOp>{eCall::voiceVolume, eCall::voiceLoop, eCall::voiceStart}));
    // Noted before Free, after which the record can no longer be reached through the handle.
    const xPlatform::eSoundOutput::eHandle voice = s->sample;

    manager.Free(h);
    EXPECT_EQ(manager.Sample(h), nullptr);
    EXPECT_EQ(provider.Output().Voice(voice), nullptr);  // an ambient voice is released
    const eHandle again = manager.Alloc("bell/ring", PLAY | AMBIENT, Vec3(ZERO_VALUE));
    // The slot is the same but the handle differs, so a handle carries more than its slot. That is
    // what lets Sample tell the old sound from the new one and return null for the old.
    EXPECT_EQ(again.Slot(), h.Slot());
    EXPECT_NE(again, h);
    EXPECT_EQ(manager.Sample(h), nullptr);
    manager.Stop(h);  // stale: the new sound plays on
    EXPECT_TRUE(manager.Sample(again)->playing);
}

TEST_F(SoundAlloc, RefusedSoundsAndTheirWarnings)
{
    struct Case {
        const char* name;
        unsigned long flags;
        Vec3 position;
        const char* warning;  // null: refused silently
    };
    // The warnings cover a name that matches nothing, a folder without files and a folder that
    // lacks the file asked for. The last case is a known sound that is merely too far away, 50
    // units against a maximum of 40, which is ordinary in play and gives no message.
    const Case cases[] = {
        {"nothing", PLAY, Vec3(ZERO_VALUE), "unknown sound file 'nothing'"},
        {"empty", PLAY, Vec3(ZERO_VALUE), "unknown sound file 'empty'"},
        {"bell/chime", PLAY, Vec3(ZERO_VALUE), "unknown sound file 'bell/chime'"},
        // Beyond the bell's 40 units, a positional sound is not allocated.
        {"bell", PLAY, Vec3(50, 0, 0), nullptr},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so that the text of one cannot satisfy or spoil the check
        // of the next.
        xTest::eConsoleCapture capture;
        EXPECT_FALSE(manager.Alloc(c.name, c.flags, c.position).IsValid()) << c.name;
        if (c.warning)
            EXPECT_NE(capture.Text().find(c.warning), string::npos) << capture.Text();
        else
            EXPECT_EQ(capture.Text(), "") << c.name;
    }
    // An ambient sound has no distance.
    EXPECT_TRUE(manager.Alloc("bell", PLAY | AMBIENT, Vec3(50, 0, 0)).IsValid());
}

TEST_F(SoundAlloc, FileThatFailedToLoadIsNotReadAgain)
{
    {
        // The block ends this capture before the second one starts, so the later check sees only
        // what the second Alloc prints.
        xTest::eConsoleCapture capture;
        EXPECT_FALSE(manager.Alloc("broken", PLAY, Vec3(ZERO_VALUE)).IsValid());
        EXPECT_NE(capture.Text().find("error loading sound file '/sound/broken/bad.wav'"), string::npos)
            << capture.Text();
    }
    xTest::eConsoleCapture capture;
    // Still refused, but without a message: the failure is remembered with the file.
    EXPECT_FALSE(manager.Alloc("broken", PLAY, Vec3(ZERO_VALUE)).IsValid());
    EXPECT_EQ(capture.Text(), "");
}

TEST_F(SoundAlloc, UnknownChannelPlaysOnTheFirst)
{
    xTest::eConsoleCapture capture;
    const eHandle h = manager.Alloc("odd", PLAY | AMBIENT, Vec3(ZERO_VALUE));
    ASSERT_TRUE(h.IsValid());
    // The sound is not dropped for a bad tag; it goes to channel index 0 and the warning names
    // both the tag and the folder.
    EXPECT_EQ(manager.Sample(h)->channel, 0);
    EXPECT_NE(capture.Text().find("Unknown channel \"nowhere\" for sound : \"odd\""), string::npos) << capture.Text();
}

// A set of three titles after three sounds means that none was repeated. Independent random picks
// would manage that in 6 of 27 rounds, and in all three rounds only about once in 91 runs, so
// passing points to a real shuffle.
TEST_F(SoundAlloc, ShuffledRoundPlaysEveryFileOnce)
{
    for (int round = 0; round < 3; ++round) {
        std::set<string> titles;
        for (int i = 0; i < 3; ++i) {
            const eHandle h = manager.Alloc("wind", PLAY | AMBIENT, Vec3(ZERO_VALUE));
            ASSERT_TRUE(h.IsValid());
            titles.insert(manager.Sample(h)->entry->name);
            // Freed at once, so the choice of the next file does not depend on sounds still
            // playing.
            manager.Free(h);
        }
        EXPECT_EQ(titles, (std::set<string>{"a", "b", "c"})) << "round " << round;
    }
}

TEST_F(SoundAlloc, PausedOrDisabledAllocatesNothing)
{
    // An ambient sound at the origin would otherwise be accepted, as the last line shows, so the
    // refusals come from the pause and the setting alone.
    manager.Pause(true);
    EXPECT_FALSE(manager.Alloc("bell", PLAY | AMBIENT, Vec3(ZERO_VALUE)).IsValid());
    manager.Pause(false);
    SndDisable() = true;
    EXPECT_FALSE(manager.Alloc("bell", PLAY | AMBIENT, Vec3(ZERO_VALUE)).IsValid());
    SndDisable() = false;
    EXPECT_TRUE(manager.Alloc("bell", PLAY | AMBIENT, Vec3(ZERO_VALUE)).IsValid());
}

TEST_F(SoundAlloc, PauseStopsPlayingSoundsAndResumeRestartsTheLooped)
{
    // The three differ in what resuming does with them: the looped ones, ambient or positional,
    // start again, and the one-shot does not.
    const eHandle looped = manager.Alloc("bell", PLAY | LOOP | AMBIENT, Vec3(ZERO_VALUE));
    const eHandle once = manager.Alloc("wind/a", PLAY | AMBIENT, Vec3(ZERO_VALUE));
    const eHandle positional = manager.Alloc("wind/b", PLAY | LOOP, Vec3(1, 0, 0));
    manager.Quant();  // the positional one gets its voice
    for (const eHandle h : {looped, once, positional})
        ASSERT_TRUE(manager.Sample(h)->playing);
    // The voices are noted before the pause, so that the calls are looked up by the voice each
    // sound had then.
    const auto loopedVoice = manager.Sample(looped)->sample;
    const auto onceVoice = manager.Sample(once)->sample;
    const auto positionalVoice = manager.Sample(positional)->sample;
    // Drops the calls made while starting, so the comparisons below see those of the pause alone.
    provider.Output().ClearCalls();

    manager.Pause(true);
    EXPECT_TRUE(manager.Paused());
    EXPECT_EQ(CallsOf(looped, loopedVoice), std::vector<eCall::eOp>{eCall::voiceEnd});
    EXPECT_EQ(CallsOf(once, onceVoice), std::vector<eCall::eOp>{eCall::voiceEnd});
    EXPECT_EQ(CallsOf(positional, positionalVoice), std::vector<eCall::eOp>{eCall::voiceEnd});
    for (const eHandle h : {looped, once, positional}) {
        EXPECT_FALSE(manager.Sample(h)->playing);
        EXPECT_TRUE(manager.Sample(h)->Paused());
    }
    // Quant frees sounds that no longer play, so it has to tell a paused one from an ended one;
    // otherwise nothing would be left to resume.
    manager.Quant();  // paused sounds stay allocated
    for (const eHandle h : {looped, once, positional})
        EXPECT_NE(manager.Sample(h), nullptr);

    provider.Output().ClearCalls();
    manager.Pause(false);
    EXPECT_TRUE(manager.Sample(looped)->playing);
    EXPECT_TRUE(manager.Sample(positional)->playing);
    EXPECT_FALSE(manager.Sample(once)->playing);  // a one-shot does not resume
    // Counted over the whole log rather than per voice, which would also catch a start of the
    // one-shot on some other voice.
    std::vector<eCall::eOp> starts;
    for (const eCall& call : provider.Output().Calls())
        if (call.op == eCall::voiceStart)
            starts.push_back(call.op);
    EXPECT_EQ(starts.size(), 2u);
    EXPECT_TRUE(provider.Output().VoicePlaying(manager.Sample(looped)->sample));
    EXPECT_TRUE(provider.Output().Voice(manager.Sample(positional)->sample)->loop);
    manager.Quant();  // the resumed one-shot is freed
    EXPECT_EQ(manager.Sample(once), nullptr);
    EXPECT_NE(manager.Sample(looped), nullptr);
}

// Filled by the handler, which captures nothing and so cannot write to locals of the test. The -1
// marks that it was not asked.
float askedMin = -1, askedMax = -1;

TEST_F(SoundAlloc, AudibilityFactorOfTheInstalledHandler)
{
    // The handler the scene library installed at load is put back at the end.
    const xAudio::xSound::eAudibilityHandler loaded = xAudio::xSound::GetAudibilityHandler();
    // Returns 0.1 beyond x = 10 and 0.5 nearer, so the two positional sounds below can be told
    // apart by their volume.
    xAudio::xSound::SetAudibilityHandler([](const Vec3& p, float nearDistance, float farDistance) {
        askedMin = nearDistance;
        askedMax = farDistance;
        return p.x > 10 ? 0.1f : 0.5f;
    });
    const eHandle near = manager.Alloc("bell", PLAY, Vec3(1, 0, 0));
    const eHandle far = manager.Alloc("bell", PLAY, Vec3(20, 0, 0));
    const eHandle flat = manager.Alloc("bell", PLAY | AMBIENT, Vec3(20, 0, 0));
    // The handler receives the distances of the bell's loudness class, not fixed ones.
    EXPECT_EQ(askedMin, 2.f);
    EXPECT_EQ(askedMax, 40.f);
    // channel volume 0.5 x the file's 1 x the factor; ambient sounds take none
    EXPECT_FLOAT_EQ(manager.Sample(near)->volume, 0.25f);
    // 0.5 x 1 x 0.1 = 0.05 for the far sound, against 0.5 x 1 x 0.5 = 0.25 for the near one.
    EXPECT_FLOAT_EQ(manager.Sample(far)->volume, 0.05f);
    EXPECT_FLOAT_EQ(manager.Sample(flat)->volume, 0.5f);
    // The volume before the audibility factor is kept apart, so the factor can be applied again
    // when the channel volume changes.
    EXPECT_FLOAT_EQ(manager.Sample(near)->requestedVolume, 0.5f);
    // The positional sound has no voice until this pass, and the level is checked on the voice
    // itself.
    manager.Quant();
    const xPlatform::eSoundOutput::eVoice* voice = provider.Output().Voice(manager.Sample(near)->sample);
    ASSERT_NE(voice, nullptr);
    EXPECT_FLOAT_EQ(voice->left, 0.25f);
    // A channel volume reaches every sound of the channel, factor applied.
    manager.SetVolume(eTag("effects"), 1.0f);
    // Now 1.0 x 1 x 0.5 = 0.5: computed afresh from the unfactored volume, not scaled from the
    // last result.
    EXPECT_FLOAT_EQ(manager.Sample(near)->volume, 0.5f);
    EXPECT_FLOAT_EQ(manager.Sample(flat)->volume, 1.0f);
    manager.SetVolume(eTag("unknown"), 0.0f);  // changes nothing
    EXPECT_FLOAT_EQ(manager.Sample(flat)->volume, 1.0f);
    // The handler is not part of the manager and would stay in force for later tests.
    xAudio::xSound::SetAudibilityHandler(loaded);
}

TEST_F(SoundAlloc, QuantFreesUnstartedAndEndedSounds)
{
    const eHandle idle = manager.Alloc("bell", 0, Vec3(ZERO_VALUE));
    const eHandle ended = manager.Alloc("bell", PLAY | AMBIENT, Vec3(ZERO_VALUE));
    const eHandle stopped = manager.Alloc("bell", PLAY | LOOP | AMBIENT, Vec3(ZERO_VALUE));
    ASSERT_TRUE(idle.IsValid());
    // Ended at the output without telling the manager, as when a sound runs out; Quant has to find
    // this by asking the provider.
    provider.Output().EndVoice(manager.Sample(ended)->sample);  // played out
    manager.Stop(stopped);
    manager.Quant();
    EXPECT_EQ(manager.Sample(idle), nullptr);
    EXPECT_EQ(manager.Sample(ended), nullptr);
    EXPECT_EQ(manager.Sample(stopped), nullptr);
}

TEST_F(SoundAlloc, ChannelLimitAndFileInstancesBoundTheVoices)
{
    // Counts the sounds whose voice the output reports as playing. The handles must still be live,
    // since the record is used without a null check.
    const auto voiced = [&](const std::vector<eHandle>& handles) {
        int count = 0;
        for (const eHandle h : handles)
            count += provider.Output().VoicePlaying(manager.Sample(h)->sample);
        return count;
    };
    // Two instances of one file starting at the same moment: the reverb
    // threshold lets only the first through; the other, looped, waits.
    const std::vector<eHandle> same = {manager.Alloc("drum/beat", PLAY | LOOP, Vec3(ZERO_VALUE)),
                                       manager.Alloc("drum/beat", PLAY | LOOP, Vec3(1, 0, 0))};
    manager.Quant();
    EXPECT_EQ(voiced(same), 1);
    // The one held back is pending, not lost: a looped sound may wait for its turn.
    for (const eHandle h : same)
        EXPECT_TRUE(manager.Sample(h)->playing || manager.Sample(h)->Pending());
    // The drum is on the same "music" channel as the kit, so a beat left playing would take one of
    // the two voices counted next.
    for (const eHandle h : same)
        manager.Stop(h);
    manager.Quant();

    // "music" (the kit inherits it from the drum) has a limit of two voices.
    const std::vector<eHandle> kit = {manager.Alloc("drum/kit/x", PLAY | LOOP, Vec3(ZERO_VALUE)),
                                      manager.Alloc("drum/kit/y", PLAY | LOOP, Vec3(ZERO_VALUE)),
                                      manager.Alloc("drum/kit/z", PLAY | LOOP, Vec3(ZERO_VALUE))};
    manager.Quant();
    EXPECT_EQ(voiced(kit), 2);
    // The first allocated of equals wins among looped sounds.
    EXPECT_TRUE(manager.Sample(kit[0])->playing);
    // Three equal looped sounds compete for two voices, so allocation order decides: x and y play,
    // z waits.
    EXPECT_TRUE(manager.Sample(kit[1])->playing);
    EXPECT_TRUE(manager.Sample(kit[2])->Pending());
    manager.Stop(kit[0]);
    manager.Quant();  // the freed voice goes to the waiting one
    manager.Quant();
    EXPECT_TRUE(manager.Sample(kit[2])->playing);
}

// A minimum distance of 0 gives no attenuation at any distance, at the
// listener's own position too: the sounds rank by allocation alone.
TEST_F(SoundAlloc, ZeroMinimumDistanceRanksByAllocation)
{
    // The test means nothing unless the folder's minimum really is 0, so this is asserted first.
    ASSERT_EQ(manager.CreateFolder("hum")->info->minDistance, 0.f);
    // The first hum sits at the listener, where minimum and distance are both 0 and a quotient of
    // the two would be undefined. The second is 3 units away, yet must rank no differently except
    // by its later allocation.
    const std::vector<eHandle> hums = {manager.Alloc("hum/low", PLAY | LOOP, Vec3(ZERO_VALUE)),
                                       manager.Alloc("hum/high", PLAY | LOOP, Vec3(3, 0, 0)),
                                       manager.Alloc("wind/a", PLAY | LOOP, Vec3(1, 0, 0))};
    manager.Quant();
    // "effects" has two voices: the wind, within its 5 units, is heard
    // first, then the earlier hum.
    EXPECT_TRUE(manager.Sample(hums[2])->playing);
    EXPECT_TRUE(manager.Sample(hums[0])->playing);
    EXPECT_TRUE(manager.Sample(hums[1])->Pending());
}

TEST_F(SoundAlloc, AudioStopTakesVoicesBackAndStartGivesDataAgain)
{
    const eHandle h = manager.Alloc("bell", PLAY | LOOP, Vec3(1, 0, 0));
    manager.Quant();
    ASSERT_TRUE(manager.Sample(h)->Valid());
    // Voices and sound data belong to the device and go with it, but the manager's records stay:
    // the same handle is used throughout.
    Stop();
    EXPECT_FALSE(manager.Sample(h)->Valid());
    EXPECT_EQ(provider.Output().VoiceCount(), 0u);
    EXPECT_EQ(manager.Sample(h)->file->data, 0u);
    Start();
    // The data handle was 0 after the stop, so a value here means that the file's data was handed
    // to the provider again, and its length of 100 frames confirms the contents.
    EXPECT_NE(manager.Sample(h)->file->data, 0u);
    EXPECT_EQ(provider.Output().DataLength(manager.Sample(h)->file->data), 100u);
}

TEST_F(SoundAlloc, ListenerFacesTheHorizon)
{
    xAudio::xSound::eListener listener;
    listener.position = Vec3(1, 2, 3);
    listener.face = Vec3(0, 2, 5);
    manager.Listener(listener);
    // Points into the output itself, so it shows the second Listener call as well. The nine floats
    // are position, face and up.
    const float* l = provider.Output().listener;
    // The face (0, 2, 5) loses its height and becomes (0, 2, 0), which at unit length is (0, 1,
    // 0); the position keeps all three values.
    EXPECT_EQ((std::vector<float>(l, l + 9)), (std::vector<float>{1, 2, 3, 0, 1, 0, 0, 0, 1}));
    listener.face = Vec3(0, 0, 1);  // straight up: no horizontal direction
    manager.Listener(listener);
    // Flattening would leave (0, 0, 0), which has no length to divide by, so the direction is
    // passed on as given.
    EXPECT_EQ((std::vector<float>(l + 3, l + 6)), (std::vector<float>{0, 0, 1}));
}

TEST_F(SoundAlloc, PreloadReadsEveryFileOfAFolder)
{
    manager.Preload("wind");
    manager.Preload("bell/ring");
    // Four files were read, three of the wind and one bell, yet the table did not grow past one
    // slot because each record was reused.
    EXPECT_EQ(manager.SampleCount(), 1u);  // one record, freed after each
    EXPECT_EQ(manager.Sample(eHandle(uint16_t(0), uint16_t(0))), nullptr);
    // The log is compared by size, so that calls made during the preload do not count for the
    // sound allocated next.
    const size_t before = provider.Output().Calls().size();
    EXPECT_TRUE(manager.Alloc("wind/c", PLAY | AMBIENT, Vec3(ZERO_VALUE)).IsValid());
    EXPECT_GT(provider.Output().Calls().size(), before);
}

TEST_F(SoundAlloc, DumpListsTheTable)
{
    manager.Alloc("bell", PLAY | AMBIENT, Vec3(ZERO_VALUE));
    xTest::eConsoleCapture capture;
    manager.Dump();
    // The whole text is compared, so a change to the dump's layout has to be made here too. The
    // loop mark is - because LOOP was not given, and 2D stands for the ambient flag.
    EXPECT_EQ(std::string(capture.Text()),
              "SoundManager dump:\n"
              "> allocated sounds: 1\n"
              "[snd] smp=0 ch=effects playing=+ alloc=+ post=- ambi=2D buffer= [playing] [ambient] "
              "<c(00ffff)>('/sound/bell/ring.wav') valid=+ loop=- mixing=+\n");
}

}  // namespace
