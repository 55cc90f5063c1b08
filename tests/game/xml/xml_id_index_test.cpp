#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/xml/xml_id_index.h"

namespace {

struct Record {
    std::string id;
};

std::vector<Record> Records(std::initializer_list<const char*> ids)
{
    std::vector<Record> records;
    for (const char* id : ids)
        records.push_back({id});
    return records;
}

// Every id answers its last record's place, whatever the others share with
// it: a prefix, the empty id, a repeat far apart.
TEST(IdIndexTest, EachIdAnswersItsLastRecord)
{
    const std::vector<Record> records = Records({"n1", "n10", "", "n1", "n", "n10", "n2", ""});
    const XMLUtils::IdIndex index(records);
    struct Case {
        const char* id;
        long place;
    };
    for (const Case& c : {Case{"n1", 3}, Case{"n10", 5}, Case{"", 7}, Case{"n", 4}, Case{"n2", 6}, Case{"n3", -1},
                          Case{"n100", -1}, Case{"N1", -1}})
        EXPECT_EQ(index.Find(c.id), c.place) << c.id;

    EXPECT_EQ(XMLUtils::IdIndex(std::vector<Record>{}).Find("n1"), -1);
}

// Enough ids that many share a slot's neighbourhood: each is still found, in
// its last place, and none of the absent ones is.
TEST(IdIndexTest, ThousandsOfIdsWithRepeatsAreAllFound)
{
    std::vector<Record> records;
    for (int i = 0; i < 3000; ++i)
        records.push_back({"e" + std::to_string(i % 2000)});
    const XMLUtils::IdIndex index(records);
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(index.Find("e" + std::to_string(i)), i < 1000 ? i + 2000 : i) << i;
    for (int i = 2000; i < 2100; ++i)
        ASSERT_EQ(index.Find("e" + std::to_string(i)), -1) << i;
}

}  // namespace
