// Sound descriptors through a recording front: what starts, what the
// descriptor keeps, what the scene's instant sounds free, and the stored
// form; and the two name tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/sound/sound_desc.h"
#include "game/sound/sound_global_sound_desc.h"
#include "game/sound/sound_kinds.h"
#include "game/sound/sound_random.h"
#include "io/buffer_stream.h"
#include "io/repository.h"
#include "io/repository_storage.h"
#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/randomizer.h"
#include "tests/game/support/recording_sound_front.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/repository_fixture.h"

namespace {

using Game::Sound::SoundDesc;
using Strings = std::vector<std::string>;

struct EventName {
    int kind;
    const char* name;
};

TEST(SoundKinds, EventAndGroupNamesAreLowerCaseTagsAndUnknownNumbersEmpty)
{
    // The rows straddle the end of the event table: 18 still has a name, while 19 and -1 give an
    // empty tag rather than a neighbour's name.
    const EventName events[] = {{0, "generic"},           {6, "building_destroied"}, {13, "chest_opening"},
                                {16, "building_25_live"}, {18, "caravan_arrived"},   {19, ""},
                                {-1, ""}};
    for (const EventName& row : events)
        EXPECT_EQ(Game::Sound::SoundEventName(row.kind).str(), row.name) << row.kind;
    const EventName groups[] = {{0, "generic"}, {1, "behavior"}, {3, "attack_hit_material"}, {4, ""}, {-1, ""}};
    for (const EventName& row : groups)
        EXPECT_EQ(Game::Sound::GroupKindName(row.kind).str(), row.name) << row.kind;
}

TEST(SoundKinds, GroupKindsAreFoundByTheirExactLowerCaseText)
{
    // Text that matches no kind gives 0, the same number as "generic", so a caller can't tell the
    // two apart. Upper case and a trailing space are enough to miss.
    const EventName rows[] = {{2, "destroyable_building"}, {0, "DESTROYABLE_BUILDING"}, {1, "behavior"},
                              {0, "BEHAVIOR"},            {3, "attack_hit_material"},  {0, "generic"},
                              {0, ""},                     {0, "behavior "}};
    for (const EventName& row : rows)
        EXPECT_EQ(Game::Sound::GroupKindByName(row.name), row.kind) << '"' << row.name << '"';
}

class SoundDescTest : public ::testing::Test {
protected:
    // Descriptors are not handed this front, yet their calls land in it. As a fixture member it
    // outlives the descriptors local to a test, whose destructors still pass it the sounds that
    // play. Its handles count up from 1 in the order of the starts.
    gameSound::RecordingFront front;
};

TEST_F(SoundDescTest, NothingToNameDumpsAndPlaysNothing)
{
    SoundDesc desc(nullptr);
    // Dump appends to its argument, so the text starts non-empty: both a stray addition and a
    // clearing would show.
    string out = "x";
    desc.Dump(out);
    desc.Play(false, Vec3());
    desc.Play(true, Vec3());
    EXPECT_EQ(out, "x");
    EXPECT_TRUE(front.calls.empty());
    EXPECT_FALSE(desc.param.hnd.IsValid());
}

TEST_F(SoundDescTest, AnOwnedPlayKeepsItsHandleAndDumpsActive)
{
    SoundDesc desc(nullptr);
    desc.param.name = "a";
    desc.param.looped = true;
    desc.param.posi = true;
    desc.Play(false, Vec3());
    EXPECT_EQ(front.calls, Strings{"3D a looped -> 1"});
    EXPECT_EQ(desc.param.hnd.value, 1u);
    EXPECT_TRUE(desc.IsPlaying());
    string out;
    desc.Dump(out);
    // The template name comes in the first brackets, empty here, then the sound's name and its
    // flags. "active" appears only while the handle's sound plays.
    EXPECT_EQ(out, "[]a [looped 3D active]");

    desc.UpdatePosition(Vec3(1, 2, 3));
    desc.Stop();
    EXPECT_EQ(front.calls, (Strings{"3D a looped -> 1", "move 1", "free 1"}));
    EXPECT_FALSE(desc.param.hnd.IsValid());
    out.clear();
    desc.param.posi = false;
    desc.templateName = "door";
    desc.Dump(out);
    EXPECT_EQ(out, "[door]a [looped ambient ]");
}

TEST_F(SoundDescTest, AnInstantPlayOfALoopedSoundPlaysOnceAndKeepsTheHandle)
{
    SoundDesc desc(nullptr);
    desc.param.name = "bell";
    desc.param.looped = true;
    // Handle 40 stands for a sound the descriptor already owns. The instant sound gets handle 1,
    // which goes to the front's instant list and must not replace 40. The loop is dropped for this
    // play, since a looped sound would not end by itself and Purge frees only ended ones.
    desc.param.hnd = xAudio::xSound::eHandle(40);
    desc.Play(true, Vec3());
    EXPECT_EQ(front.calls, Strings{"2D bell -> 1"});
    EXPECT_EQ(desc.param.hnd.value, 40u);
    ASSERT_EQ(front.instant.Handles().size(), 1u);
    EXPECT_EQ(front.instant.Handles()[0].value, 1u);
}

TEST_F(SoundDescTest, AnAmbientSoundWithoutAFreeSampleStartsNothingAndClearsTheHandle)
{
    front.samples = false;
    SoundDesc desc(nullptr);
    desc.param.name = "wind";
    // The failed start still overwrites the old handle with an invalid one, and no "free 9" is
    // recorded for it.
    desc.param.hnd = xAudio::xSound::eHandle(9);
    desc.Play(false, Vec3());
    EXPECT_TRUE(front.calls.empty());
    EXPECT_FALSE(desc.param.hnd.IsValid());
}

TEST_F(SoundDescTest, WithoutAReadySceneNothingPlaysAndStopOnlyForgetsTheHandle)
{
    front.ready = false;
    SoundDesc desc(nullptr);
    desc.param.name = "a";
    desc.param.posi = true;
    desc.Play(false, Vec3());
    // The handle is set by hand because the play before it started nothing. Stop then drops it
    // without a "free 3", as there is no ready scene to ask.
    desc.param.hnd = xAudio::xSound::eHandle(3);
    desc.Stop();
    EXPECT_TRUE(front.calls.empty());
    EXPECT_FALSE(desc.param.hnd.IsValid());
}

TEST_F(SoundDescTest, ADescriptorDestroyedWhilePlayingLetsTheSoundEnd)
{
    {
        SoundDesc playing(nullptr);
        playing.param.name = "a";
        playing.param.posi = true;
        playing.Play(false, Vec3());
        SoundDesc ended(nullptr);
        ended.param.name = "b";
        ended.param.posi = true;
        ended.Play(false, Vec3());
        // Sound 2 ends before the scope does, so at destruction the descriptor of "b" has nothing
        // left to hand over, while "a" passes on handle 1.
        front.Finish(2);
    }
    // Only the sound still playing is handed over, and nothing is stopped.
    ASSERT_EQ(front.instant.Handles().size(), 1u);
    EXPECT_EQ(front.instant.Handles()[0].value, 1u);
    EXPECT_EQ(front.calls, (Strings{"3D a -> 1", "3D b -> 2"}));
}

TEST_F(SoundDescTest, AssignmentCopiesAllButTheHandleAndStopsNothing)
{
    SoundDesc source(nullptr);
    source.param = {};
    source.param.name = "a";
    source.param.posi = true;
    source.Play(false, Vec3());
    SoundDesc target(nullptr);
    target.param.name = "b";
    target.param.posi = true;
    target.Play(false, Vec3());
    // The target lets go of handle 2 without freeing it, so sound 2 plays on. It doesn't take the
    // source's handle 1 either, which would give one sound two owners.
    target = source;
    EXPECT_EQ(target.param.name, "a");
    EXPECT_TRUE(target.param.posi);
    EXPECT_FALSE(target.param.hnd.IsValid());
    EXPECT_TRUE(front.IsPlaying(xAudio::xSound::eHandle(2)));
    // Copy construction differs from assignment: it takes the handle along, so the source and the
    // copy both refer to sound 1.
    const SoundDesc copy(source);
    EXPECT_EQ(copy.param.hnd.value, 1u);
    EXPECT_EQ(front.calls, (Strings{"3D a -> 1", "3D b -> 2"}));
}

TEST_F(SoundDescTest, InstantSoundsAreFreedByTheNextPurgeAndAllStoppedAtTheEnd)
{
    Game::Sound::InstantSoundList& instant = front.instant;
    for (uint32_t h = 1; h <= 3; ++h)
        instant.Add(xAudio::xSound::eHandle(front.Start("s", false).value));
    front.calls.clear();
    instant.Purge(1000, front);
    EXPECT_EQ(instant.Handles().size(), 3u);
    // Ended 100 ms after that purge: kept until 566 ms after it.
    front.Finish(1);
    front.Finish(3);
    // This call comes too early to free anything and doesn't restart the interval: the limit stays
    // 1000 + 566 = 1566, so 1565 is still too soon.
    instant.Purge(1100, front);
    instant.Purge(1565, front);
    EXPECT_TRUE(front.calls.empty());
    instant.Purge(1566, front);
    EXPECT_EQ(front.calls, (Strings{"free 1", "free 3"}));
    ASSERT_EQ(instant.Handles().size(), 1u);
    EXPECT_EQ(instant.Handles()[0].value, 2u);

    // Unlike Purge, StopAll frees sound 2 although it is still playing, and ignores the interval.
    instant.StopAll(front);
    EXPECT_EQ(front.calls.back(), "free 2");
    EXPECT_TRUE(instant.Handles().empty());
}

// The text the descriptor stores.
std::string Stored(const Utility::ISDLSerialized& object)
{
    xIo::eMemoryStream stream(256, 256);
    {
        // The writer is destroyed before the buffer is read, so anything it writes on closing is
        // part of the returned text.
        xIo::xSdl::eWriter writer(&stream);
        object.Store(writer);
    }
    return std::string(reinterpret_cast<const char*>(stream.Buffer()), size_t(stream.Size()));
}

// Reads the first item's block of the text into the descriptor.
void Read(SoundDesc& desc, const std::string& text)
{
    xIo::eBufferStream stream(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    xIo::xSdl::eReader reader(&stream);
    for (auto item = reader.begin(); item != reader.end(); ++item) {
        // A fatal assertion returns from the function it stands in, which is why this helper
        // returns void and fills the descriptor through a reference.
        ASSERT_TRUE(item.IsKey("desc"));
        desc.Load(item.Reader());
    }
}

TEST_F(SoundDescTest, TheStoredFormHoldsTheTemplateOrTheParameters)
{
    SoundDesc desc(nullptr);
    desc.param.name = "Door";
    desc.param.looped = true;
    desc.param.hnd = xAudio::xSound::eHandle(4);
    const std::string plain = Stored(desc);
    desc.templateName = "doors";
    const std::string templated = Stored(desc);
    // A template name replaces the whole parameter block, as the parameters then come from the
    // template at each play. The handle is not stored in either form, since it means nothing after
    // a reload.
    EXPECT_EQ(templated.find("param"), std::string::npos) << templated;
    EXPECT_EQ(plain.find("hnd"), std::string::npos) << plain;

    SoundDesc back(nullptr);
    // The stored text has no "posi" because it was false, so a value of true set beforehand shows
    // whether loading resets what it doesn't find.
    back.param.posi = true;
    Read(back, plain);
    EXPECT_EQ(back.param.name, "Door");
    EXPECT_TRUE(back.param.looped);
    // Absent items leave their fields as they were.
    EXPECT_TRUE(back.param.posi);
    EXPECT_TRUE(back.templateName.empty());
    Read(back, templated);
    EXPECT_EQ(back.templateName, "doors");

    SoundDesc odd(nullptr);
    // Unknown items are skipped with all their nested blocks: the handle's inner braces must not
    // keep the name after them from being read, nor may the handle itself be taken from the text.
    Read(odd, "{desc {param {hnd {7 {8}}} {name \"a\"} {other 1}} {extra}}");
    EXPECT_EQ(odd.param.name, "a");
    EXPECT_FALSE(odd.param.looped);
    EXPECT_FALSE(odd.param.hnd.IsValid());
}

class TemplatedSoundDescTest : public RepositoryTest {
protected:
    // The template "step" gets three variants, numbered from 0: "a" is positional, "b" looped and
    // "c" plain, so each start in the record tells which was drawn. The files must be written and
    // mounted before InitLoad reads them.
    TemplatedSoundDescTest()
    {
        Write("res/Sound/Snd_Playlists.xml",
              "<root><f><t><s_name>step</s_name><v><s_name>a</s_name><b_posi>true</b_posi></v>"
              "<v><s_name>b</s_name><b_looped>true</b_looped></v><v><s_name>c</s_name></v></t></f></root>");
        Write("res/Sound/Snd_Effect.xml", "<root></root>");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
        EXPECT_TRUE(global.InitLoad());
    }
    ReportRecorder reports;
    Game::Sound::GlobalSoundDesc global;
    gameSound::RecordingFront front;
};

TEST_F(TemplatedSoundDescTest, EachPlayTakesAFreshVariantFromTheSoundSequenceAlone)
{
    Game::Sound::SeedSoundRandom(7);
    // Copies of the two shared randomizers, compared after the plays. A sound that drew from
    // either would shift the numbers other code gets from it.
    const xRnd::eRandomizer synced = xRnd::synced;
    const xRnd::eRandomizer free = xRnd::std;
    SoundDesc desc(&global);
    desc.templateName = "step";
    for (int i = 0; i < 4; ++i) {
        // Each play replaces the parameters as a whole: the third one records "2D c" without the
        // loop left over from "b".
        desc.Play(false, Vec3());
        desc.Stop();
    }
    // From seed 7 the sequence gives variants 1, 1, 2, 1.
    EXPECT_EQ(front.calls, (Strings{"2D b looped -> 1", "free 1", "2D b looped -> 2", "free 2", "2D c -> 3",
                                    "free 3", "2D b looped -> 4", "free 4"}));
    EXPECT_EQ(xRnd::synced.state, synced.state);
    EXPECT_EQ(xRnd::synced.count, synced.count);
    EXPECT_EQ(xRnd::std.count, free.count);
}

TEST_F(TemplatedSoundDescTest, AnUnknownTemplateClearsTheNameAndAnInstantPlayTakesTheVariantsHandle)
{
    SoundDesc desc(&global);
    desc.param.name = "kept";
    // Template names are matched with their case, so "Step" is not "step". The old name is cleared
    // rather than played in its place, and no report is made.
    desc.templateName = "Step";
    desc.Play(false, Vec3());
    EXPECT_TRUE(desc.param.name.empty());
    EXPECT_TRUE(front.calls.empty());

    Game::Sound::SeedSoundRandom(7);
    desc.templateName = "step";
    // Seed 7 draws variant 1 first, so "b" plays, without its loop. The variant's parameters are
    // copied with their invalid handle, so 30 is lost, whereas an instant play without a template
    // keeps the handle.
    desc.param.hnd = xAudio::xSound::eHandle(30);
    desc.Play(true, Vec3());
    EXPECT_EQ(front.calls, Strings{"2D b -> 1"});
    EXPECT_FALSE(desc.param.hnd.IsValid());
    EXPECT_TRUE(reports.lines.empty());
}

}  // namespace
