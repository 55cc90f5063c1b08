/*
 * Checks how a scene spreads signals to entities, how audible a point is under fog, how activity
 * and pause events drive the sound manager, and how a looping sound repeats its signal as game
 * time moves. One fixture stands entities in the main storage as spheres, where a spawned signal
 * finds them; the other mounts a small sound repository and moves the clock by hand. Probes on the
 * entities write each signal to a log that the tests compare. Signals are heard only in game mode,
 * so a test has to switch it on first.
 */
#include "scene/scene/scene_sound.h"

#include <gtest/gtest.h>

#include "../entity/probe.h"
#include "audio/provider_output.h"
#include "audio/sound_buffer.h"
#include "base/event_value.h"
#include "base/set.h"
#include "geometry/bounding_object.h"
#include "io/repository.h"
#include "loombase/quant.h"
#include "quant_frames.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_events.h"
#include "scene/scene/scene_fog.h"
#include "scene/scene/scene_players.h"
#include "scene/scene/scene_signal.h"
#include "scene/spatial/spatial_area.h"
#include "scene/spatial/spatial_extender.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "tests/audio/wave_bytes.h"
#include "tests/support/repository_fixture.h"

namespace {

using xEntity::NC_Signal;
using xScene::xSignal::eTemplate;
using eSphere = xGeometry::eBoundingTemplate<xGeometry::eSphere3>;

// Registered at file scope, so both kinds exist before a test runs. The list test expects "horn"
// directly after "alarm"; a kind listed between them would break it.
const xScene::xSignal::eRegisteredType alarmKind("alarm");
const xScene::xSignal::eRegisteredType hornKind("horn");

// A scene whose entities stand in the main storage as small spheres.
class SceneSoundTest : public testing::Test {
protected:
    SceneSoundTest() { scene.Create(); }
    ~SceneSoundTest() override
    {
        // The areas leave the main storage while the scene still stands, since each was set up
        // with an entity registered there.
        for (auto& placed : entities)
            placed->area.Remove();
        scene.Destroy();
    }

    // The area is given the address of the shape, so the two live together on the heap: the vector
    // of pointers may grow without moving them.
    struct ePlaced {
        xTest::eTestEntity* entity;
        eSphere shape;
        xSpatial::eArea area;
    };

    // Makes an entity that a signal can find and that reports it twice: the probe logs
    // "name:code", and its handler adds the name of the signal to heard. The position goes both to
    // the entity and to the sphere, and it is the sphere that stands in the storage.
    xTest::eTestEntity* At(const char* name, const Vec3& position, int player = 0)
    {
        auto placed = std::make_unique<ePlaced>();
        placed->entity = new xTest::eTestEntity;
        placed->entity->InitPlacement(position, Vec3(1, 0, 0), xEntity::eEntity::eIP_Position);
        placed->entity->Player(xScene::ePlayerId(uint8_t(player)));
        placed->entity->Probe(name, {xTest::Plain<NC_Signal>()}, &log)->On(NC_Signal::Id(), [this](xTest::eProbe&,
                                                                                               xEntity::eNotify& n) {
            heard.push_back(static_cast<NC_Signal&>(n).report->name.c_str());
        });
        scene.RegisterEntity(placed->entity, true);
        placed->shape.center = position;
        placed->shape.radius = 0.5f;
        placed->area.Construct(xSpatial::MainStorage(), &placed->shape, 2, 0);
        placed->area.Setup(placed->entity, 0);
        placed->area.Insert(-1);
        entities.push_back(std::move(placed));
        // The local pointer is empty after the move, hence the way through the vector.
        return entities.back()->entity;
    }

    static eTemplate Signal(const char* text)
    {
        eTemplate signal;
        xTest::eTextReader in(text);
        signal.Load(in.reader);
        return signal;
    }

    xTest::eLog log;
    strings heard;
    xScene::eScene scene;
    std::vector<std::unique_ptr<ePlaced>> entities;
};

TEST_F(SceneSoundTest, TemplatesReadAnOptionalNameAndARadius)
{
    const eTemplate alarm = Signal("Alarm 40");
    EXPECT_TRUE(alarm.Valid());
    // The text says "Alarm": the case of a signal's name makes no difference to its tag.
    EXPECT_EQ(alarm.name, eTag("alarm"));
    EXPECT_EQ(alarm.radius, 40.0f);
    const eTemplate silent = Signal("12.5");
    // A radius alone is read well enough, but a template without a name is not valid.
    EXPECT_FALSE(silent.Valid());
    EXPECT_EQ(silent.radius, 12.5f);
    EXPECT_FALSE(eTemplate().Valid());
}

TEST_F(SceneSoundTest, ASignalReachesTheEntitiesInItsSphereButNotItsSource)
{
    xTest::eTestEntity* bell = At("bell", Vec3(0, 0, 0));
    At("near", Vec3(5, 0, 0));
    At("far", Vec3(50, 0, 0));
    // The centre lies 10.3 away, outside the radius of 10, but the sphere of 0.5 reaches in to
    // 9.8. So touching the signal's sphere is enough.
    At("edge", Vec3(0, 10.3f, 0));
    // Collects the ids of the scene events sent from here on, limited to EVENT_SIGNAL.
    xTest::eSceneEvents events({xScene::EVENT_SIGNAL});
    const eTemplate alarm = Signal("alarm 10");

    // Outside game mode nothing is heard and nothing announced.
    xScene::xSignal::Spawn(alarm, bell, Vec3(0, 0, 0), nullptr);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(events.ids.empty());

    scene.GameMode(true);
    xScene::xSignal::Spawn(alarm, bell, Vec3(0, 0, 0), nullptr);
    const string code = std::to_string(NC_Signal::Id());
    // The source "bell" stands at the very centre and is left out; "far" is out of reach at 50.
    EXPECT_EQ(log, (xTest::eLog{"near:" + code, "edge:" + code}));
    EXPECT_EQ(heard, (strings{"alarm", "alarm"}));
    // One event for the whole signal, though two entities heard it.
    EXPECT_EQ(events.ids, std::vector<uint32_t>{xScene::EVENT_SIGNAL});

    // Without a source, everyone in reach hears it; the trace names each.
    log.clear();
    xTest::eConsoleCapture capture;
    auto* trace = static_cast<xSet::eSet<bool>*>(xSet::Find("dbg_signal", &typeid(bool)));
    ASSERT_NE(trace, nullptr);
    *trace = true;
    xScene::xSignal::Spawn(alarm, nullptr, Vec3(0, 0, 0), nullptr);
    *trace = false;
    // "bell" is no longer the source and counts too, beside "near" and "edge".
    EXPECT_EQ(log.size(), 3u);
    EXPECT_NE(capture.Text().find("Signal -> "), string::npos) << capture.Text();
    EXPECT_NE(capture.Text().find(" : alarm"), string::npos) << capture.Text();
}

TEST(SceneSignals, TheEditorListsTheRegisteredSignals)
{
    xRix::eBrowseItems items;
    xScene::xSignal::GetSignals(items, nullptr, xRix::eItemsDefault);
    EXPECT_NE(std::find(items.items.begin(), items.items.end(), "alarm"), items.items.end());
    const auto alarm = std::find(items.items.begin(), items.items.end(), "alarm");
    ASSERT_NE(alarm + 1, items.items.end());
    EXPECT_EQ(*(alarm + 1), "horn");
}

TEST_F(SceneSoundTest, WithTheFogOnSoundsAreHeardByTheUsersActors)
{
    // Between the two distances the sound fades linearly: at 20 in 10..30 it is (30 - 20) / (30 -
    // 10) = 0.5. At the far distance itself it is already 0.
    const struct {
        float distance, nearDistance, farDistance, heard;
    } cases[] = {
        {5, 10, 30, 1.0f}, {20, 10, 30, 0.5f}, {40, 10, 30, 0.0f}, {30, 10, 30, 0.0f},
        // Equal distances: inside or not, never a division by zero.
        {5, 10, 10, 1.0f}, {20, 10, 10, 0.0f},
    };
    xTest::eTestEntity* scout = At("scout", Vec3(0, 0, 0), 2);
    scout->ActorId(xEntity::eActorId(4));
    scene.RegisterActor(scout, true);
    // Belongs to another player than the user chosen below, so standing close to a sound makes it
    // no more audible.
    xTest::eTestEntity* stranger = At("stranger", Vec3(100, 0, 0), 3);
    stranger->ActorId(xEntity::eActorId(5));
    scene.RegisterActor(stranger, true);

    EXPECT_EQ(xScene::xSound::Audibility(Vec3(500, 0, 0), 10, 30), 1.0f);  // no fog
    xScene::xFog::eFog::Get()->Enabled(true);
    // No user actor: nobody hears it.
    EXPECT_EQ(xScene::xSound::Audibility(Vec3(100, 0, 0), 10, 30), 0.0f);
    xScene::ePlayers::Get()->User(xScene::ePlayerId(2));
    // The scout stands at the origin, so the x coordinate of each point is its distance from the
    // listener.
    for (const auto& test : cases)
        EXPECT_FLOAT_EQ(xScene::xSound::Audibility(Vec3(test.distance, 0, 0), test.nearDistance, test.farDistance),
                        test.heard)
            << test.distance << " in " << test.nearDistance << ".." << test.farDistance;
    scene.RegisterActor(scout, false);
    scene.RegisterActor(stranger, false);
}

TEST_F(SceneSoundTest, SoundsPlayOnlyWhileBothActivitiesAreOn)
{
    xScene::xSound::eManager& sound = *xScene::xSound::eManager::SE_Find();
    auto send = [](uint32_t id, bool on) {
        eEventValue<bool> payload(&on);
        eEvent(id, &payload).Send();
    };
    // The first event sets both.
    send(xScene::xSound::eManager::kActivityA, true);
    EXPECT_TRUE(sound.Active());
    EXPECT_FALSE(sound.Paused());
    send(xScene::xSound::eManager::kActivityB, false);
    EXPECT_FALSE(sound.Active());
    EXPECT_TRUE(sound.Paused());
    send(xScene::xSound::eManager::kActivityA, false);
    send(xScene::xSound::eManager::kActivityB, true);
    // B is on again but A is off: one activity cannot make up for the other.
    EXPECT_TRUE(sound.Paused());
    send(xScene::xSound::eManager::kActivityA, true);
    EXPECT_TRUE(sound.Active());
    EXPECT_FALSE(sound.Paused());

    // The game's pause while active, with its two console lines.
    xTest::eConsoleCapture capture;
    send(xScene::xSound::eManager::kGamePause, true);
    EXPECT_TRUE(sound.Paused());
    // One line is written before the change and one after it: "pause is" goes from 0 to 1 while
    // the request, "pause in", stays 1.
    EXPECT_NE(capture.Text().find("pause in=1 pause is=0 active=1"), string::npos) << capture.Text();
    EXPECT_NE(capture.Text().find("pause in=1 pause is=1 active=1"), string::npos) << capture.Text();
    send(xScene::xSound::eManager::kGamePause, false);
    EXPECT_FALSE(sound.Paused());
}

TEST_F(SceneSoundTest, TheFirstActivityEventOfAnInactiveStartSetsBoth)
{
    // The test needs a manager that has had no activity event yet, which the fixture's new scene
    // gives it.
    xScene::xSound::eManager& sound = *xScene::xSound::eManager::SE_Find();
    bool off = false;
    eEventValue<bool> payload(&off);
    eEvent(xScene::xSound::eManager::kActivityB, &payload).Send();
    EXPECT_FALSE(sound.Active());
    EXPECT_TRUE(sound.Paused());
}

}  // namespace

namespace {

// A scene over a repository with one sound folder whose looping sound
// signals every two seconds, heard by a probe next to it.
class SceneLoopingSoundTest : public RepositoryTest {
protected:
    SceneLoopingSoundTest()
    {
        // The setting is shared by the whole process; with it on, the sounds of these tests could
        // not be counted on to play.
        SndDisable() = false;
        Write("d/sound/bell/ring.wav", xAudioTest::Wave(100));
        // The signal has a radius of 10 and a period of 2 seconds, which are the 2000 ms the test
        // steps through.
        Write("d/sound/bell/folder.set", "{folder {tag effects} {signal alarm 10} {signalperiod 2}}");
        Write("d/sound/sound.set", "{sound {percent \"effects\" 50}}");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "d"), "/", 0);
        xAudio::SetProvider(&provider);
        provider.Init(nullptr, nullptr, 16, 44100);
        scene.Create();
        eEvent started(10016);
        // Sent to the sound manager alone, unlike the events above, which are sent without a
        // receiver.
        started.Send(static_cast<xAudio::xSound::eManager*>(xScene::xSound::eManager::SE_Find()));
        scene.GameMode(true);
        listener = new xTest::eTestEntity;
        listener->Probe("ear", {xTest::Plain<NC_Signal>()}, &log);
        scene.RegisterEntity(listener, true);
        // The ear is 4 away from the origin, where the sounds start, and so well within the
        // signal's radius of 10.
        shape.center = Vec3(4, 0, 0);
        shape.radius = 0.5f;
        area.Construct(xSpatial::MainStorage(), &shape, 2, 0);
        area.Setup(listener, 0);
        area.Insert(-1);
    }
    ~SceneLoopingSoundTest() override
    {
        area.Remove();
        scene.Destroy();
        // The voices are released while their provider is still set; only then is the provider, a
        // member about to die, taken away.
        xAudio::xSound::ReleaseVoicePool();
        xAudio::SetProvider(nullptr);
        eQuantImpl::current = savedTime;
    }

    static xSet::eSet<bool>& SndDisable()
    {
        return *static_cast<xSet::eSet<bool>*>(xSet::Search("snd_disable", &typeid(bool)));
    }
    // Game time on by the milliseconds, then the sound manager's quant.
    void Advance(uint32_t milliseconds)
    {
        eQuantImpl::current += milliseconds;
        xScene::xSound::eManager::SE_Find()->Quant();
    }

    // Taken when the fixture is built, before any Advance, so that the destructor can put the
    // shared clock back for later tests.
    uint32_t savedTime = eQuantImpl::current;
    xAudio::eProviderOutput provider;
    xScene::eScene scene;
    xTest::eLog log;
    xTest::eTestEntity* listener = nullptr;
    eSphere shape;
    xSpatial::eArea area;
};

TEST_F(SceneLoopingSoundTest, ALoopingSoundSignalsAtStartAndEachPeriodUntilStopped)
{
    // "sound.set" was read when the scene was made.
    ASSERT_NE(xScene::xSound::eManager::SE_Find()->Channel(eTag("effects")), nullptr);
    const xAudio::xSound::eHandle handle = xScene::xSound::Start("bell", Vec3(0, 0, 0), true, nullptr, nullptr);
    ASSERT_TRUE(xScene::xSound::IsPlaying(handle));
    // The first signal comes with the start itself, before any quant.
    EXPECT_EQ(log.size(), 1u);
    // One millisecond short of the period, so nothing new; the next single millisecond completes
    // the 2000.
    Advance(1999);
    EXPECT_EQ(log.size(), 1u);
    Advance(1);
    EXPECT_EQ(log.size(), 2u);
    Advance(2000);
    EXPECT_EQ(log.size(), 3u);
    xScene::xSound::Stop(handle, false);
    // Time for two more periods, which would have brought the log to 5 had the stop not ended the
    // signals.
    Advance(4000);
    EXPECT_EQ(log.size(), 3u);
    // A sound started once signals once.
    xScene::xSound::Start("bell", Vec3(0, 0, 0), false, nullptr, nullptr);
    Advance(4000);
    // Only the signal of the start was added, although two periods went by.
    EXPECT_EQ(log.size(), 4u);
}

}  // namespace
