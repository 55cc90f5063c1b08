/*
 * Checks how a handler answers context menu requests while it is walked. A request object is in
 * progress as long as it lives; the walk compares the current path with the request's target,
 * lists entries or takes the command, and leaves the outcome in the request. Inner scopes end one
 * request before the next walk or check.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rix/menu.h"
#include "rix/param.h"
#include "support/throwing_handler.h"
#include "vector_fixture.h"

using namespace xRix;
using namespace xRix::xRequest;

namespace {

// A server that records the menu place its handler sees at each level, and
// takes menu requests addressed to its level "a".
struct eTower : eServer {
    void RIX_Handle() override
    {
        seen.push_back(xMenu::Path().Text());
        if (SublevelBegin("a")) {
            seen.push_back(xMenu::Path().Text());
            // An empty path inside the level means the target is reached. For "a/b/c" the path
            // here is still "b/c", so the request is left for something deeper.
            if (xMenu::Path().Empty())
                taken = eContext::TakeRequestKind();
            xMenu::AddItem("Open", "O");
            SublevelEnd();
        }
    }
    strings seen;
    // Stays -1 if the request was never asked for, which differs from the 0 given when it is
    // already taken.
    int taken = -1;
};

class Menus : public testing::Test {
protected:
    xTest::eThrowingHandlerGuard guard;
    eTower tower;
};

TEST_F(Menus, PathIsTheTargetLessTheCurrentPath)
{
    eContextMenuGetItems request("a/b/c");
    tower.RIX_Handle();
    EXPECT_THAT(tower.seen, testing::ElementsAre("a/b/c", "b/c"));
    // From "x" no way leads to a/b/c, so the result is empty and not some leftover part of the
    // target.
    eName elsewhere("x");
    request.path = elsewhere;
    EXPECT_TRUE(xMenu::Path().Empty());
}

TEST_F(Menus, PathIsEmptyOutsideMenuRequests)
{
    EXPECT_TRUE(xMenu::Path().Empty());
    eValue value;
    eGet get("a/b", &value, nullptr);
    EXPECT_TRUE(xMenu::Path().Empty());
}

TEST_F(Menus, EntriesAreAddedOnlyToMenuItemRequests)
{
    {
        eContextMenuCommand command("a/", 0);
        tower.RIX_Handle();
        EXPECT_EQ(tower.taken, 2);
        EXPECT_TRUE(command.Done());
    }
    eContextMenuGetItems items("a/");
    tower.RIX_Handle();
    EXPECT_EQ(tower.taken, 1);
    ASSERT_EQ(items.items.size(), 1u);
    EXPECT_EQ(items.items[0].text, "Open");
    EXPECT_EQ(items.items[0].key, "O");
}

TEST_F(Menus, TheFirstServerThatTakesTheRequestAnswersIt)
{
    // Servers on the way to the target, each handing the request on.
    struct eTaker : eServer {
        void RIX_Handle() override
        {
            // Taking does not look at the path: no level "a" is opened here, yet outer gets 2.
            // Checking the place is up to the handler, as eTower does.
            taken = eContext::TakeRequestKind();
            if (next)
                next->RIX_Handle();
        }
        eTaker* next = nullptr;
        int taken = -1;
    } inner, outer;
    outer.next = &inner;
    eContextMenuCommand request("a/", 3);
    outer.RIX_Handle();
    EXPECT_EQ(outer.taken, 2);
    EXPECT_EQ(inner.taken, 0);
    EXPECT_TRUE(request.Done());
}

TEST_F(Menus, VectorsHandTheMenuToTheAddressedItem)
{
    xTest::eCastle castle;
    castle.gates.Item_Get("west");
    castle.gates.Item_Get("east");
    eContextMenuGetItems items("gates/east");
    castle.RIX_Handle();
    ASSERT_EQ(items.items.size(), 2u);
    EXPECT_EQ(items.items[1].text, "Break");
    EXPECT_EQ(items.items[1].key, "");

    {
        // The index counts from 0 in the order of listing, so 1 is "Break".
        eContextMenuCommand command("gates/east", 1);
        castle.RIX_Handle();
        EXPECT_TRUE(command.Done());
        EXPECT_TRUE(command.refresh);
    }
    EXPECT_EQ(castle.gates.At(1)->hp, 0);
    EXPECT_EQ(castle.gates.At(0)->hp, 10);
    // No command is being carried out now, and INT_MAX matches no entry a menu could list.
    EXPECT_EQ(xMenu::CommandIndex(), INT_MAX);
}

}  // namespace
