/*
 * Tests remapable names and the extenders attached to a pointed helper. A request is an object
 * made on the stack just before RIX_Handle, which takes no arguments and answers the request in
 * force. The extender kinds are static infos whose creators build eKind, a class that counts the
 * calls it gets, so the load and paint tests can read those counters back. The remap prefix is
 * global state and has to be empty again after a test that sets it.
 */
#include "scene/helper/helper_pointed.h"

#include <gtest/gtest.h>

#include "rix/menu.h"
#include "rix/serve_param.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "scene/helper/helper_remapable_id.h"
#include "support/sdl_text.h"

namespace {

using xHelper::eRemapableId;

TEST(RemapableIdTest, NamesAreLowerCaseAndEqualByIdentity)
{
    // Case is dropped on construction, so both spellings become north/gate, from a literal as well
    // as from a string.
    EXPECT_EQ(eRemapableId("North/Gate"), eRemapableId(string("north/gate")));
    EXPECT_EQ(eRemapableId("North/Gate").Name(), "north/gate");
    EXPECT_NE(eRemapableId("gate"), eRemapableId("gate2"));
    for (const eRemapableId& empty : {eRemapableId(), eRemapableId(""), eRemapableId(static_cast<const char*>(nullptr))}) {
        EXPECT_TRUE(empty.empty());
        EXPECT_EQ(empty.Tag(), eTag::ZERO);
    }
    EXPECT_EQ(xTest::Written([](auto& w) { w << eRemapableId("Gate A"); }), "\"gate a\"");
}

TEST(RemapableIdTest, LoadingPutsTheRemapPrefixBeforeAWordOrString)
{
    // Prefix and loaded text are joined by a slash and lowered: "North" with "Gate 2" gives
    // north/gate 2. An empty prefix adds no slash.
    const struct {
        const char* prefix;
        const char* text;
        const char* name;
    } cases[] = {
        {"", "Gate", "gate"},
        {"", "\"west gate\"", "west gate"},
        {"north", "gate", "north/gate"},
        {"North", "\"Gate 2\"", "north/gate 2"},
    };
    for (const auto& c : cases) {
        xHelper::SetRemapPrefix(c.prefix);
        xTest::eTextReader in(c.text);
        eRemapableId id;
        Load(in.reader, &id);
        EXPECT_EQ(id, eRemapableId(c.name)) << c.prefix << " " << c.text;
    }
    // The last case leaves "North" in force, and ids loaded by later tests would carry it.
    xHelper::SetRemapPrefix("");
}

// Helper-extender kinds of the helper class "helper", and one of another.
class eKind : public xHelper::eExtender {
public:
    // Keeps a reference to the info, which must outlive the extender; the static infos below do.
    eKind(const eStaticInfo& info, int flags) : info_(info), flags_(flags) {}
    const eStaticInfo& E_StaticInfo() const override { return info_; }
    int RixFlags() const override { return flags_; }
    void RIX_Handle() override { xRix::Param("level", level); }
    void OnAdd(xHelper::eHelper*) override { ++added; }
    void OnPaint(xHelper::eHelper*) override { ++painted; }
    int level = 0;
    int added = 0;
    int painted = 0;

private:
    const eStaticInfo& info_;
    int flags_;
};

extern const xHelper::eExtender::eStaticInfo marker, beacon, secret, foreign;
// The flags decide what the load test sees: marker asks to be loaded and listed, beacon does not.
const xHelper::eExtender::eStaticInfo marker(
    "t.marker", [] () -> xHelper::eExtender* { return new eKind(marker, xHelper::HRF_Sublevel | xHelper::HRF_Load | xHelper::HRF_Listed); },
    "helper");
const xHelper::eExtender::eStaticInfo beacon(
    "t.beacon", [] () -> xHelper::eExtender* { return new eKind(beacon, xHelper::HRF_Param); }, "helper");
// The menu test expects neither this kind, made with a final true, nor foreign, of class "zone",
// among the kinds to create.
const xHelper::eExtender::eStaticInfo secret(
    "t.secret", [] () -> xHelper::eExtender* { return new eKind(secret, 0); }, "helper", true);
const xHelper::eExtender::eStaticInfo foreign(
    "t.foreign", [] () -> xHelper::eExtender* { return new eKind(foreign, 0); }, "zone");

// A pointed helper that counts its position changes.
class ePoint : public xHelper::ePointed {
public:
    int moves = 0;

protected:
    void OnPosition() override { ++moves; }
};

TEST(PointedHelperTest, PositionChangesRunOnPositionOnce)
{
    ePoint point;
    // A new point already stands at the origin, so this is no change.
    point.Position(Vec3(0, 0, 0));
    EXPECT_EQ(point.moves, 0);
    point.Position(Vec3(1, 2, 0));
    point.Position(Vec3(1, 2, 0));
    EXPECT_EQ(point.moves, 1);
    // The editor writes (x, y); the same values change nothing.
    xRix::eValue value;
    xRix::Pack(Vec2(1, 2), &value);
    xRix::xRequest::eSet same("position", &value, &typeid(Vec2));
    point.RIX_Handle();
    EXPECT_EQ(point.moves, 1);
    xRix::Pack(Vec2(4, 5), &value);
    xRix::xRequest::eSet moved("position", &value, &typeid(Vec2));
    point.RIX_Handle();
    // Both coordinates arrive in one write and count as one change, from 1 to 2.
    EXPECT_EQ(point.moves, 2);
    EXPECT_EQ(point.Position().x, 4);
    EXPECT_EQ(point.Position().y, 5);
    EXPECT_STREQ(point.RIX_Name(), "helper");
}

TEST(PointedHelperTest, APointWithoutModelSelectsWithinOneAndAHalfAndPaintsItsExtenders)
{
    xHelper::ePointed point;
    // The radius is 0 until Paint has run, so a test of selection needs a paint first.
    EXPECT_EQ(point.SelectRadius(), 0);
    auto* kind = static_cast<eKind*>(xHelper::eExtender::E_Create("t.marker"));
    point.E_Add(kind);
    point.Paint();
    EXPECT_EQ(point.SelectRadius(), 1.5f);
    EXPECT_EQ(kind->painted, 1);
    EXPECT_FALSE(point.IsVisible());
    // E_Delete past the end does nothing.
    point.E_Delete(int(point.E_Objects().size()));
    EXPECT_EQ(point.E_Get("t.marker"), kind);
}

TEST(HelperTest, ALoadNamingAKindAttachesItAndLoadsItWhenItAsks)
{
    xHelper::ePointed point;
    // No kind is registered as t.nothing; it stands last, after the two that are checked.
    xTest::eTextReader in("{\"t.marker\" {level 7}} {\"t.beacon\" {level 3}} {\"t.nothing\" 1}");
    xRix::xService::Load(&point, in.reader);
    auto* loaded = static_cast<eKind*>(point.E_Get("t.marker"));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->level, 7);
    EXPECT_EQ(loaded->added, 1);
    // Attached, but not loaded: its flags do not ask for it.
    auto* plain = static_cast<eKind*>(point.E_Get("t.beacon"));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->level, 0);
    // Stores list only the extenders flagged for listings.
    EXPECT_EQ(xTest::Written([&](auto& w) { xRix::xService::Store(&point, w); }).find("t.beacon"), string::npos);
    EXPECT_NE(xTest::Written([&](auto& w) { xRix::xService::Store(&point, w); }).find("t.marker"), string::npos);
}

strings MenuOf(xHelper::eHelper& helper, const char* at)
{
    // The request collects its items while RIX_Handle runs. "at" names the extender the menu is
    // opened on, or is empty for the helper itself.
    xRix::xRequest::eContextMenuGetItems request(at);
    helper.RIX_Handle();
    strings texts;
    for (const auto& item : request.items)
        texts.push_back(item.text);
    return texts;
}

// The index counts the entries as MenuOf lists them, separators included.
void Choose(xHelper::eHelper& helper, const char* at, int index)
{
    xRix::xRequest::eContextMenuCommand request(at, index);
    helper.RIX_Handle();
}

TEST(HelperTest, TheMenuDeletesTheExtenderItIsOnAndCreatesTheKindsNotAttached)
{
    xHelper::ePointed point;
    EXPECT_EQ(MenuOf(point, ""), (strings{"Create 't.marker'", "Create 't.beacon'"}));
    Choose(point, "", 1);
    ASSERT_NE(point.E_Get("t.beacon"), nullptr);
    EXPECT_EQ(MenuOf(point, "t.beacon"), (strings{"Delete 't.beacon'", "", "Create 't.marker'"}));
    // Past "Delete" and the separator, the first creatable kind.
    Choose(point, "t.beacon", 2);
    ASSERT_NE(point.E_Get("t.marker"), nullptr);
    // With both kinds attached nothing is left to create, so the separator is gone too.
    EXPECT_EQ(MenuOf(point, "t.marker"), (strings{"Delete 't.marker'"}));
    Choose(point, "t.marker", 0);
    EXPECT_EQ(point.E_Get("t.marker"), nullptr);
    EXPECT_NE(point.E_Get("t.beacon"), nullptr);
}

}  // namespace
