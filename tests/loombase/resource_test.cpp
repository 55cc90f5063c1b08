/*
 * Checks how a resource loads from SDL text, when GetInstance shares an object or copies it, and
 * when the reference count deletes one. The loading tests give a text reader to a resource that
 * notes its LoadIt calls, then compare the notes. The counting tests watch a flag set by the
 * destructor, so a deletion is seen without touching the freed object.
 */
#include "loombase/resource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "io/sdl_reader.h"
#include "support/throwing_handler.h"
#include "tests/support/sdl_text.h"

namespace {

// Notes every LoadIt call, reads the items it knows and skips "ignored".
class eNoted : public eResource {
public:
    void LoadIt(xIo::xSdl::eReaderIterator& it) override
    {
        using xIo::xSdl::eReaderIterator;
        if (it.Flags() & eReaderIterator::opening)
            calls.push_back("opening");
        else if (it.Flags() & eReaderIterator::closing)
            calls.push_back("closing");
        else if (it.IsKey("speed"))
            it >> speed, calls.push_back("speed");
        else if (it.IsKey("ignored")) {
            it.MarkHandled();
            // Skipping takes the nested {deep 2} along with the rest of the block, so the whole
            // item gives one call.
            it.Reader().SkipBlock(true);
            calls.push_back("ignored");
        }
    }

    std::vector<std::string> calls;
    int speed = 0;
};

TEST(Resource, LoadCallsLoadItAtTheMarksAndForEachItem)
{
    // The item "speed" comes twice: each one is a call of its own, and the later value, 5,
    // replaces 4.
    xTest::eTextReader r("{speed 4} {ignored 1 {deep 2}} {speed 5}");
    eNoted noted;
    noted.Load(r.reader);
    EXPECT_THAT(noted.calls, testing::ElementsAre("opening", "speed", "ignored", "speed", "closing"));
    EXPECT_EQ(noted.speed, 5);
}

TEST(Resource, AnItemNoLoaderTakesIsAnError)
{
    xTest::eTextReader r("{speed 4} {colour 2}");
    eNoted noted;
    EXPECT_THAT(xTest::ErrorTextOf([&] { noted.Load(r.reader); }),
                testing::StartsWith("SDL: unexpected token (sdl_reader, 625)"));
}

// Counts the instances made from it.
class eShared : public eResourceShared {
public:
    eResource* NewObject(unsigned long) const override { return new eShared; }
    // Only records its arguments, so a test can tell which source and key a copy was made with.
    void MakeInstance(const eResource* source, unsigned long key) override
    {
        from = source;
        madeWith = key;
    }

    const eResource* from = nullptr;
    unsigned long madeWith = 0;
};

TEST(Resource, PlainResourceWithoutNewObjectGivesNoInstance)
{
    const eResource plain;
    EXPECT_EQ(plain.GetInstance(1), nullptr);
    EXPECT_EQ(plain.GetInstance(0), nullptr);
}

TEST(Resource, SharedResourceGivesItselfOrAPrivateCopy)
{
    // The keys 0 and 2 hand out the object itself and add a holder; key 1 makes a separate object.
    auto* shared = new eShared;
    EXPECT_EQ(shared->GetInstance(0), shared);
    EXPECT_EQ(shared->ReferenceCount(), 2);
    EXPECT_EQ(shared->GetInstance(2), shared);
    EXPECT_EQ(shared->ReferenceCount(), 3);

    eResource* copy = shared->GetInstance(1);
    ASSERT_NE(copy, shared);
    auto* made = dynamic_cast<eShared*>(copy);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->from, shared);
    EXPECT_EQ(made->madeWith, 1u);
    // A fresh object reads 0 although its maker holds it, which is why the first added holder
    // above gave 2 and not 1.
    EXPECT_EQ(made->ReferenceCount(), 0);
    delete copy;

    for (int holders = 3; holders > 0; --holders) {
        // ReleaseReference nulls the pointer it is given, so each round passes a copy and keeps
        // "shared" for the next.
        eShared* holder = shared;
        ReleaseReference(holder);
        EXPECT_EQ(holder, nullptr);
    }
}

// Tells when it is destroyed.
class eWatched : public eReferenced {
public:
    explicit eWatched(bool* gone) : gone_(gone) {}
    ~eWatched() override { *gone_ = true; }

private:
    // Points to a flag of the test, which must outlive the object.
    bool* gone_;
};

TEST(Resource, ReleaseDeletesAtTheLastHolder)
{
    bool gone = false;
    auto* single = new eWatched(&gone);
    ReleaseReference(single);
    EXPECT_TRUE(gone);
    EXPECT_EQ(single, nullptr);

    gone = false;
    auto* counted = new eWatched(&gone);
    counted->AddReference();
    EXPECT_EQ(counted->ReferenceCount(), 2);
    eWatched* first = counted;
    ReleaseReference(first);
    EXPECT_FALSE(gone);
    EXPECT_EQ(counted->ReferenceCount(), 1);
    ReleaseReference(counted);
    EXPECT_TRUE(gone);

    eWatched* none = nullptr;
    // A null pointer is accepted and left alone.
    ReleaseReference(none);
}

TEST(Resource, CopiesStartWithTheirOwnCount)
{
    bool gone = false;
    eWatched counted(&gone);
    counted.AddReference();
    // The source stands at 2, but those holders hold the source alone, so neither copying nor
    // assigning takes the count over.
    eWatched copy(counted);
    EXPECT_EQ(copy.ReferenceCount(), 0);
    copy = counted;
    EXPECT_EQ(copy.ReferenceCount(), 0);
}

}  // namespace
