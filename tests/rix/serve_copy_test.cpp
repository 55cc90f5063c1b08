// Copies that a handler applies through its own setter hear a set and a
// load alike; a get, a listing and a store only read the copy.
#include <gtest/gtest.h>

#include <typeinfo>

#include "rix/request.h"
#include "rix/serve_copy.h"
#include "rix/server.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "support/sdl_text.h"

namespace {

// "level" is kept as a copy and applied through Level, which counts.
class eCopied : public xRix::eServer {
public:
    void RIX_Handle() override
    {
        int copy = level_;
        if (xRix::ServeCopy("level", copy))
            Level(copy);
    }
    void Level(int level)
    {
        level_ = level;
        ++applied;
    }
    int level_ = 3;
    int applied = 0;
};

TEST(ServeCopy, ASetAndALoadAreAppliedAndReadsLeaveTheMemberAlone)
{
    eCopied server;
    xRix::eValue value;
    ASSERT_TRUE(xRix::xService::Get(&server, "level", &value, &typeid(int)));
    int got = 0;
    xRix::Unpack(&got, value);
    EXPECT_EQ(got, 3);
    const std::string text = xTest::Written([&](auto& w) { xRix::xService::Store(&server, w); });
    xRix::eProperties listed;
    {
        xRix::xRequest::eValueList request(listed);
        server.RIX_Handle();
    }
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(server.applied, 0);

    xRix::Pack(7, &value);
    ASSERT_TRUE(xRix::xService::Set(&server, "level", value, &typeid(int)));
    EXPECT_EQ(server.level_, 7);
    EXPECT_EQ(server.applied, 1);
    xTest::eTextReader in(text);
    xRix::xService::Load(&server, in.reader);
    EXPECT_EQ(server.level_, 3);
    EXPECT_EQ(server.applied, 2);
}

}  // namespace
