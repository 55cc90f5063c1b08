// The people tag of a building's visual state and the visitor events that
// set it.
#include <gtest/gtest.h>

#include <climits>

#include "game/extenders/extenders_visial_state_manager.h"
#include "loombase/tag.h"

namespace {

using Game::VisialStateManager;

TEST(VisualStatePeopleTest, PeopleAreInsideOnlyForACountAboveZero)
{
    // INT_MIN and INT_MAX show that the sign alone decides, whatever the size: negating INT_MIN,
    // for instance, would overflow.
    const struct {
        int32_t count;
        const char* tag;
    } cases[] = {{0, "NO_PEOPLE_INSIDE"}, {-1, "NO_PEOPLE_INSIDE"}, {INT_MIN, "NO_PEOPLE_INSIDE"},
                 {1, "PEOPLE_INSIDE"},    {INT_MAX, "PEOPLE_INSIDE"}};
    for (const auto& c : cases)
        EXPECT_EQ(VisialStateManager::PeopleTag(c.count), eTag(c.tag)) << c.count;
    // Interned lower-cased: one tag whatever the case.
    EXPECT_EQ(VisialStateManager::PeopleTag(1), eTag("people_inside"));
}

TEST(VisualStatePeopleTest, TheLastOneLeavingEmptiesTheBuilding)
{
    VisialStateManager states;
    EXPECT_EQ(states.People(), eTag("NO_PEOPLE_INSIDE"));
    EXPECT_TRUE(states.Visitor().empty());
    // One call sets both tags: the visitor event, and the people tag from the count passed in, by
    // the same above-zero rule. Here 1 gives PEOPLE_INSIDE, and the 0 passed on exit gives
    // NO_PEOPLE_INSIDE.
    states.HeroEntering(1);
    EXPECT_EQ(states.Visitor(), eTag("ENTERING_HERO"));
    EXPECT_EQ(states.People(), eTag("PEOPLE_INSIDE"));
    states.HeroExiting(0);
    EXPECT_EQ(states.Visitor(), eTag("EXITING_HERO"));
    EXPECT_EQ(states.People(), eTag("NO_PEOPLE_INSIDE"));
    // Still set after both events, since nothing in between takes the change as seen.
    EXPECT_TRUE(states.Changed());
}

}  // namespace
