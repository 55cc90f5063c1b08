// A commodity parameter keeps what a file or a mission's trading editor
// changed, and stores only that.
#include <gtest/gtest.h>

#include <string>

#include "game/entitytrading/entitytrading_commodity_param.h"
#include "game/entitytrading/entitytrading_commodity_requirement.h"
#include "rix/server.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "tests/game/support/log_capture.h"
#include "tests/game/support/extender_scene.h"
#include "tests/support/sdl_text.h"

namespace {

using Game::Trading::CommodityParam;

template <class T>
std::string Stored(const CommodityParam<T>& param)
{
    return xTest::Written([&](xIo::xSdl::eWriter& w) { param.Store(w); });
}

template <class T>
void LoadText(CommodityParam<T>& param, const std::string& text)
{
    xTest::eTextReader r(text);
    param.Load(r.reader);
}

// An editor's object serving one parameter of each plain kind.
struct Offer : xRix::eServer {
    void RIX_Handle() override
    {
        time.Serve();
        count.Serve();
        name.Serve();
    }
    CommodityParam<float> time{"Production time", 0.0f};
    CommodityParam<int32_t> count{"Max count", -1};
    CommodityParam<eTag> name{"id"};
};

// The scene's shops keep the layer; the global settings after each test.
struct MissionGuard {
    explicit MissionGuard(bool on) { Game::Trading::SetMission(on); }
    ~MissionGuard() { Game::Trading::SetMission(false); }
    ExtenderScene scene;
};

template <class T>
bool SetByEditor(Offer& offer, const char* name, const T& value)
{
    xRix::eValue packed;
    xRix::Pack(value, &packed);
    return xRix::xService::Set(&offer, name, packed, &typeid(T));
}

TEST(CommodityParamTest, AnUnchangedValueStoresNothingAndALoadedOneStoresItsValue)
{
    CommodityParam<float> time("Production time", 0.0f);
    EXPECT_EQ(Stored(time), "");
    LoadText(time, "{value 12}");
    EXPECT_EQ(time.value, 12.0f);
    EXPECT_TRUE(time.changed);
    EXPECT_EQ(Stored(time), "{value 12}\r\n");

    // Other entries are skipped; a block without "value" changes nothing.
    CommodityParam<float> other("Production time", 3.0f);
    LoadText(other, "{old 7}");
    EXPECT_EQ(other.value, 3.0f);
    EXPECT_FALSE(other.changed);
}

TEST(CommodityParamTest, EachValueTypeTravelsInItsOwnForm)
{
    CommodityParam<bool> bare("enabled", false);
    LoadText(bare, "{value}");
    EXPECT_TRUE(bare.value);

    CommodityParam<bool> off("enabled", true);
    LoadText(off, "{value 0}");
    EXPECT_FALSE(off.value);

    CommodityParam<eTag> tag("id", eTag("old"));
    LoadText(tag, "{value \"Knight\"}");
    EXPECT_EQ(tag.value, eTag("knight"));
    LoadText(tag, "{value \"\"}");
    EXPECT_TRUE(tag.value.empty());
    EXPECT_EQ(Stored(tag), "{value \"\"}\r\n");

    CommodityParam<string> text("Quest", string(" "));
    LoadText(text, "{value \"q1\"}");
    EXPECT_EQ(text.value, "q1");

    // A keeper reads its amounts; which kinds it uses its settings said.
    CommodityParam<Game::TreasureKeeper> cost("Cost");
    cost.value.SetUsed(0, true);
    LoadText(cost, "{value {money 40} {wood 3}}");
    EXPECT_EQ(cost.value.Get(0), 40.0f);
    EXPECT_EQ(cost.value.Get(1), 3.0f);
    EXPECT_EQ(Stored(cost), "{value {money 40}\r\n}\r\n");
}

TEST(CommodityParamTest, OnlyAMissionsEditorChangeToANewValueIsMarked)
{
    struct Case {
        const char* what;
        bool mission;
        float value;
        bool marked;
    };
    const Case cases[] = {
        {"global settings", false, 5.0f, false},
        {"mission, new value", true, 5.0f, true},
        {"mission, equal value", true, 0.0f, false},
    };
    for (const Case& c : cases) {
        MissionGuard guard(c.mission);
        Offer offer;
        EXPECT_TRUE(SetByEditor(offer, "Production time", c.value)) << c.what;
        EXPECT_EQ(offer.time.value, c.value) << c.what;
        EXPECT_EQ(offer.time.changed, c.marked) << c.what;
        EXPECT_FALSE(offer.count.changed) << c.what;
    }
}

TEST(CommodityParamTest, ATagIsEditedAsItsText)
{
    MissionGuard guard(true);
    Offer offer;
    EXPECT_TRUE(SetByEditor(offer, "id", string("Sword")));
    EXPECT_EQ(offer.name.value, eTag("sword"));
    EXPECT_TRUE(offer.name.changed);
}

TEST(CommodityParamTest, AFileReadThroughReflectionFillsWithoutMarking)
{
    MissionGuard guard(true);
    Offer offer;
    xTest::eTextReader r("{\"Production time\" 9}{\"Max count\" 3}");
    xRix::xService::Load(&offer, r.reader);
    EXPECT_EQ(offer.time.value, 9.0f);
    EXPECT_EQ(offer.count.value, 3);
    EXPECT_FALSE(offer.time.changed);
    EXPECT_FALSE(offer.count.changed);
}

TEST(CommodityRequirementTest, ASeventeenthLineIsReportedAndDropped)
{
    ReportRecorder reports;
    Game::Trading::CommodityRequirements lines;
    for (int i = 0; i < 16; ++i)
        EXPECT_TRUE(lines.TryPushBack({}));
    EXPECT_FALSE(lines.TryPushBack({}));
    EXPECT_EQ(lines.size(), 16u);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"StdLib/StackArray(41) : StackArray<16>: overflow 17"}));
}

}  // namespace
