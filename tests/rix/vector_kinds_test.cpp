// Vectors whose items are of several kinds, made by kind name: directly, as
// a scene's lists make them, and through the editor's typed add, whose type
// counts in the names the vector offers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rix/serve_param.h"
#include "rix/server.h"
#include "rix/vector_request.h"
#include "rix/vector_templates.h"
#include "support/throwing_handler.h"
#include "vector_fixture.h"

using namespace xRix;
using namespace xRix::xRequest;
using testing::ElementsAre;

namespace {

struct eZone : eServer {
    virtual const char* Kind() const = 0;
};

struct eCircle : eZone {
    const char* Kind() const override { return "circle"; }
    void RIX_Handle() override { Param("radius", radius); }
    float radius = 0;
};

struct ePoly : eZone {
    const char* Kind() const override { return "poly"; }
    void RIX_Handle() override { Param("corners", corners); }
    int corners = 3;
};

// Items named by their kind; an unknown kind makes none.
class eZones : public eTemplatedVector<eZone> {
public:
    eZones() { VectorInfo().Set(eVectorInfo::eLevels | eVectorInfo::eAdd | eVectorInfo::eDelete); }
    void Item_GetName(string& name, const eServer* item) const override
    {
        name = static_cast<const eZone*>(item)->Kind();
    }
    eServer* Item_New(const string& kind) override
    {
        if (kind == "circle")
            return new eCircle;
        if (kind == "poly")
            return new ePoly;
        return nullptr;
    }
    void Item_GetList(strings& names) const override { names = {"circle", "poly"}; }
    strings Kinds() const
    {
        strings kinds;
        for (const eServer* item : Items())
            kinds.push_back(NameOf(item));
        return kinds;
    }
};

struct eMission : eServer {
    void RIX_Handle() override
    {
        if (SublevelBegin("zones")) {
            zones.RIX_Handle();
            SublevelEnd();
        }
    }
    eZones zones;
};

class VectorKinds : public testing::Test {
protected:
    xTest::eThrowingHandlerGuard guard;
    eMission mission;
};

TEST_F(VectorKinds, ItemCreateMakesAnItemOfAKnownKindAndAppendsIt)
{
    struct eCase {
        const char* kind;
        bool made;
    };
    const eCase cases[] = {{"poly", true}, {"square", false}, {"circle", true}, {"", false}, {"poly", true}};
    strings expected;
    for (const eCase& c : cases) {
        eServer* item = mission.zones.Item_Create(c.kind);
        EXPECT_EQ(item != nullptr, c.made) << c.kind;
        if (c.made) {
            expected.push_back(c.kind);
            EXPECT_EQ(item, mission.zones.Items().back()) << c.kind;
        }
        EXPECT_EQ(mission.zones.Kinds(), expected) << c.kind;
    }
}

TEST_F(VectorKinds, NamedVectorCreatesNoSecondItemOfAName)
{
    xTest::eGates gates{"guard"};
    EXPECT_EQ(gates.Item_Create("guard"), nullptr);
    EXPECT_NE(gates.Item_Create("north"), nullptr);
    EXPECT_THAT(gates.Names(), ElementsAre("guard", "north"));
}

// The editor lists the kinds, appends a node named after the chosen one and
// sends the add with its index.
TEST_F(VectorKinds, TypedAddCreatesTheOfferedKind)
{
    strings kinds;
    {
        eVectorOfferedNames offered("zones/", kinds);
        mission.RIX_Handle();
        EXPECT_TRUE(offered.Done());
    }
    ASSERT_THAT(kinds, ElementsAre("circle", "poly"));
    for (int round = 0; round < 2; ++round) {
        eVectorAdd add("zones/poly", 1);
        mission.RIX_Handle();
        ASSERT_TRUE(add.Done());
        EXPECT_EQ(add.target.Back().name, "poly");
        EXPECT_EQ(add.target.Back().index, round);
    }
    EXPECT_THAT(mission.zones.Kinds(), ElementsAre("poly", "poly"));
    // A type outside the offered names adds nothing.
    for (int32_t type : {2, 100}) {
        eVectorAdd add("zones/poly", type);
        mission.RIX_Handle();
        EXPECT_FALSE(add.Done()) << type;
    }
    EXPECT_EQ(mission.zones.Size(), 2);
}

// With named items the type counts in the offered names left unused, and
// the target's node takes the name of the item made.
TEST_F(VectorKinds, TypedAddCountsInTheNamesStillOffered)
{
    xTest::eCastle castle;
    castle.gates.Item_Get("north");
    EXPECT_THAT(castle.gates.OfferedNames(), ElementsAre("south", "west"));
    eVectorAdd add("gates/new", 1);
    castle.RIX_Handle();
    ASSERT_TRUE(add.Done());
    EXPECT_EQ(add.target.Text(), "gates/west");
    EXPECT_EQ(add.target.Back().index, 1);
    EXPECT_THAT(castle.gates.Names(), ElementsAre("north", "west"));
    EXPECT_TRUE(castle.gates.At(1)->changed);
}

}  // namespace
