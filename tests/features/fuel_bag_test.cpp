// The fuel bag: its block, its limits, what it stores and the entity
// changes it announces.
#include <gtest/gtest.h>

#include "chassis_fixture.h"
#include "features/chassis_types.h"
#include "features/fuel_bag.h"
#include "scene/entity/entity_notify_codes.h"
#include "support/sdl_text.h"

using namespace xEntity;

namespace {

using xFeaturesTest::ChassisFixture;

// Counts the fuel changes the entity hears of.
class eFuelLog : public eExtender {
public:
    // The counter stays the caller's; the log only adds to it.
    explicit eFuelLog(int* count) : count_(count) {}
    const char* Name() const override { return "fuel_log"; }
    void OnNotify(eNotify& notify) override
    {
        // The type is tested before the cast, and the kind after it, so other entity changes are
        // not counted.
        if (Notify<NC_EntityChanged>() && static_cast<NC_EntityChanged&>(notify).kind == EntityChangeFuel())
            ++*count_;
    }

private:
    int* count_;
};

TEST_F(ChassisFixture, TheFuelBagKeepsItsFuelWithinTheBagAndAnnouncesEveryChange)
{
    int changes = 0;
    entity.ExtenderAdd(new eFuelLog(&changes));
    eFuelBag bag;
    xTest::eTextReader in("{fuel \"diesel\" \"petrol\"} {volume 10} {remain 4} {rate 2}");
    bag.Load(in.reader);
    EXPECT_TRUE(bag.Using());
    EXPECT_EQ(bag.Fuel(), (std::vector<eTag>{eTag("diesel"), eTag("petrol")}));
    // The block's rate is divided by a thousand on reading: 2 becomes 0.002.
    EXPECT_FLOAT_EQ(bag.Rate(), 0.002f);
    EXPECT_FLOAT_EQ(bag.Maximum(), 10);
    EXPECT_FLOAT_EQ(bag.Remain(), 4);
    // Ties the bag to the entity that carries the log; the counts below start from here.
    bag.Owner(chassis);

    const struct {
        float value, remain;
    } sets[] = {{-3, 0}, {11, 10}, {10, 10}, {2.5f, 2.5f}, {std::nanf(""), 0}};
    // The setter returns what was really stored: -3 and NaN end as 0, and 11 as 10.
    for (const auto& s : sets)
        EXPECT_FLOAT_EQ(bag.Remain(s.value), s.remain) << s.value;
    // Five sets give five changes, although setting 10 on a bag already at 10 altered nothing.
    EXPECT_EQ(changes, 5);

    bag.Remain(4);
    // Filling and draining return the amount moved: 4 + 3 = 7, then 3 of the 5 fit, then 10 - 4 =
    // 6, and 6 of the 9 come out.
    EXPECT_FLOAT_EQ(bag.Load(3), 3);
    EXPECT_FLOAT_EQ(bag.Load(5), 3);     // only the room left
    EXPECT_FLOAT_EQ(bag.Unload(4), 4);
    EXPECT_FLOAT_EQ(bag.Unload(9), 6);   // only what is left
    EXPECT_FLOAT_EQ(bag.Remain(), 0);
    // The set to 4 and the four transfers add five more.
    EXPECT_EQ(changes, 10);
}

TEST(FuelBag, StoresWhatIsLeftOnlyWhenUsedAndChanged)
{
    xTest::eThrowingHandlerGuard errors;
    eFuelBag unused, prototype;
    xTest::eTextReader in("{fuel \"diesel\"} {volume 10} {remain 4}");
    prototype.Load(in.reader);
    eFuelBag bag(prototype);
    // Returns the text written for a bag against a prototype, or on its own when that is null.
    const auto stored = [](const eFuelBag& b, const eFuelBag* p) {
        return xTest::Written([&](auto& w) { b.Store(w, p); });
    };
    EXPECT_EQ(stored(unused, nullptr), "");
    // The copy still equals its prototype, so nothing needs storing.
    EXPECT_EQ(stored(bag, &prototype), "");
    bag.Remain(6);
    EXPECT_NE(stored(bag, &prototype).find("remain 6"), std::string::npos) << stored(bag, &prototype);
    EXPECT_NE(stored(bag, nullptr).find("fuelbag"), std::string::npos);
}

}  // namespace
