// The stored forms of the entities' sound extenders: the sound properties
// kept as their differences from the prototype, edited through reflection,
// and the sound extender's group carried to instances.
#include <gtest/gtest.h>

#include <string>

#include "game/sound/sound_entity_sound_prop.h"
#include "game/sound/sound_extender.h"
#include "game/sound/sound_generic_group.h"
#include "io/buffer_stream.h"
#include "io/sdl_writer.h"
#include "rix/service.h"
#include "rix/value_pack.h"
#include "tests/support/sdl_text.h"

namespace {

using namespace Game::Sound;

// Checks what the entities' sound extenders write and read back as text, and how sound properties
// are edited by name through reflection. Stored runs an object's own Store into a memory stream
// and returns the text; Load feeds text to the object's own Load. The tests pair the two for round
// trips, with a prototype as the base or with none. An instance is tied to its prototype before
// text is loaded into it, since its text holds just the differences.
std::string Stored(const eResource& object, const eResource* base)
{
    xIo::eMemoryStream stream(256, 256);
    {
        // The inner block ends the writer before the buffer is read, so text it completes on
        // destruction is in the returned string.
        xIo::xSdl::eWriter writer(&stream);
        object.Store(writer, base);
    }
    return std::string(reinterpret_cast<const char*>(stream.Buffer()), size_t(stream.Size()));
}

void Load(eResource& object, const std::string& text)
{
    xTest::eTextReader stored(text);
    object.Load(stored.reader);
}

TEST(EntitySoundPropTest, AnInstanceStoresWhatDiffersFromItsPrototypeAndLoadsItOnTopOfThePrototypes)
{
    EntitySoundProp prototype;
    prototype.Set(eTag("hitprop"), eTag("wood"));
    prototype.Set(eTag("attackprop"), eTag("sword"));
    EntitySoundProp instance;
    instance.MakeInstance(&prototype, 0);
    EXPECT_EQ(Stored(instance, &prototype), "");
    instance.Set(eTag("hitprop"), eTag("metal"));
    instance.Set(eTag("cryhitprop"), eTag("cry"));
    const std::string stored = Stored(instance, &prototype);
    EXPECT_EQ(stored.find("attackprop"), std::string::npos) << stored;

    EntitySoundProp loaded;
    // MakeInstance comes before Load: the text lacks attackprop, which has to come from the
    // prototype, and then turns hitprop to metal and adds cryhitprop.
    loaded.MakeInstance(&prototype, 0);
    Load(loaded, stored);
    EXPECT_EQ(loaded.pairs, instance.pairs);
}

TEST(EntitySoundPropTest, APairWithAnEmptyKeyOrValueIsNotRestored)
{
    EntitySoundProp props;
    // Without pairs the extender asks not to be stored; the flag is gone once a pair is held.
    EXPECT_EQ(props.Options(), uint32_t(xEntity::eExtender::eO_NotStored));
    // The first block has an empty key, the second an empty value, the third no key. The fourth is
    // kept, and the unknown "other" entries are passed over.
    Load(props, "{prop {tag \"\"} {val \"x\"}} {prop {tag \"cryhitprop\"} {val \"\"}} {prop {val \"y\"}} "
                "{prop {tag \"HitProp\"} {val \"Stone\"} {other 1}} {other 2}");
    ASSERT_EQ(props.pairs.size(), 1u);
    eTag value;
    EXPECT_TRUE(props.Get(eTag("hitprop"), value));
    // Tags compare without regard to case: "HitProp" and "Stone" are found as hitprop and stone.
    EXPECT_EQ(value, eTag("stone"));
    EXPECT_FALSE(props.Get(eTag("cryhitprop"), value));
    // A failed Get leaves its output alone, so the stone of the earlier call is still there.
    EXPECT_EQ(value, eTag("stone"));
    EXPECT_EQ(props.Options(), 0u);
}

TEST(EntitySoundPropTest, PairsAreAddedCountedEditedAndRemovedThroughReflection)
{
    EntitySoundProp props;
    // The arguments go by position, the key first and its value second.
    xRix::eArgs pair(2);
    xRix::Pack(string("hitprop"), &pair[0].value);
    xRix::Pack(string("metal"), &pair[1].value);
    ASSERT_TRUE(xRix::xService::Call(&props, "AddPair", nullptr, &pair, &typeid(void)));
    EXPECT_EQ(props.Get(eTag("hitprop")), eTag("metal"));
    xRix::eValue value;
    ASSERT_TRUE(xRix::xService::Get(&props, "count", &value, &typeid(int)));
    int count = 0;
    xRix::Unpack(&count, value);
    EXPECT_EQ(count, 1);
    xRix::Pack(string("wood"), &value);
    // The key of a pair serves as a property name, so this replaces metal with wood.
    ASSERT_TRUE(xRix::xService::Set(&props, "hitprop", value, &typeid(string)));
    EXPECT_EQ(props.Get(eTag("hitprop")), eTag("wood"));
    xRix::eArgs name(1);
    xRix::Pack(string("hitprop"), &name[0].value);
    ASSERT_TRUE(xRix::xService::Call(&props, "Remove", nullptr, &name, &typeid(void)));
    EXPECT_TRUE(props.pairs.empty());
}

TEST(SoundExtenderTest, TheGroupIsStoredAsItsKindsBlockAndCarriedToInstances)
{
    eSound prototype;
    EXPECT_EQ(Stored(prototype, nullptr), "");
    Load(prototype, "{\"generic\" {desc {param {name \"hum\"} {looped}}} {timer {range 2} {rand 1}}}");
    const std::string stored = Stored(prototype, nullptr);
    eSound reloaded;
    Load(reloaded, stored);
    eSound instance;
    instance.MakeInstance(&reloaded, 0);
    auto* group = dynamic_cast<GenericGroup*>(instance.group.get());
    ASSERT_NE(group, nullptr) << stored;
    EXPECT_EQ(group->desc.param.name, "hum");
    EXPECT_TRUE(group->desc.param.looped);
    EXPECT_FLOAT_EQ(group->period, 2.0f);
    EXPECT_FLOAT_EQ(group->rand, 1.0f);
    // The group went through text, a second prototype and an instance, and still stores to the
    // same text, so nothing was lost or added on the way.
    EXPECT_EQ(Stored(instance, nullptr), stored);
}

}  // namespace
