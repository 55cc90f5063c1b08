/*
 * Runs searches and replacements over lists of holders in memory and checks which holders are
 * listed and what their values become. A source hands its holders to the search, and each holder
 * reports its zones, tag, command, text and actor ids together with their kind. A search is built
 * from a kind, a pattern and an optional scope filter, and Process returns the holders that
 * matched. No test passes its source to the search, so the source has to be alive when Process
 * runs.
 */
#include "scene/helper/helper_search_generic.h"

#include <gtest/gtest.h>

#include <vector>

#include "scene/helper/helper_search_ids.h"
#include "scene/helper/helper_searchable.h"

namespace {

using xHelper::eActorIds;
using xHelper::eRemapableId;
using xHelper::eSearch;

// A searchable holding zones, tags, a command name and actor ids; the zones
// after `scoped` are reported inside the command scope.
class eHolder : public xHelper::eSearchable {
public:
    void Search(eSearch& search) override
    {
        for (size_t i = 0; i < zones.size(); ++i) {
            // The scope opens just before the zone at this index is reported. With scoped = 1,
            // zone 0 is outside the command scope and zone 1 inside it.
            if (i == scoped)
                search.Push(xHelper::SCP_COMMAND);
            xHelper::SearchZone(search, zones[i]);
        }
        // Pops exactly when the loop has pushed, since the loop reaches index scoped only if it is
        // below the size. The tag, command, text and actor ids that follow are therefore reported
        // outside the scope.
        if (scoped < zones.size())
            search.Pop();
        xHelper::SearchTag(search, tag);
        xHelper::SearchCommand(search, command);
        xHelper::SearchText(search, text);
        // The member's own address is passed, so a replacement changes the holder itself.
        search.Test(xHelper::SID_AIDS, &aids);
    }
    std::vector<eRemapableId> zones;
    // The largest size_t is above any index in use, so by default no scope is opened.
    size_t scoped = size_t(-1);
    eTag tag;
    const char* command = nullptr;
    string text;
    eActorIds aids;
};

// A source over a list of holders, listed while it exists.
class eHolders : public eSearch::eSource {
public:
    void Search(eSearch& search) override
    {
        // Taken by reference, because the tests compare results with the addresses of elements in
        // this list.
        for (eHolder& holder : holders)
            search.Search(holder);
    }
    std::vector<eHolder> holders;
};

eActorIds Ids(std::initializer_list<unsigned short> ids)
{
    eActorIds list;
    for (unsigned short id : ids)
        list.push_back(xEntity::eActorId(id));
    return list;
}

TEST(SearchTest, TheLibraryRegistersItsIdsInOrder)
{
    std::vector<string> names;
    for (const eSearch::eId& id : eSearch::eId::Instances())
        names.push_back(id.Name());
    EXPECT_EQ(names, (std::vector<string>{"trigger", "command", "waypoint", "zone", "event", "tag", "squad", "text",
                                          "aids"}));
    EXPECT_STREQ(xHelper::SCP_COMMAND->Name(), "commands");
    EXPECT_FALSE(xHelper::SID_COMMAND->Replaceable());
    EXPECT_TRUE(xHelper::SID_ZONE->Replaceable());
}

TEST(SearchTest, AHolderIsListedOnceAndEmptyPatternsFindNothing)
{
    eHolders source;
    source.holders.resize(3);
    // Two zones that differ only in case still give one entry for the holder.
    source.holders[0].zones = {"gate", "Gate"};
    source.holders[1].zones = {"wall"};
    source.holders[2].zones = {eRemapableId()};
    eRemapableId gate("gate");
    xHelper::eSearchFind find(xHelper::SID_ZONE, &gate, nullptr);
    ASSERT_EQ(find.Process().size(), 1u);
    EXPECT_EQ(find.Results()[0], &source.holders[0]);
    // Another kind of id with the same value does not match.
    xHelper::eSearchFind other(xHelper::SID_TRIGGER, &gate, nullptr);
    EXPECT_TRUE(other.Process().empty());
    // The third holder has an empty zone, yet an empty pattern does not match it.
    eRemapableId none;
    xHelper::eSearchFind empty(xHelper::SID_ZONE, &none, nullptr);
    EXPECT_TRUE(empty.Process().empty());
}

TEST(SearchTest, AScopeFilterCountsValuesInsideItsScopesAndOutsideEveryScope)
{
    eHolders source;
    source.holders.resize(2);
    source.holders[0].zones = {"gate"};
    source.holders[1].zones = {"wall", "gate"};
    source.holders[1].scoped = 1;
    eRemapableId gate("gate");
    const xHelper::eSearchGeneric::eScopes commands = {xHelper::SCP_COMMAND};
    xHelper::eSearchFind inside(xHelper::SID_ZONE, &gate, &commands);
    // The first holder's gate lies in no scope and the second's in the command scope; the filter
    // lets both count.
    EXPECT_EQ(inside.Process().size(), 2u);
    // A filter without the command scope leaves out what is inside it.
    class eOther : public eSearch::eScope {
        const char* Name() const override { return "other"; }
    } other;
    const xHelper::eSearchGeneric::eScopes elsewhere = {&other};
    xHelper::eSearchFind outside(xHelper::SID_ZONE, &gate, &elsewhere);
    ASSERT_EQ(outside.Process().size(), 1u);
    EXPECT_EQ(outside.Results()[0], &source.holders[0]);
}

TEST(SearchTest, ReplacingRewritesEveryMatchingValueOfItsKind)
{
    eHolders source;
    source.holders.resize(2);
    source.holders[0].zones = {"gate", "wall", "gate"};
    source.holders[0].tag = eTag("red");
    source.holders[1].tag = eTag("Red");
    source.holders[1].command = "entity.spawn";
    eRemapableId from("gate"), to("north/gate");
    xHelper::eSearchReplace zones(xHelper::SID_ZONE, &from, &to, nullptr);
    EXPECT_EQ(zones.Process().size(), 1u);
    EXPECT_EQ(source.holders[0].zones, (std::vector<eRemapableId>{"north/gate", "wall", "north/gate"}));
    eTag red("red"), blue("blue");
    xHelper::eSearchReplace tags(xHelper::SID_TAG, &red, &blue, nullptr);
    // "red" and "Red" both match the pattern, so tags compare without regard to case.
    EXPECT_EQ(tags.Process().size(), 2u);
    EXPECT_EQ(source.holders[1].tag, blue);
    // Commands are found by wildcards ('?' stands for itself) and never
    // rewritten.
    for (const char* pattern : {"entity.*", "*spawn", "entity.spawn"}) {
        string name = pattern, other = "x";
        xHelper::eSearchReplace commands(xHelper::SID_COMMAND, &name, &other, nullptr);
        EXPECT_EQ(commands.Process().size(), 1u) << pattern;
    }
    string question = "entity?spawn";
    xHelper::eSearchFind literal(xHelper::SID_COMMAND, &question, nullptr);
    EXPECT_TRUE(literal.Process().empty());
    EXPECT_STREQ(source.holders[1].command, "entity.spawn");
}

TEST(SearchTest, ActorIdsMatchWhenTheyHoldThePatternAndAreReplacedInPlace)
{
    // The pattern is {3, 5}. Order does not matter: in {5, 3, 9} the 3 becomes 7 and the 5 becomes
    // 8, giving {8, 7, 9}. One occurrence of each id is used, so {3, 3, 5, 5} gives {7, 3, 8, 5}.
    // An empty replacement removes the ids found.
    const struct {
        eActorIds value;
        eActorIds replacement;
        bool found;
        eActorIds after;
    } cases[] = {
        {Ids({1, 3, 5, 3}), Ids({}), true, Ids({1, 3})},
        {Ids({5, 3, 9}), Ids({7, 8}), true, Ids({8, 7, 9})},
        {Ids({3, 3, 5, 5}), Ids({7, 8}), true, Ids({7, 3, 8, 5})},
        {Ids({3, 9}), Ids({7, 8}), false, Ids({3, 9})},
        {Ids({}), Ids({}), false, Ids({})},
    };
    const eActorIds pattern = Ids({3, 5});
    for (const auto& c : cases) {
        eHolders source;
        source.holders.resize(1);
        source.holders[0].aids = c.value;
        eActorIds replacement = c.replacement;
        xHelper::eSearchReplace replace(xHelper::SID_AIDS, const_cast<eActorIds*>(&pattern), &replacement, nullptr);
        EXPECT_EQ(replace.Process().size(), c.found ? 1u : 0u);
        EXPECT_EQ(source.holders[0].aids, c.after);
    }
    // A replacement has as many ids as the pattern, or none.
    const eActorIds none, two = Ids({7, 8}), one = Ids({7});
    // The replacement comes first and the pattern second: none or two ids fit a pattern of two,
    // one id does not.
    EXPECT_TRUE(xHelper::SID_AIDS->Compatible(&none, &pattern));
    EXPECT_TRUE(xHelper::SID_AIDS->Compatible(&two, &pattern));
    EXPECT_FALSE(xHelper::SID_AIDS->Compatible(&one, &pattern));
}

}  // namespace
