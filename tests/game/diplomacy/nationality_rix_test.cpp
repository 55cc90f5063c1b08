// The nationality's reflected functions: a kingdom chosen by name, in any
// case, and the fatherland's name answered.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/diplomacy/diplomacy_entity_nationality.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "rix/property.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/homeland.h"
#include "tests/game/support/log_capture.h"

namespace {

// Calls the nationality's two reflected functions by name and compares their answers with the
// extender's own fatherland. The set helper asks for the argument list, fills in the kingdom name
// and makes the call; get unpacks the returned string. The report recorder runs from the start, so
// its final check covers every step.
TEST(NationalityRixTest, SetNationalityTakesAKingdomByNameAndGetNationalityAnswersIt)
{
    ExtenderScene scene;
    ReportRecorder reports;
    for (const char* name : {"north", "south"})
        Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(name)));
    xEntity::eEntity* unit = scene.Entity({"entitynationality"});
    // The unit starts out as north's, so the first answer does not depend on SetNationality.
    Homeland(unit, "north");
    auto* nation = Game::Extender<Game::EntityNationality>(unit);
    const auto set = [&](const char* kingdom) {
        xRix::eProperties properties;
        ASSERT_TRUE(xRix::xService::GetCallArgs(nation, "SetNationality", &properties));
        ASSERT_EQ(properties.size(), 1u);
        EXPECT_EQ(properties.front().name.Text(), "Kingdom name");
        xRix::Pack(string(kingdom), &properties.front().value);
        // The call itself succeeds even for an unknown kingdom; the failure shows only in the
        // report.
        EXPECT_TRUE(xRix::xService::Call(nation, "SetNationality", nullptr, &properties, &typeid(void)));
    };
    const auto get = [&] {
        xRix::eValue result;
        EXPECT_TRUE(xRix::xService::Call(nation, "GetNationality", &result, static_cast<xRix::eArgs*>(nullptr),
                                         &typeid(string)));
        string name;
        xRix::Unpack(&name, result);
        return name;
    };
    EXPECT_EQ(get(), "north");
    set("South");
    EXPECT_EQ(nation->FatherLand(), Game::KingdomDescriptor(eTag("south")));
    // The name was given as South, but the answer has the kingdom's own spelling.
    EXPECT_EQ(get(), "south");
    set("nobody");
    // An unknown name leaves the former fatherland in place.
    EXPECT_EQ(get(), "south");
    EXPECT_EQ(reports.lines,
              (std::vector<std::string>{"Nationality/EntityNationality(110) : Can't find Kingdom nobody"}));
}

}  // namespace
