// The "fx_quality" option as the options screens and file set it.
#include <gtest/gtest.h>

#include <typeinfo>

#include "emitters/generator.h"
#include "loombase/options.h"
#include "rix/service.h"
#include "rix/value_pack.h"

namespace {

using namespace xParticleSystem;

class FxQualityOption : public ::testing::Test {
protected:
    void TearDown() override { Set("high"); }
    void Set(const string& name)
    {
        xRix::eValue boxed;
        xRix::Pack(name, &boxed);
        ASSERT_TRUE(xRix::xService::Set(&options_, "video/fx_quality", boxed, &typeid(string)));
    }
    string Get()
    {
        xRix::eValue boxed;
        EXPECT_TRUE(xRix::xService::Get(&options_, "video/fx_quality", &boxed, &typeid(string)));
        string name;
        xRix::Unpack(&name, boxed);
        return name;
    }

    eOptions options_;
};

// Each name gives its share of visible particles, read without regard to
// case; a name outside the table reads as -1, which shows everything.
TEST_F(FxQualityOption, SetsTheVisibleShareByName)
{
    EXPECT_EQ(Get(), "high");
    EXPECT_FLOAT_EQ(VisibleShare(), 1.0f);
    const struct {
        const char* name;
        float share;
        const char* shown;
    } cases[] = {{"low", 0.2f, "low"}, {"MEDIUM", 0.5f, "medium"}, {"high", 1.0f, "high"}, {"ultra", 1.0f, ""}};
    for (const auto& c : cases) {
        Set("medium");
        Set(c.name);
        EXPECT_FLOAT_EQ(VisibleShare(), c.share) << c.name;
        EXPECT_EQ(Get(), c.shown) << c.name;
    }
}

}  // namespace
