#include "scene/scene/scene_extenders.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "scene/helper/helper_camera_player.h"
#include "scene/helper/helper_events.h"
#include "scene/helper/helper_trigger_threads.h"
#include "scene/helper/helper_waypoints.h"
#include "scene/helper/helper_triggers.h"
#include "scene/scene/scene_current.h"
#include "scene/scene/scene_fog.h"
#include "support/console_capture.h"
#include "support/sdl_text.h"
#include "support/throwing_handler.h"

namespace {

using xScene::eExtender;

// What the test kinds did, in order.
std::vector<string> journal;

// The shape of one test kind.
struct eShape {
    int place;
    xScene::eExtenderQuantOrder order;
    int priority;
};

// A test kind: its record, store place and quant info come from its shape;
// it writes its name to the journal when quanted, initialised or loaded.
class eProbe : public eExtender {
public:
    eProbe(const eStaticInfo& info, eShape shape) : info_(info), shape_(shape) {}
    const eStaticInfo& E_StaticInfo() const override { return info_; }
    xScene::eExtenderStorePlace StorePlace() const override
    {
        return static_cast<xScene::eExtenderStorePlace>(shape_.place);
    }
    eQuantInfo QuantInfo() const override { return {shape_.order, shape_.priority}; }
    void Quant() override { journal.push_back(string("quant ") + E_Name()); }
    void Init() override { journal.push_back(string("init ") + E_Name()); }
    void LoadFrom(xIo::xSdl::eReader& reader, xScene::eExtenderStorePlace) override
    {
        int value = 0;
        reader >> value;
        journal.push_back(string("load ") + E_Name() + " " + std::to_string(value));
    }
    // A block that stays empty is taken back by the writer: write a mark.
    void StoreTo(xIo::xSdl::eWriter& writer, xScene::eExtenderStorePlace) const override { writer << 1; }

private:
    const eStaticInfo& info_;
    eShape shape_;
};

extern const eExtender::eStaticInfo helperA, t1, qHigh, qZero, qTie, qLow, qSpawner, qLate, atStart, twinFirst,
    twinSecond;

#define PROBE(record, name, at, ...) \
    const eExtender::eStaticInfo record(name, [] () -> eExtender* { return new eProbe(record, __VA_ARGS__); }, \
                                        &eExtender::SE_Dummy, at)

PROBE(helperA, "helper.a", false, {2, xScene::ESQO_None, 0});
PROBE(t1, "t1", false, {0x10001, xScene::ESQO_None, 0});
PROBE(qHigh, "q.high", false, {0, xScene::ESQO_BetweenEntities, 1000});
PROBE(qZero, "q.zero", false, {0, xScene::ESQO_BetweenEntities, 0});
PROBE(qTie, "q.tie", false, {0, xScene::ESQO_BetweenEntities, 0});
PROBE(qLow, "q.low", false, {0, xScene::ESQO_BetweenEntities, -1});
PROBE(qLate, "q.late", false, {0, xScene::ESQO_BetweenEntities, -10});
PROBE(atStart, "t.at_start", true, {0, xScene::ESQO_None, 0});
PROBE(twinFirst, "t.twin", false, {1, xScene::ESQO_None, 0});
PROBE(twinSecond, "t.twin", false, {2, xScene::ESQO_None, 0});

// Fetches q.late the first time it is quanted.
class eSpawner : public eProbe {
public:
    using eProbe::eProbe;
    void Quant() override
    {
        eProbe::Quant();
        eExtender::SE_Get(qLate);
    }
};
const eExtender::eStaticInfo qSpawner(
    "q.spawner", [] () -> eExtender* { return new eSpawner(qSpawner, {0, xScene::ESQO_BetweenEntities, -5}); });

// A library kind that writes a mark into its block.
template <class K>
class eWriting : public K {
public:
    void StoreTo(xIo::xSdl::eWriter& writer, xScene::eExtenderStorePlace) const override { writer << 1; }
};

template <class K>
eExtender* MakeWriting()
{
    return eExtender::E_SafeCreateObject([] () -> eExtender* { return new eWriting<K>; });
}

// A collection made current, with its create-at-start kinds made.
class SceneExtendersTest : public testing::Test {
protected:
    void SetUp() override
    {
        journal.clear();
        xScene::SetCurrent(&extenders, nullptr);
        extenders.Init();
    }
    void TearDown() override
    {
        extenders.Delete();
        xScene::SetCurrent(nullptr, nullptr);
    }

    // The block names a store pass writes.
    std::vector<string> StoredNames(int place)
    {
        const string text = xTest::Written([&](auto& w) { extenders.Store(w, place); });
        std::vector<string> names;
        xTest::eTextReader in(text);
        while (in.reader.Check(xIo::xSdl::lexBlockStart)) {
            string name;
            in.reader >> name;
            names.push_back(name);
            in.reader.SkipBlock(false);
        }
        EXPECT_FALSE(names.empty() && !text.empty()) << text;
        return names;
    }

    xScene::eExtenders extenders;
};

TEST(SceneExtenderKindsTest, LibraryKindsHoldTheFirstIds)
{
    const std::pair<const char*, bool> kinds[] = {
        {"skeleton_base", false}, {"skeleton_render_instances", false}, {"deffered_updates", false},
        {"animations", true}, {"view_active_lights", false}, {"spatial.view_pyramid", true},
        {"collision_processor", false}, {"tagged_entities", false}, {"notify_script_stack", false},
        {"contacts", true}, {"script_executor", true}, {"land", false}, {"land.grass", true},
        {"environment", true}, {"env.sky", false}, {"env.eclipse", false}, {"env.blind", false},
        {"env.thunder", false}, {"env.weather", false}, {"merger", false}, {"players", true},
        {"clippers", true}, {"music", true}, {"sound", true}, {"quant_control", true},
        {"static_sprites", true}, {"fog", false}, {"trigger.script_threads", true},
        {"helper/triggers", false}, {"helper/waypoints", false}, {"helper/zone_cache", false},
        {"helper/zones", false}, {"helper/events", false}, {"helper/camera_player", false},
        {"helper.registered_objects_collector", false}, {"networks", true}, {"spatial.storages", true},
    };
    int id = 0;
    auto it = eExtender::IR_Infos().begin();
    for (const auto& [name, atStart] : kinds) {
        ASSERT_FALSE(it == eExtender::IR_Infos().end()) << name;
        const auto& info = static_cast<const eExtender::eStaticInfo&>(*it);
        EXPECT_STREQ(info.name, name);
        EXPECT_EQ(info.id, id) << name;
        EXPECT_EQ(info.autoCreate != 0, atStart) << name;
        ++it;
        ++id;
    }
    // The test program's kinds follow, in their order.
    EXPECT_EQ(helperA.id, id);
    EXPECT_EQ(t1.id, id + 1);
    EXPECT_EQ(xScene::xFog::eFog::static_info.id, 26);
}

TEST(SceneExtenderKindsTest, CreateTakesTheFirstRecordOfExactlyTheName)
{
    eExtender* fog = eExtender::E_Create("fog");
    ASSERT_NE(fog, nullptr);
    EXPECT_STREQ(fog->E_Name(), "fog");
    fog->E_Destroy();
    EXPECT_EQ(eExtender::E_Create("FOG"), nullptr);
    EXPECT_EQ(eExtender::E_Create("no_such_kind"), nullptr);
    eExtender* twin = eExtender::E_Create("t.twin");
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->E_Id(), twinFirst.id);
    twin->E_Destroy();
}

TEST(SceneExtenderKindsTest, ConstructingOutsideTheRegistryIsReported)
{
    EXPECT_EQ(xTest::ErrorTextOf([] { xHelper::eTriggers triggers; }),
              "xScene::eExtender: illeal constructing (extender, 49)\n");
}

TEST(SceneExtenderKindsTest, OutsideASceneLookupsAnswerTheFallback)
{
    ASSERT_EQ(xScene::CurrentExtenders(), nullptr);
    EXPECT_EQ(xScene::xFog::eFog::Get(), nullptr);
    EXPECT_EQ(xScene::xFog::eFog::SE_Find(), nullptr);
    EXPECT_EQ(eExtender::SE_Find(0), nullptr);
}

TEST_F(SceneExtendersTest, InitMakesTheAtStartKindsAndInitialisesThem)
{
    EXPECT_NE(extenders.E_Get(atStart.id), nullptr);
    EXPECT_NE(extenders.E_Get("trigger.script_threads"), nullptr);
    EXPECT_EQ(extenders.E_Get("fog"), nullptr);
    EXPECT_EQ(journal, std::vector<string>{"init t.at_start"});
}

TEST_F(SceneExtendersTest, KindFetchedAfterStartIsMadeWithoutInit)
{
    xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    ASSERT_NE(fog, nullptr);
    EXPECT_EQ(xScene::xFog::eFog::Get(), fog);
    EXPECT_EQ(xScene::xFog::eFog::SE_Find(), fog);
    eExtender::SE_Get(helperA);
    EXPECT_EQ(journal, std::vector<string>{"init t.at_start"});
}

TEST_F(SceneExtendersTest, FindBeyondTheTableOrOfAbsentKindIsNull)
{
    const int size = static_cast<int>(extenders.E_Objects().size());
    EXPECT_EQ(eExtender::SE_Find(size), nullptr);
    EXPECT_EQ(eExtender::SE_Find(size + 100), nullptr);
    EXPECT_EQ(eExtender::SE_Find(-1), nullptr);
    EXPECT_EQ(eExtender::SE_Find(xScene::xFog::eFog::static_info.id), nullptr);
}

TEST_F(SceneExtendersTest, QuantRunsByPriorityAndALateKindJoinsTheNextPass)
{
    for (const eExtender::eStaticInfo* info : {&qLow, &qTie, &qSpawner, &qZero, &qHigh})
        eExtender::SE_Get(*info);
    extenders.Quant(xScene::ESQO_BetweenEntities);
    EXPECT_EQ(journal, (std::vector<string>{"init t.at_start", "quant q.high", "quant q.zero", "quant q.tie",
                                             "quant q.low", "quant q.spawner"}));
    journal.clear();
    extenders.Quant(xScene::ESQO_BetweenEntities);
    EXPECT_EQ(journal, (std::vector<string>{"quant q.high", "quant q.zero", "quant q.tie", "quant q.low",
                                             "quant q.spawner", "quant q.late"}));
    journal.clear();
    extenders.Quant(xScene::ESQO_AfterEntities);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SceneExtendersTest, StoreWritesThePassesKindsByName)
{
    eExtender::SE_Get(helperA);
    eExtender::SE_Get(t1);
    // Each takes its kind's slot; trigger.script_threads replaces the one
    // made at the start.
    for (eExtender* made : {MakeWriting<xScene::xFog::eFog>(), MakeWriting<xHelper::eEvents>(),
                            MakeWriting<xHelper::xWaypoint::eWaypoints>(), MakeWriting<xHelper::xCamera::ePlayer>(),
                            MakeWriting<xHelper::eTriggerThreads>()})
        extenders.E_Add(made);
    const struct {
        int place;
        std::vector<string> names;
    } cases[] = {
        {0x10001, {"fog", "helper/events", "t1"}},
        {2, {"fog", "helper.a", "helper/events", "helper/waypoints"}},
        {4, {"fog", "helper/events", "trigger.script_threads"}},
        {0x10002, {"fog", "helper/events"}},
        {1, {"fog", "helper/events"}},
    };
    for (const auto& test : cases)
        EXPECT_EQ(StoredNames(test.place), test.names) << test.place;
}

TEST_F(SceneExtendersTest, LoadFindsTheKindWhateverTheCaseOfItsName)
{
    xTest::eTextReader in("");
    extenders.Load(in.reader, "HELPER/TRIGGERS", xScene::ESP_Mission);
    EXPECT_NE(xHelper::eTriggers::SE_Find(), nullptr);
    xTest::eTextReader again("5");
    eExtender::SE_Get(helperA);
    extenders.Load(again.reader, "Helper.A", xScene::ESP_Mission);
    EXPECT_EQ(journal.back(), "load helper.a 5");
}

TEST_F(SceneExtendersTest, UnknownBlockIsWarnedAndSkipped)
{
    xTest::eConsoleCapture capture;
    xTest::eTextReader in("{\"mystery\" 1 {2 3} \"x\"} {\"T1\" 7}");
    std::vector<string> names;
    while (in.reader.Check(xIo::xSdl::lexBlockStart)) {
        string name;
        in.reader >> name;
        extenders.Load(in.reader, name, xScene::ESP_Map);
        EXPECT_TRUE(in.reader.Check(xIo::xSdl::lexBlockEnd)) << name;
    }
    EXPECT_EQ(journal.back(), "load t1 7");
    EXPECT_NE(capture.Text().find("Unknown scene extender \"mystery\""), string::npos) << capture.Text();
}

TEST(SceneExtendersDeletingTest, CreatingWhileDeletingIsReported)
{
    xScene::eExtenders extenders;
    xScene::SetCurrent(&extenders, nullptr);
    extenders.Delete();
    EXPECT_EQ(xTest::ErrorTextOf([] { eExtender::SE_Get(helperA); }),
              "Attempting to create scene extender while deleting extenders (scene_extenders, 211)\n");
    EXPECT_EQ(extenders.E_Get(helperA.id), nullptr);
    xScene::SetCurrent(nullptr, nullptr);
}

}  // namespace
