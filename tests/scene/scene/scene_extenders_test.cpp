/*
 * Tests the scene's collection of extenders, which holds at most one object per kind, in the slot
 * of the kind's id. Test kinds built from small shape records join the library's kinds and write
 * to a shared journal what is called on them, so the tests can compare order as well as effect.
 * The fixture makes a collection current before it initialises it, as the static look-ups go
 * through the current one, and clears it again at the end. Further tests cover storing, loading,
 * reflection, the change stamp and events.
 */
#include "scene/scene/scene_extenders.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "scene/helper/helper_camera_player.h"
#include "scene/helper/helper_events.h"
#include "scene/helper/helper_trigger_threads.h"
#include "scene/helper/helper_waypoints.h"
#include "scene/helper/helper_triggers.h"
#include "scene/scene/scene_current.h"
#include "rix/param.h"
#include "rix/serve_param.h"
#include "rix/server.h"
#include "rix/service.h"
#include "rix/value_pack.h"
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
    // Which store passes the kind takes part in, as bits. StorePlace casts it, so a shape can hold
    // any combination.
    int place;
    xScene::eExtenderQuantOrder order;
    // Within one quant pass the higher priority runs first; negative values run after 0.
    int priority;
};

// A test kind: its record, store place and quant info come from its shape;
// it writes its name to the journal when quanted, initialised or loaded.
class eProbe : public eExtender {
public:
    // The record is kept by reference and must outlive the probe. The records here are constants
    // at namespace scope, so they do.
    eProbe(const eStaticInfo& info, eShape shape) : info_(info), shape_(shape) {}
    const eStaticInfo& E_StaticInfo() const override { return info_; }
    xScene::eExtenderStorePlace StorePlace() const override
    {
        return static_cast<xScene::eExtenderStorePlace>(shape_.place);
    }
    eQuantInfo QuantInfo() const override { return {shape_.order, shape_.priority}; }
    void Quant() override { journal.push_back(string("quant ") + E_Name()); }
    void Init() override { journal.push_back(string("init ") + E_Name()); }
    // Reads one number, 0 if none is taken in, and journals it, so a test can tell which block
    // reached which kind.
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

// The shape comes last and as variadic arguments because the commas inside its braces would
// otherwise split it into several macro arguments. The lambda can name the record without
// capturing it, since the record has static storage.
#define PROBE(record, name, at, ...) \
    const eExtender::eStaticInfo record(name, [] () -> eExtender* { return new eProbe(record, __VA_ARGS__); }, \
                                        &eExtender::SE_Dummy, at)

// The order of these definitions counts: ids are given in it, and a test expects helperA and t1 to
// come right after the library's kinds.
PROBE(helperA, "helper.a", false, {2, xScene::ESQO_None, 0});
// Has the high bit as well as bit 1: it is written in pass 0x10001 but not in pass 1.
PROBE(t1, "t1", false, {0x10001, xScene::ESQO_None, 0});
PROBE(qHigh, "q.high", false, {0, xScene::ESQO_BetweenEntities, 1000});
// Shares priority 0 with qTie. Being defined first, it has the lower id and is expected to run
// first.
PROBE(qZero, "q.zero", false, {0, xScene::ESQO_BetweenEntities, 0});
PROBE(qTie, "q.tie", false, {0, xScene::ESQO_BetweenEntities, 0});
PROBE(qLow, "q.low", false, {0, xScene::ESQO_BetweenEntities, -1});
PROBE(qLate, "q.late", false, {0, xScene::ESQO_BetweenEntities, -10});
PROBE(atStart, "t.at_start", true, {0, xScene::ESQO_None, 0});
// Two records under one name, with different places, to show which one a creation by name picks.
PROBE(twinFirst, "t.twin", false, {1, xScene::ESQO_None, 0});
PROBE(twinSecond, "t.twin", false, {2, xScene::ESQO_None, 0});

// A test kind that is its own reflection server (one property "v"), with
// the given flags and store place; without a server it offers none.
struct eReflection {
    int flags;
    int place;
    // When false, RIX_Server answers null although the object is a server, which gives a kind that
    // has matching flags and nothing to serve.
    bool server;
};

class eReflected : public eExtender, public xRix::eServer {
public:
    eReflected(const eStaticInfo& info, eReflection shape) : info_(info), shape_(shape) {}
    const eStaticInfo& E_StaticInfo() const override { return info_; }
    int RixFlags() const override { return shape_.flags; }
    xScene::eExtenderStorePlace StorePlace() const override
    {
        return static_cast<xScene::eExtenderStorePlace>(shape_.place);
    }
    xRix::eServer* RIX_Server() override { return shape_.server ? this : nullptr; }
    const char* RIX_Name() const override { return "eReflected"; }
    // Serves the number under the name "v", so a path such as "r_level/v" reaches it.
    void RIX_Handle() override { xRix::Param("v", v); }
    // Reached only without ERF_Store.
    void Load(xIo::xSdl::eReader& reader) override
    {
        reader >> v;
        journal.push_back(string("resource load ") + E_Name());
    }
    // Writes the bare number, while the server's way gives "{v 5}"; the stored text thus shows
    // which of the two was used.
    void Store(xIo::xSdl::eWriter& writer, const eResource*) const override { writer << v; }

    int v = 1;

private:
    const eStaticInfo& info_;
    eReflection shape_;
};

extern const eExtender::eStaticInfo rLevel, rParam, rEditor, rUnplaced, rServerless, rStored, rPlain;

// Passes no create-at-start argument, and the tests make these kinds by fetching them.
#define REFLECTED(record, name, ...) \
    const eExtender::eStaticInfo record(name, [] () -> eExtender* { return new eReflected(record, __VA_ARGS__); })

// Place 7 is 1 + 2 + 4, so it overlaps with each of the place sets the reflection test asks for.
REFLECTED(rLevel, "r_level", {xScene::ERF_Scene, 7, true});
REFLECTED(rParam, "r_param", {xScene::ERF_Scene | xScene::ERF_SceneParam | xScene::ERF_Editor, 2, true});
REFLECTED(rEditor, "r_editor", {xScene::ERF_Editor, 1, true});
// Has both flags but no place, so a match on flags alone would wrongly serve it.
REFLECTED(rUnplaced, "r_unplaced", {xScene::ERF_Scene | xScene::ERF_Editor, 0, true});
REFLECTED(rServerless, "r_serverless", {xScene::ERF_Scene | xScene::ERF_Editor, 7, false});
// Differs from rPlain below only in ERF_Store, so any difference in how the two are stored comes
// from that flag.
REFLECTED(rStored, "r_stored", {xScene::ERF_Scene | xScene::ERF_Store, 2, true});
REFLECTED(rPlain, "r_plain", {xScene::ERF_Scene, 2, true});

// Fetches q.late the first time it is quanted.
class eSpawner : public eProbe {
public:
    using eProbe::eProbe;
    // Journals itself before fetching, then adds a kind to the collection in the middle of a pass.
    // q.late has priority -10, after this one's -5, so it could still have run in the same pass.
    void Quant() override
    {
        eProbe::Quant();
        eExtender::SE_Get(qLate);
    }
};
// Written out in full because PROBE would make a plain eProbe.
const eExtender::eStaticInfo qSpawner(
    "q.spawner", [] () -> eExtender* { return new eSpawner(qSpawner, {0, xScene::ESQO_BetweenEntities, -5}); });

// A library kind that writes a mark into its block.
template <class K>
class eWriting : public K {
public:
    // Replaces what the library kind would store. Without the mark its block could stay empty and
    // be taken back, and the kind's name would be missing from the text.
    void StoreTo(xIo::xSdl::eWriter& writer, xScene::eExtenderStorePlace) const override { writer << 1; }
};

template <class K>
eExtender* MakeWriting()
{
    // The object must be constructed inside this call: an extender constructed outside the
    // registry is reported as an error. So the lambda, not the caller, does the new.
    return eExtender::E_SafeCreateObject([] () -> eExtender* { return new eWriting<K>; });
}

// A collection made current, with its create-at-start kinds made.
class SceneExtendersTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Cleared before Init, so each test's journal starts with the entry of the one probe made
        // at the start.
        journal.clear();
        xScene::SetCurrent(&extenders, nullptr);
        extenders.Init();
    }
    void TearDown() override
    {
        // The collection is emptied while it is still current, and only then put aside. Tests
        // without the fixture rely on there being no current collection.
        extenders.Delete();
        xScene::SetCurrent(nullptr, nullptr);
    }

    // The block names a store pass writes.
    std::vector<string> StoredNames(int place)
    {
        // Stores into text and reads the block names back, so the tests see what was really
        // written and in what order.
        const string text = xTest::Written([&](auto& w) { extenders.Store(w, place); });
        std::vector<string> names;
        xTest::eTextReader in(text);
        while (in.reader.Check(xIo::xSdl::lexBlockStart)) {
            string name;
            in.reader >> name;
            names.push_back(name);
            // Passes over the rest of the block, the mark included; otherwise the next check would
            // meet the mark instead of a block's start and the loop would end after one name.
            in.reader.SkipBlock(false);
        }
        // Text without a single name means it was not read as blocks. No text and no names is a
        // valid result.
        EXPECT_FALSE(names.empty() && !text.empty()) << text;
        return names;
    }

    xScene::eExtenders extenders;
};

TEST(SceneExtenderKindsTest, LibraryKindsHoldTheFirstIds)
{
    // Listed in id order, with whether the kind is made at the start. The position is the expected
    // id, so a kind inserted in the middle shifts all that follow.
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
    // Inside this loop atStart is the table's flag and hides the test record of the same name.
    for (const auto& [name, atStart] : kinds) {
        // Stops the test before the iterator is read past the end when fewer kinds are registered
        // than listed.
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
    // Fog is the 27th name of the table, which counted from 0 is 26.
    EXPECT_EQ(xScene::xFog::eFog::static_info.id, 26);
}

TEST(SceneExtenderKindsTest, CreateTakesTheFirstRecordOfExactlyTheName)
{
    eExtender* fog = eExtender::E_Create("fog");
    ASSERT_NE(fog, nullptr);
    EXPECT_STREQ(fog->E_Name(), "fog");
    // Objects created by name are not put into a collection here, so the test destroys them
    // itself.
    fog->E_Destroy();
    // Creation by name minds the case, unlike Load, which takes "Helper.A" for helper.a.
    EXPECT_EQ(eExtender::E_Create("FOG"), nullptr);
    EXPECT_EQ(eExtender::E_Create("no_such_kind"), nullptr);
    eExtender* twin = eExtender::E_Create("t.twin");
    ASSERT_NE(twin, nullptr);
    // Both twins have the same name, so only the id can tell which record was taken.
    EXPECT_EQ(twin->E_Id(), twinFirst.id);
    twin->E_Destroy();
}

TEST(SceneExtenderKindsTest, ConstructingOutsideTheRegistryIsReported)
{
    // A plain local object does not go through the registry. The message is compared letter for
    // letter, its spelling included.
    EXPECT_EQ(xTest::ErrorTextOf([] { xHelper::eTriggers triggers; }),
              "xScene::eExtender: illeal constructing (extender, 49)\n");
}

TEST(SceneExtenderKindsTest, OutsideASceneLookupsAnswerTheFallback)
{
    // Holds only if every earlier test has reset the current collection.
    ASSERT_EQ(xScene::CurrentExtenders(), nullptr);
    EXPECT_EQ(xScene::xFog::eFog::Get(), nullptr);
    EXPECT_EQ(xScene::xFog::eFog::SE_Find(), nullptr);
    EXPECT_EQ(eExtender::SE_Find(0), nullptr);
    // Three kinds stand by with an instance of their own kind, the same on
    // every call; the others answer null.
    const std::pair<const char*, bool> kinds[] = {
        {"skeleton_base", true}, {"deffered_updates", true}, {"animations", true},
        {"skeleton_render_instances", false}, {"land", false}, {"spatial.storages", false},
        {"helper/events", false},
    };
    for (const auto& [name, standsBy] : kinds) {
        const auto* info = static_cast<const eExtender::eStaticInfo*>(eExtender::E_FindInfo(name));
        ASSERT_NE(info, nullptr) << name;
        // SE_Get may answer a stand-by object outside a scene, while SE_Find, checked below, stays
        // null for the same kind. A result from SE_Get is therefore no sign that a scene exists.
        eExtender* fallback = eExtender::SE_Get(*info);
        EXPECT_EQ(fallback != nullptr, standsBy) << name;
        if (!fallback)
            continue;
        EXPECT_EQ(fallback->E_Id(), info->id) << name;
        EXPECT_EQ(eExtender::SE_Get(*info), fallback) << name;
        EXPECT_EQ(eExtender::SE_Find(info->id), nullptr) << name;
    }
}

TEST_F(SceneExtendersTest, InitMakesTheAtStartKindsAndInitialisesThem)
{
    EXPECT_NE(extenders.E_Get(atStart.id), nullptr);
    EXPECT_NE(extenders.E_Get("trigger.script_threads"), nullptr);
    EXPECT_EQ(extenders.E_Get("fog"), nullptr);
    // Only the probes write to the journal. The library kinds made at the start leave no entry, so
    // one line is expected.
    EXPECT_EQ(journal, std::vector<string>{"init t.at_start"});
}

TEST_F(SceneExtendersTest, KindFetchedAfterStartIsMadeWithoutInit)
{
    xScene::xFog::eFog* fog = xScene::xFog::eFog::Get();
    ASSERT_NE(fog, nullptr);
    EXPECT_EQ(xScene::xFog::eFog::Get(), fog);
    EXPECT_EQ(xScene::xFog::eFog::SE_Find(), fog);
    // Fog does not write to the journal, so a probe is fetched too: had the fetch called Init,
    // "init helper.a" would follow.
    eExtender::SE_Get(helperA);
    EXPECT_EQ(journal, std::vector<string>{"init t.at_start"});
}

TEST_F(SceneExtendersTest, FindBeyondTheTableOrOfAbsentKindIsNull)
{
    // Valid ids run from 0 to size - 1, so size itself is the first one beyond the table.
    const int size = static_cast<int>(extenders.E_Objects().size());
    EXPECT_EQ(eExtender::SE_Find(size), nullptr);
    EXPECT_EQ(eExtender::SE_Find(size + 100), nullptr);
    EXPECT_EQ(eExtender::SE_Find(-1), nullptr);
    // This id lies within the table, but nothing has fetched fog yet, so its slot is empty.
    EXPECT_EQ(eExtender::SE_Find(xScene::xFog::eFog::static_info.id), nullptr);
}

TEST_F(SceneExtendersTest, QuantRunsByPriorityAndALateKindJoinsTheNextPass)
{
    // Fetched in an order unlike the expected one. qTie comes before qZero here and still runs
    // after it, so the order of fetching does not decide a tie.
    for (const eExtender::eStaticInfo* info : {&qLow, &qTie, &qSpawner, &qZero, &qHigh})
        eExtender::SE_Get(*info);
    // Runs 1000, 0, 0, -1 and -5. q.spawner makes q.late during this pass, yet q.late is not in
    // the journal.
    extenders.Quant(xScene::ESQO_BetweenEntities);
    EXPECT_EQ(journal, (std::vector<string>{"init t.at_start", "quant q.high", "quant q.zero", "quant q.tie",
                                             "quant q.low", "quant q.spawner"}));
    journal.clear();
    // Now q.late takes its place by priority, -10, at the end.
    extenders.Quant(xScene::ESQO_BetweenEntities);
    EXPECT_EQ(journal, (std::vector<string>{"quant q.high", "quant q.zero", "quant q.tie", "quant q.low",
                                             "quant q.spawner", "quant q.late"}));
    journal.clear();
    // All the probes with a quant belong to the pass between entities, so another pass must leave
    // the journal empty.
    extenders.Quant(xScene::ESQO_AfterEntities);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SceneExtendersTest, StoreWritesThePassesKindsByName)
{
    // The two probes have places 2 and 0x10001, and each is expected only in the pass of just that
    // value: helper.a is missing from 0x10002 and t1 from 1.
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
        // The clippers write only in the map's passes.
        {0x10001, {"clippers", "fog", "helper/events", "t1"}},
        {2, {"fog", "helper.a", "helper/events", "helper/waypoints"}},
        {4, {"fog", "helper/events", "trigger.script_threads"}},
        {0x10002, {"fog", "helper/events"}},
        {1, {"clippers", "fog", "helper/events"}},
    };
    // The names must come out sorted, not in id or fetching order: "helper.a" stands before
    // "helper/events" because the dot sorts before the slash.
    for (const auto& test : cases)
        EXPECT_EQ(StoredNames(test.place), test.names) << test.place;
}

TEST_F(SceneExtendersTest, LoadFindsTheKindWhateverTheCaseOfItsName)
{
    xTest::eTextReader in("");
    // The kind has not been fetched before, so Load itself makes it, even from an empty text.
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
    // The unknown block holds a nested block and a string after its number, so skipping to the
    // first closing brace would not be enough.
    xTest::eTextReader in("{\"mystery\" 1 {2 3} \"x\"} {\"T1\" 7}");
    std::vector<string> names;
    while (in.reader.Check(xIo::xSdl::lexBlockStart)) {
        string name;
        in.reader >> name;
        extenders.Load(in.reader, name, xScene::ESP_Map);
        // Load must leave the reader at the end of the block, whether it knew the name or not. The
        // check also steps over the brace, which lets the loop find the next block.
        EXPECT_TRUE(in.reader.Check(xIo::xSdl::lexBlockEnd)) << name;
    }
    // The 7 arrives only if the whole unknown block before it was skipped correctly.
    EXPECT_EQ(journal.back(), "load t1 7");
    EXPECT_NE(capture.Text().find("Unknown scene extender \"mystery\""), string::npos) << capture.Text();
}

// The stamp moves on with every change of a collection's extenders and
// with nothing else.
TEST_F(SceneExtendersTest, TheChangeStampMovesOnWithEachAdditionRemovalAndDeletion)
{
    const auto moves = [](const char* what, const std::function<void()>& change, bool expected) {
        SCOPED_TRACE(what);
        // Only whether the stamp differs is tested, not by how much, so one change may move it by
        // more than one.
        const uint64_t before = xScene::eExtenders::ChangeStamp();
        change();
        EXPECT_EQ(xScene::eExtenders::ChangeStamp() != before, expected);
    };
    EXPECT_NE(xScene::eExtenders::ChangeStamp(), 0u);
    const int fogId = xScene::xFog::eFog::static_info.id;
    moves("a kind fetched", [] { xScene::xFog::eFog::Get(); }, true);
    moves("a kind fetched again", [] { xScene::xFog::eFog::Get(); }, false);
    moves("a look-up", [&] { extenders.E_Get(fogId); }, false);
    moves("a quant", [&] { extenders.Quant(xScene::ESQO_BeforeEntities); }, false);
    // The slot was already taken by a fog, so the number of extenders stays the same, but the
    // object is another one and the stamp must show it.
    moves("one put in another's place", [&] { extenders.E_Add(eExtender::E_Create("fog")); }, true);
    moves("one removed", [&] { extenders.E_Delete(fogId); }, true);
    // The slot was emptied by the step before, so this removal has nothing to do. These steps
    // depend on each other's order.
    moves("an absent one removed", [&] { extenders.E_Delete(fogId); }, false);
    // This collection is a temporary that was never current. The stamp still moves, as it is
    // shared by all collections.
    moves("a collection deleted", [] { xScene::eExtenders().Delete(); }, true);
}

TEST(SceneExtendersDeletingTest, CreatingWhileDeletingIsReported)
{
    xScene::eExtenders extenders;
    xScene::SetCurrent(&extenders, nullptr);
    // The collection stays closed to new extenders after Delete has returned, and the fetch below
    // meets that state.
    extenders.Delete();
    EXPECT_EQ(xTest::ErrorTextOf([] { eExtender::SE_Get(helperA); }),
              "Attempting to create scene extender while deleting extenders (scene_extenders, 211)\n");
    // The refused kind must not be left in its slot either.
    EXPECT_EQ(extenders.E_Get(helperA.id), nullptr);
    xScene::SetCurrent(nullptr, nullptr);
}

// Serves a collection's extenders for one flag and set of places, as the
// scene's own reflection and the editor's pages do.
class eScenePage : public xRix::eServer {
public:
    // Keeps only a reference, so the collection must outlive the page.
    eScenePage(xScene::eExtenders& extenders, xScene::eExtenderRIXFlag flag, int places)
        : extenders_(extenders), flag_(flag), places_(places)
    {
    }
    void RIX_Handle() override { extenders_.RIX_Handle(flag_, places_); }

private:
    xScene::eExtenders& extenders_;
    xScene::eExtenderRIXFlag flag_;
    int places_;
};

TEST_F(SceneExtendersTest, ReflectionServesTheMatchingKindsAsLevelsOrParameters)
{
    // Each kind gets its own id as its number, so an answer also tells which kind gave it.
    for (const eExtender::eStaticInfo* info : {&rLevel, &rParam, &rEditor, &rUnplaced, &rServerless})
        static_cast<eReflected*>(eExtender::SE_Get(*info))->v = info->id;
    const auto value = [&](xScene::eExtenderRIXFlag flag, int places, const char* path) {
        eScenePage page(extenders, flag, places);
        xRix::eValue answer;
        // Not being served is told as -1, which cannot be mistaken for an answer because the ids
        // start at 0.
        if (!xRix::xService::Get(&page, path, &answer, nullptr))
            return -1;
        int v = -1;
        xRix::Unpack(&v, answer);
        return v;
    };
    // A kind is served when its flags include the one asked for and its places overlap: r_editor
    // with place 1 answers for 1 but not for 6, which is 2 + 4.
    const struct {
        xScene::eExtenderRIXFlag flag;
        int places;
        const char* path;
        int expected;  // -1: not served
    } cases[] = {
        {xScene::ERF_Scene, 7, "r_level/v", rLevel.id},
        {xScene::ERF_Scene, 4, "r_level/v", rLevel.id},
        {xScene::ERF_Scene, 7, "r_param/v", -1},  // a parameter, not a level
        {xScene::ERF_Scene, 7, "r_editor/v", -1},
        {xScene::ERF_Scene, 7, "r_unplaced/v", -1},
        {xScene::ERF_Scene, 7, "r_serverless/v", -1},
        {xScene::ERF_Editor, 1, "r_editor/v", rEditor.id},
        {xScene::ERF_Editor, 6, "r_editor/v", -1},
        {xScene::ERF_Editor, 1, "r_level/v", -1},
        {xScene::ERF_Editor, 6, "r_param/v", rParam.id},  // not shifted for the editor: a level
    };
    for (const auto& test : cases)
        EXPECT_EQ(value(test.flag, test.places, test.path), test.expected)
            << test.flag << " " << test.places << " " << test.path;
}

TEST_F(SceneExtendersTest, ReflectionParameterCarriesTheServersContents)
{
    auto* param = static_cast<eReflected*>(eExtender::SE_Get(rParam));
    param->v = 42;
    eScenePage page(extenders, xScene::ERF_Scene, 2);
    // The scene's page does not offer r_param as a level, so this checks that its contents still
    // get into the text as a parameter.
    const string text = xTest::Written([&](auto& w) { xRix::xService::Store(&page, w); });
    EXPECT_NE(text.find("r_param"), string::npos) << text;
    EXPECT_NE(text.find("42"), string::npos) << text;
    // Wiped first, so that the 42 at the end can come only from the text.
    param->v = 0;
    xTest::eTextReader in(text);
    xRix::xService::Load(&page, in.reader);
    EXPECT_EQ(param->v, 42) << text;
}

TEST_F(SceneExtendersTest, BlockOfAStoreFlaggedKindGoesThroughItsServer)
{
    auto* stored = static_cast<eReflected*>(eExtender::SE_Get(rStored));
    auto* plain = static_cast<eReflected*>(eExtender::SE_Get(rPlain));
    stored->v = 5;
    plain->v = 6;
    // Both kinds are written in the same pass, so the text holds one block of each form.
    const string text = xTest::Written([&](auto& w) { extenders.Store(w, xScene::ESP_Mission); });
    stored->v = 0;
    plain->v = 0;
    xTest::eTextReader in(text);
    while (in.reader.Check(xIo::xSdl::lexBlockStart)) {
        string name;
        in.reader >> name;
        extenders.Load(in.reader, name, xScene::ESP_Mission);
        // Leaves the block after Load, so that the loop stands before the next one.
        in.reader.SkipBlock(false);
    }
    EXPECT_EQ(stored->v, 5) << text;
    EXPECT_EQ(plain->v, 6) << text;
    EXPECT_NE(text.find("{v 5}"), string::npos) << text;
    // Only r_plain was read through its own Load. r_stored got its 5 back without that call, so it
    // went through its server.
    EXPECT_EQ(journal, (std::vector<string>{"init t.at_start", "resource load r_plain"})) << text;
}

// A scene object that counts what it hears.
class eListener : public xScene::eEventable {
public:
    using xScene::eEventable::SetHandler;
    // Counts whatever arrives, so the tests rely on the router to pick out the right listeners.
    void HandleEvent(eEvent&) override { ++heard; }
    int heard = 0;
};

TEST(SceneEventableTest, HearsOnlyThroughTheCurrentScenesRouter)
{
    eEventRouter router;
    eEvent event(13062);
    {
        // Both listeners live in this inner block, so they are gone, and the router still there,
        // when the event is sent for the last time.
        eListener outside;
        EXPECT_EQ(outside.Router(), nullptr);
        outside.SetHandler(13062);  // no scene: nothing to register with
        xScene::eExtenders extenders;
        xScene::SetCurrent(&extenders, &router);
        router.Process(event);
        // The call to SetHandler above is not made up for later: a listener made before the scene
        // hears nothing once a router is current.
        EXPECT_EQ(outside.heard, 0);
        // Made after the router became current, so it has one to register with.
        eListener inside;
        EXPECT_EQ(inside.Router(), &router);
        inside.SetHandler(13062);
        router.Process(event);
        EXPECT_EQ(inside.heard, 1);
    }
    // The listener took its registration with it.
    router.Process(event);
    xScene::SetCurrent(nullptr, nullptr);
}

}  // namespace
