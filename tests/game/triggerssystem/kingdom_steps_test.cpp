// The commands' kingdom steps read a kingdom text of blanks only (the one
// blank the kingdoms' list offers first) as the empty text: every kingdom,
// the empty tag, the kingdom of no name; any other text names its kingdom.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/triggerssystem/triggerssystem_steps.h"
#include "tests/game/support/extender_scene.h"

namespace {

using namespace Game::TriggerSystem;

TEST(KingdomSteps, BlanksOnlyAreTheEmptyText)
{
    ExtenderScene scene;
    for (const char* kingdom : {"north", "south"})
        Game::Kingdoms::Get()->AddKingdom(Game::KingdomDescriptor(eTag(kingdom)));
    const struct {
        const char* text;
        bool none;
        std::vector<std::string> kingdoms;
        const char* found;
    } cases[] = {
        {"", true, {"north", "south"}, nullptr},
        {" ", true, {"north", "south"}, nullptr},
        {"   ", true, {"north", "south"}, nullptr},
        {"North", false, {"north"}, "north"},
        {"west", false, {"west"}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(NoKingdom(c.text), c.none);
        std::vector<std::string> names;
        for (const Game::KingdomDescriptor& each : KingdomsOf(c.text))
            names.push_back(each.Name());
        EXPECT_EQ(names, c.kingdoms);
        EXPECT_EQ(DescriptorOf(c.text).tag.empty(), c.none);
        const Game::Kingdom* found = FindKingdom(c.text);
        EXPECT_EQ(found ? found->Descriptor().Name() : "", c.found ? c.found : "");
        if (c.none) {
            EXPECT_EQ(found, FindKingdom(""));
        }
    }
}

}  // namespace
