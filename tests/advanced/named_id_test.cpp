// Named ids: registration, look-up, storage and their errors.
#include <gtest/gtest.h>

#include <string>

#include "advanced/named_id.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "tests/support/sdl_text.h"
#include "support/throwing_handler.h"

// Kinds of ids for the tests; their names appear in the reports.
struct eKind {};
// An empty tag type: it gives eLetterId a list separate from other kinds. The limit of 2 leaves
// room for the ids 0 and 1.
struct eLetters {};
using eLetterId = eNamedId<eLetters, unsigned long, 2>;
// Repeats the arguments of eLetterId; the two must agree, or the list would belong to another
// kind.
NAMED_ID_LIST(, eLetters, unsigned long, 2);

namespace {

TEST(NamedId, RegisteringAgainGivesTheFirstIdAndKeepsTheFirstData)
{
    eNamedIdBase::eList list;
    const int one = 1, two = 2;
    // Ids are positions in the list, counted from 0. The second "a" gets 0 again, and its pointer
    // to two is dropped in favour of the first one.
    EXPECT_EQ(eNamedIdBase::Register("a", list, eNamedIdBase::noLimit, typeid(eKind), &one), 0);
    EXPECT_EQ(eNamedIdBase::Register("b", list, eNamedIdBase::noLimit, typeid(eKind), nullptr), 1);
    EXPECT_EQ(eNamedIdBase::Register("a", list, eNamedIdBase::noLimit, typeid(eKind), &two), 0);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].data, &one);
    // Names are compared exactly, and a null name is the empty one.
    EXPECT_EQ(eNamedIdBase::Register("A", list, eNamedIdBase::noLimit, typeid(eKind), nullptr), 2);
    EXPECT_EQ(eNamedIdBase::Register(nullptr, list, eNamedIdBase::noLimit, typeid(eKind), nullptr), 3);
    EXPECT_EQ(eNamedIdBase::Register("", list, eNamedIdBase::noLimit, typeid(eKind), nullptr), 3);
}

TEST(NamedId, OverflowIsAnErrorButTheRegistrationStands)
{
    xTest::eThrowingHandlerGuard guard;
    eNamedIdBase::eList list;
    eNamedIdBase::Register("a", list, 2, typeid(eKind), nullptr);
    eNamedIdBase::Register("b", list, 2, typeid(eKind), nullptr);
    // Ids 0 and 1 fit the limit of 2, and "c" would be 2. The error is raised after the entry is
    // added, which is why Find gives 2 below.
    EXPECT_EQ(xTest::ErrorTextOf([&] { eNamedIdBase::Register("c", list, 2, typeid(eKind), nullptr); }),
              "Can't allocate id, numeric overflow (eKind) (named_id, 21)\n");
    EXPECT_EQ(eNamedIdBase::Find("c", list, typeid(eKind)), 2);
    // A name already there is found without a report.
    EXPECT_EQ(eNamedIdBase::Register("c", list, 2, typeid(eKind), nullptr), 2);
}

TEST(NamedId, FindOfAnUnregisteredNameIsAnError)
{
    eNamedIdBase::eList list;
    eNamedIdBase::Register("walk", list, eNamedIdBase::noLimit, typeid(eKind), nullptr);
    EXPECT_EQ(eNamedIdBase::Find("walk", list, typeid(eKind)), 0);
    // "Walk" differs from "walk" in case alone and is not found. Find does not register the name,
    // it reports it.
    EXPECT_EQ(xTest::ErrorTextOf([&] { eNamedIdBase::Find("Walk", list, typeid(eKind)); }),
              "Walk: unregistered id (eKind) (named_id, 53)\n");
}

TEST(NamedId, LoadReadsANameAndAnEmptyOneIsNoId)
{
    eNamedIdBase::eList list;
    eNamedIdBase::Register("walk", list, eNamedIdBase::noLimit, typeid(eKind), nullptr);
    eNamedIdBase::Register("run", list, eNamedIdBase::noLimit, typeid(eKind), nullptr);
    struct eCase {
        const char* text;
        int id;
    };
    // An empty name gives -1 without an error, while an unknown one is reported through Find. That
    // keeps "no id" storable.
    for (const eCase& c : {eCase{"\"run\"", 1}, eCase{"\"walk\"", 0}, eCase{"\"\"", -1}}) {
        xTest::eTextReader r(c.text);
        EXPECT_EQ(eNamedIdBase::Load(r.reader, list, typeid(eKind)), c.id) << c.text;
    }
    EXPECT_EQ(xTest::ErrorTextOf([&] {
                  // The reader is made inside the lambda so that it is alive when the error is
                  // raised and can add its position.
                  xTest::eTextReader r("\"fly\"");
                  eNamedIdBase::Load(r.reader, list, typeid(eKind));
              }),
              // The reader adds where it stands.
              "fly: unregistered id (eKind) (named_id, 53)\n> \n\n1:\t\"fly\"\xAB");
}

TEST(NamedId, StoreWritesTheNameAndNullAsEmpty)
{
    EXPECT_EQ(xTest::Written([](xIo::xSdl::eWriter& w) { eNamedIdBase::Store(w, "run"); }), "\"run\"");
    // The counterpart of loading an empty name as no id: null is written as a pair of quotes, so
    // the value keeps its place in the text.
    EXPECT_EQ(xTest::Written([](xIo::xSdl::eWriter& w) { eNamedIdBase::Store(w, nullptr); }), "\"\"");
}

TEST(NamedId, TypedIdsShareTheirKindsList)
{
    xTest::eThrowingHandlerGuard guard;
    // x and y fill the kind's list, which lasts for the whole process; on a repeated run they are
    // found again as 0 and 1.
    const eLetterId x("x");
    const eLetterId y("y");
    EXPECT_EQ(eLetterId("x"), x);
    EXPECT_EQ(y.GetId(), 1u);
    EXPECT_STREQ(y.Name(), "y");
    EXPECT_FALSE(eLetterId().Valid());
    EXPECT_EQ(eLetterId().Name(), nullptr);
    EXPECT_EQ(eLetterId::Find("y"), y);

    EXPECT_EQ(xTest::Written([&](xIo::xSdl::eWriter& w) { w << y << eLetterId(); }), "\"y\" \"\"");
    // b starts as a valid id, so the check below shows that the empty name really clears it and
    // does not just leave it alone.
    eLetterId a, b = x;
    {
        xTest::eTextReader r("\"x\" \"\"");
        r.reader >> a >> b;
    }
    EXPECT_EQ(a, x);
    EXPECT_FALSE(b.Valid());

    // A name new to the list each time the test runs.
    static int runs = 0;
    // A name already in the list would be found without a report, so a repeated run needs a fresh
    // one: "z0", then "z1".
    const string extra = "z" + std::to_string(runs++);
    EXPECT_EQ(xTest::ErrorTextOf([&] { eLetterId z(extra.c_str()); }),
              "Can't allocate id, numeric overflow (eLetters) (named_id, 21)\n");
}

}  // namespace
