// The names messages give entities, and references to entities in files.
#include <gtest/gtest.h>

#include "entity_support.h"
#include "io/buffer_stream.h"
#include "scene/entity/entity_api.h"
#include "support/throwing_handler.h"
#include "tests/support/sdl_text.h"

using namespace xEntity;

namespace {

using xTest::eOpenEntity;

TEST(EntityDump, NamesThePrototypeAndTheNumberOfItsKind)
{
    // The two flags choose the form independently: actor picks the brackets and which id is shown,
    // instance decides between the number and "raw".
    struct eCase {
        bool instance;
        bool actor;
        const char* dump;
    };
    for (const eCase& c : {eCase{true, false, "knight{0x1f}"}, eCase{true, true, "knight[12]"},
                           eCase{false, false, "knight{raw}"}, eCase{false, true, "knight[raw]"}}) {
        eOpenEntity entity;
        if (c.instance)
            entity.Instance(0x1f);
        entity.RawId(xRaw::eId("knight"));
        // The actor id is set in every case, so "knight{0x1f}" also shows that the number alone
        // does not make an entity an actor; SetupActor() does.
        entity.ActorId(eActorId(12));
        if (c.actor)
            entity.SetupActor();
        EXPECT_EQ(Dump(&entity), c.dump);
        EXPECT_EQ(Name(&entity), "knight");
    }
    EXPECT_EQ(Dump(nullptr), "NULL!");
    EXPECT_EQ(Name(nullptr), "NULL!");
}

TEST(EntityReference, NoEntityIsWrittenAs0xFFFFAndReadAsNone)
{
    eOpenEntity entity;
    entity.Instance(0x2a);
    EXPECT_EQ(xTest::Written([&](auto& w) { Store(nullptr, w); }), "0xffff");
    EXPECT_EQ(xTest::Written([&](auto& w) { Store(&entity, w); }), "0x2a");

    xIo::eMemoryStream stream;
    Store(&entity, stream);
    Store(nullptr, stream);
    // A reference takes two bytes, low byte first: 0x2a leads the first one, and the missing
    // entity follows as 0xffff from byte 2.
    ASSERT_EQ(stream.Size(), 4);
    EXPECT_EQ(stream.Buffer()[0], 0x2a);
    EXPECT_EQ(stream.Buffer()[2], 0xff);
    stream.Seek(0, xIo::eSeekBegin);
    // The pointer starts out set before every load, so a null afterwards proves that Load() wrote
    // it.
    eEntity* read = &entity;
    Load(&read, stream);  // no scene knows the id
    EXPECT_EQ(read, nullptr);
    read = &entity;
    Load(&read, stream);
    EXPECT_EQ(read, nullptr);

    // Ids are read in hexadecimal and in decimal; 42 is 0x2a, the id of the entity above, and
    // still finds nothing without a scene.
    xTest::eTextReader text("0xffff 42");
    read = &entity;
    Load(&read, text.reader);
    EXPECT_EQ(read, nullptr);
    read = &entity;
    Load(&read, text.reader);
    EXPECT_EQ(read, nullptr);
}

TEST(EntityReference, AnIdOutsideSixteenBitsIsReported)
{
    // One value just past 0xffff and one below zero.
    for (const char* text : {"65536", "-1"}) {
        xTest::eTextReader reader(text);
        eEntity* read = nullptr;
        // "Bad entity id " has 14 characters, so 16 leave room for two of the value: "65" of
        // 65536, and the whole of -1.
        EXPECT_EQ(xTest::FirstLine(xTest::ErrorTextOf([&] { Load(&read, reader.reader); })).substr(0, 16),
                  "Bad entity id " + string(text).substr(0, 2))
            << text;
    }
}

}  // namespace
