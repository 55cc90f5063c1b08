// The sensors' lists that forget deleted entities through the scene's one
// receiver: which lists a deletion reaches, lists made, copied, looking
// again, retired or destroyed between deletions, the members a deletion
// tells against a scan of every member's summary, and the room a new
// member's lists start with.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "../support/extender_scene.h"
#include "game/ai/internal/ai_seen_hub.h"
#include "game/ai/internal/ai_seen_lists.h"

namespace {

using Game::AI::Vision::SeenHub;
using Game::AI::Vision::SeenLists;
using Entities = std::vector<xEntity::eEntity*>;
using Contents = std::array<Entities, SeenLists::kLists>;

Contents ContentsOf(const SeenLists& seen)
{
    Contents contents;
    for (size_t list = 0; list < SeenLists::kLists; ++list)
        contents[list] = seen.Get(list);
    return contents;
}

// What a deletion must leave: every entry of the entity null, the rest kept.
void Forget(Contents& contents, const xEntity::eEntity* gone)
{
    for (Entities& list : contents)
        for (xEntity::eEntity*& entry : list)
            if (entry == gone)
                entry = nullptr;
}

class SeenHubTest : public testing::Test {
protected:
    SeenHubTest()
    {
        for (int i = 0; i < 48; ++i)
            entities.push_back(scene.Entity({}, false));
    }
    // The lists filled as a look leaves them: the entities given in the
    // list given, then summarised.
    static void Look(SeenLists& seen, size_t list, const Entities& what)
    {
        for (size_t l = 0; l < SeenLists::kLists; ++l)
            seen.Edit(l).clear();
        seen.Edit(list) = what;
        seen.Summarise();
    }
    static void Delete(xEntity::eEntity* entity) { xEntity::Delete(entity, xEntity::DM_PLAIN); }

    ExtenderScene scene;
    Entities entities;
};

// Members that hold overlapping sets, one entity in several lists or twice
// in one, one written after its look, and lists without a hub: after each
// deletion every list equals its contents with that entity nulled.
TEST_F(SeenHubTest, ADeletionNullsTheEntityInExactlyTheListsThatHoldIt)
{
    SeenHub hub;
    std::vector<std::unique_ptr<SeenLists>> members;
    for (size_t k = 0; k < 6; ++k) {
        auto& seen = members.emplace_back(std::make_unique<SeenLists>(&hub));
        Entities held;
        for (size_t i = 0; i < entities.size(); ++i)
            if (i % (k + 2) == 0)
                held.push_back(entities[i]);
        Look(*seen, k % SeenLists::kLists, held);
    }
    members[1]->Edit(3).push_back(entities[0]);
    members[1]->Summarise();
    members[2]->Edit(1).push_back(entities[7]);
    members[2]->Edit(1).push_back(entities[7]);
    // Written after the look: no summary until the next.
    members[3]->Edit(2).push_back(entities[5]);
    members.push_back(std::make_unique<SeenLists>());
    Look(*members.back(), 0, {entities[5], entities[6], entities[12]});
    ASSERT_EQ(hub.Members(), 6u);

    std::vector<Contents> expected;
    for (const auto& seen : members)
        expected.push_back(ContentsOf(*seen));
    for (size_t i : {size_t(0), size_t(7), size_t(5), size_t(12), size_t(47), size_t(13)}) {
        Delete(entities[i]);
        for (size_t k = 0; k < members.size(); ++k) {
            Forget(expected[k], entities[i]);
            EXPECT_EQ(ContentsOf(*members[k]), expected[k]) << "member " << k << " after entity " << i;
        }
    }
}

// Between deletions: a member made (heard before its first look), copied,
// assigned, looking again at others, destroyed with its slot taken by the
// next; each hears only of what it holds at the deletion.
TEST_F(SeenHubTest, ListsMadeCopiedLookingAgainOrDestroyedBetweenDeletionsHearWhatTheyHold)
{
    SeenHub hub;
    auto first = std::make_unique<SeenLists>(&hub);
    Look(*first, 1, {entities[0], entities[1], entities[2]});
    Delete(entities[0]);
    EXPECT_EQ(first->Get(1), (Entities{nullptr, entities[1], entities[2]}));

    // Made after a deletion and written before any look.
    SeenLists late(&hub);
    late.Edit(0).push_back(entities[3]);
    const SeenLists copy(*first);
    EXPECT_EQ(copy.Hub(), &hub);
    SeenLists assigned(&hub);
    Look(assigned, 2, {entities[9]});
    assigned = *first;
    Delete(entities[1]);
    Delete(entities[3]);
    EXPECT_EQ(late.Get(0), Entities{nullptr});
    for (const SeenLists* seen : {static_cast<const SeenLists*>(first.get()), &copy, static_cast<const SeenLists*>(&assigned)})
        EXPECT_EQ(seen->Get(1), (Entities{nullptr, nullptr, entities[2]}));
    EXPECT_TRUE(assigned.Get(2).empty());

    // Looking again: what it saw before is no longer its.
    Look(*first, 3, {entities[4], entities[5]});
    Delete(entities[2]);
    EXPECT_EQ(first->Get(3), (Entities{entities[4], entities[5]}));
    EXPECT_EQ(copy.Get(1), (Entities{nullptr, nullptr, nullptr}));

    // Destroyed: the next member takes its slot with a summary of its own.
    const size_t members = hub.Members();
    first.reset();
    EXPECT_EQ(hub.Members(), members - 1);
    SeenLists next(&hub);
    EXPECT_EQ(hub.Members(), members);
    Look(next, 0, {entities[6]});
    Delete(entities[4]);
    Delete(entities[5]);
    EXPECT_EQ(next.Get(0), Entities{entities[6]});
    Delete(entities[6]);
    EXPECT_EQ(next.Get(0), Entities{nullptr});
}

// Retired lists are empty, leave the hub and hear nothing until written
// again, then hear on their own; lists whose hub goes first hear on their
// own from then on.
TEST_F(SeenHubTest, RetiredListsAndListsOutlivingTheirHubHearOnTheirOwnOnceWritten)
{
    auto hub = std::make_unique<SeenHub>();
    SeenLists retired(hub.get());
    SeenLists kept(hub.get());
    Look(retired, 1, {entities[0], entities[1]});
    Look(kept, 1, {entities[0], entities[2]});
    retired.Retire();
    EXPECT_EQ(hub->Members(), 1u);
    EXPECT_EQ(retired.Hub(), nullptr);
    for (size_t list = 0; list < SeenLists::kLists; ++list)
        EXPECT_TRUE(retired.Get(list).empty()) << list;
    Delete(entities[0]);
    EXPECT_EQ(kept.Get(1), (Entities{nullptr, entities[2]}));
    retired.Edit(2).push_back(entities[1]);
    Delete(entities[1]);
    EXPECT_EQ(retired.Get(2), Entities{nullptr});

    hub.reset();
    EXPECT_EQ(kept.Hub(), nullptr);
    Delete(entities[2]);
    EXPECT_EQ(kept.Get(1), (Entities{nullptr, nullptr}));
    kept.Edit(0).push_back(entities[3]);
    kept.Summarise();
    Delete(entities[3]);
    EXPECT_EQ(kept.Get(0), Entities{nullptr});
}

// A war's churn in the hub, against a scan of every member: members
// joining (past a word of slots, and taking freed slots), looking again at
// other entities, written after their look, retired and destroyed, between
// deletions. After each step the members a deletion of any entity would
// tell are exactly those unsummarised or whose last summary has both of
// its bits, and after each deletion every list is what it held with the
// entity nulled.
TEST_F(SeenHubTest, TheMembersADeletionTellsAreThoseAScanOfEverySummaryFinds)
{
    struct Member {
        std::unique_ptr<SeenLists> seen;
        Contents contents;
        bool summarised = false;
        SeenHub::Row summary{};
    };
    SeenHub hub;
    std::vector<Member> members;
    uint32_t state = 12345;
    const auto next = [&state](size_t below) {
        state = state * 1664525u + 1013904223u;
        return size_t(state >> 8) % below;
    };
    const auto join = [&] { members.push_back({std::make_unique<SeenLists>(&hub), {}, false, {}}); };
    const auto look = [&](Member& member) {
        member.summary = {};
        for (size_t list = 0; list < SeenLists::kLists; ++list) {
            Entities& held = member.contents[list];
            held.clear();
            for (size_t count = next(list == 0 ? 12 : 4); count > 0; --count) {
                xEntity::eEntity* entity = entities[next(entities.size())];
                held.push_back(entity);
                const auto [word, mask] = SeenLists::BitsOf(entity);
                member.summary[word] |= mask;
            }
            member.seen->Edit(list) = held;
        }
        member.seen->Summarise();
        member.summarised = true;
    };
    const auto check = [&](const char* step, size_t round) {
        for (const xEntity::eEntity* entity : entities) {
            const auto [word, mask] = SeenLists::BitsOf(entity);
            std::vector<const SeenLists*> expected, told;
            for (const Member& member : members)
                if (!member.summarised || SeenLists::Has(member.summary[word], mask))
                    expected.push_back(member.seen.get());
            hub.ForEachTold(entity, [&told](const SeenLists& seen) { told.push_back(&seen); });
            std::sort(expected.begin(), expected.end());
            std::sort(told.begin(), told.end());
            ASSERT_EQ(told, expected) << step << " in round " << round;
        }
    };

    for (size_t k = 0; k < 40; ++k)
        join();
    for (size_t round = 0; round < 300; ++round) {
        switch (next(8)) {
        case 0:  // spawns: past the first word of slots, or into freed ones
            for (size_t count = next(6) + 1; count > 0; --count)
                join();
            check("join", round);
            break;
        case 1: {  // written after its look
            Member& member = members[next(members.size())];
            xEntity::eEntity* entity = entities[next(entities.size())];
            member.seen->Edit(2).push_back(entity);
            member.contents[2].push_back(entity);
            member.summarised = false;
            check("write", round);
            break;
        }
        case 2:  // leaves: retired then destroyed, or destroyed at once
            if (members.size() > 8) {
                const size_t at = next(members.size());
                if (next(2) == 0)
                    members[at].seen->Retire();
                members.erase(members.begin() + std::ptrdiff_t(at));
            }
            check("leave", round);
            break;
        case 3: {  // a fall, and a fresh entity in its place
            const size_t at = next(entities.size());
            xEntity::eEntity* gone = entities[at];
            entities[at] = scene.Entity({}, false);
            Delete(gone);
            for (Member& member : members) {
                Forget(member.contents, gone);
                ASSERT_EQ(ContentsOf(*member.seen), member.contents) << "round " << round;
            }
            check("fall", round);
            break;
        }
        default:  // moves: a few members look again
            for (size_t count = next(8) + 1; count > 0; --count)
                look(members[next(members.size())]);
            check("look", round);
            break;
        }
    }
    EXPECT_EQ(hub.Members(), members.size());
    EXPECT_GT(members.size(), 64u);
}

// A member's lists start with the room the hub's lists took so far, and a
// member with less takes it at its next summary, so that no later look of
// that length grows them.
TEST_F(SeenHubTest, AMembersListsTakeTheRoomTheLongestNeeded)
{
    SeenHub hub;
    // Made before any look: no room to start with.
    SeenLists quiet(&hub);
    EXPECT_EQ(quiet.Get(1).capacity(), 0u);
    SeenLists crowded(&hub);
    Look(crowded, 1, Entities(entities.begin(), entities.begin() + 40));
    const size_t room = crowded.Get(1).capacity();
    ASSERT_GE(room, 40u);
    EXPECT_EQ(hub.ListRoom()[1], room);

    const SeenLists fresh(&hub);
    EXPECT_GE(fresh.Get(1).capacity(), room);
    Look(quiet, 1, {entities[0]});
    EXPECT_GE(quiet.Get(1).capacity(), room);
    // Without a hub, no room but its own.
    const SeenLists alone;
    EXPECT_EQ(alone.Get(1).capacity(), 0u);
}

// An entity's mark is two bits of one word; a summary matches only with
// both, so that a member whose row has just one of them is not told (its
// lists keep the entry it would have nulled) and one with both is.
TEST_F(SeenHubTest, ADeletionReachesOnlyRowsWithBothOfTheEntitysBits)
{
    // An entity whose two bits differ.
    xEntity::eEntity* marked = nullptr;
    for (xEntity::eEntity* entity : entities)
        if (const auto [word, mask] = SeenLists::BitsOf(entity); (mask & (mask - 1)) != 0) {
            EXPECT_LT(word, SeenLists::kWords);
            marked = entity;
            break;
        }
    ASSERT_NE(marked, nullptr);
    const auto [word, mask] = SeenLists::BitsOf(marked);
    EXPECT_TRUE(SeenLists::Has(mask | 1u, mask));
    EXPECT_FALSE(SeenLists::Has(mask & (mask - 1), mask));

    SeenHub hub;
    SeenLists seen(&hub);
    ASSERT_EQ(hub.Members(), 1u);
    Look(seen, 1, {marked});
    // The one member's row, as if its lists held other entities with one
    // of those bits.
    SeenHub::Row row{};
    row[word] = mask & (mask - 1);
    hub.Write(0, row);
    Delete(marked);
    EXPECT_EQ(seen.Get(1), Entities{marked});

    xEntity::eEntity* other = entities.back() == marked ? entities.front() : entities.back();
    Look(seen, 1, {other});
    const auto [otherWord, otherMask] = SeenLists::BitsOf(other);
    row = {};
    row[otherWord] = otherMask;
    hub.Write(0, row);
    Delete(other);
    EXPECT_EQ(seen.Get(1), Entities{nullptr});
}

}  // namespace
