// Properties by exact name, the shared empty set, and copies for instances.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "scene/entity/entity.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity_property.h"
#include "support/throwing_handler.h"
#include "tests/support/sdl_text.h"

using namespace xEntity;

namespace {

// Two property classes of this program; each copies its value into an
// instance.
template <int kind>
class eValueProperty : public eProperty {
public:
    // Counts the living objects of each kind, so a test can tell whether a set deleted what it was
    // given.
    eValueProperty() { ++alive; }
    ~eValueProperty() override { --alive; }
    const eIR_Info& E_StaticInfo() const override { return info; }
    // The new object starts with value 0. The value comes across in MakeInstance, so a copy needs
    // both calls.
    eResource* NewObject(unsigned long) const override { return new eValueProperty; }
    void MakeInstance(const eResource* source, unsigned long) override
    {
        // The cast is unchecked: the source has to be of the same class, which holds as long as
        // copies are made slot by slot.
        value = static_cast<const eValueProperty*>(source)->value;
    }
    float value = 0;
    static const eIR_Info info;
    static int alive;
};
template <int kind>
int eValueProperty<kind>::alive = 0;
using ePushing = eValueProperty<0>;
using eArmour = eValueProperty<1>;
// Each kind has its own class info with its own name and factory. The name given here is the one
// that E_Create looks up.
template <>
const eProperty::eIR_Info ePushing::info("Pushing", [] () -> eProperty* { return new ePushing; });
template <>
const eProperty::eIR_Info eArmour::info("armour", [] () -> eProperty* { return new eArmour; });

TEST(Property, CreatedByExactName)
{
    std::unique_ptr<eProperty> pushing(eProperty::E_Create("Pushing"));
    ASSERT_NE(pushing, nullptr);
    EXPECT_STREQ(pushing->E_Name(), "Pushing");
    EXPECT_EQ(pushing->E_Id(), ePushing::info.id);
    // The whole name has to match, case included: neither "PUSHING" nor the beginning "push" finds
    // the class, and the result is null.
    for (const char* name : {"PUSHING", "Armour", "", "push"})
        EXPECT_EQ(eProperty::E_Create(name), nullptr) << name;
    // The library's own "pushing" is another class.
    std::unique_ptr<eProperty> own(eProperty::E_Create("pushing"));
    ASSERT_NE(own, nullptr);
    // "pushing" and "Pushing" differ in case alone and are two classes with two ids, so their
    // properties take different slots.
    EXPECT_NE(own->E_Id(), ePushing::info.id);
}

TEST(Property, EntitiesShareTheEmptySetUntilTheyMakeTheirOwn)
{
    // The later checks are relative to this count, so objects that other code keeps alive do not
    // disturb them.
    const int alive = ePushing::alive;
    {
        eEntity a, b;
        EXPECT_EQ(a.Properties(), eProperties::Empty());
        EXPECT_EQ(a.Properties(), b.Properties());
        eProperties* own = a.CreateProperties();
        EXPECT_NE(own, eProperties::Empty());
        // The first call makes the set and later ones return it, so CreateProperties can be called
        // wherever a set of the entity's own is needed.
        EXPECT_EQ(a.CreateProperties(), own);
        EXPECT_EQ(b.Properties(), eProperties::Empty());
        own->E_Add(eProperty::E_Create("Pushing"));
        // E_Find gives the slot, which is the class id, or -1 when the set has no property of that
        // class.
        EXPECT_EQ(own->E_Find("Pushing"), ePushing::info.id);
        EXPECT_EQ(own->E_Find("armour"), -1);
        EXPECT_EQ(ePushing::alive, alive + 1);
        // Removing through the property itself; a second time does nothing.
        ePushing().Delete(&a);
        EXPECT_EQ(own->E_Get(ePushing::info.id), nullptr);
        // The temporary just names the class to remove. An emptied slot, an entity that still uses
        // the shared set and a null entity are all left as they are.
        ePushing().Delete(&a);
        ePushing().Delete(&b);
        ePushing().Delete(nullptr);
        // Added again so that the set owns something when the entity goes; the count after the
        // block shows that it was deleted.
        own->E_Add(eProperty::E_Create("Pushing"));
    }
    // Both sets gone with their entities; the shared one stays, empty.
    EXPECT_EQ(ePushing::alive, alive);
    EXPECT_TRUE(eProperties::Empty()->E_Objects().empty());
}

TEST(Property, AnInstanceSetHoldsCopiesInTheSameSlots)
{
    eEntity prototype, instance;
    auto* armour = static_cast<eArmour*>(eProperty::E_Create("armour"));
    armour->value = 2.5f;
    prototype.CreateProperties()->E_Add(armour);
    instance.CreateProperties()->E_Add(eProperty::E_Create("Pushing"));
    // Copying replaces the whole set. The "Pushing" added just before is gone afterwards, because
    // the prototype has none.
    instance.CreateProperties()->E_Copy(*prototype.Properties());
    eProperties& copies = *instance.Properties();
    // A property sits in the slot of its class id, so the two sets must agree in length, empty
    // slots included.
    ASSERT_EQ(copies.E_Objects().size(), prototype.Properties()->E_Objects().size());
    EXPECT_EQ(copies.E_Get(ePushing::info.id), nullptr);
    auto* copy = static_cast<eArmour*>(copies.E_Get("armour"));
    ASSERT_NE(copy, nullptr);
    // The copy is an object of its own with the value 2.5, so each set can delete its own
    // property.
    EXPECT_NE(copy, armour);
    EXPECT_EQ(copy->value, 2.5f);
}

}  // namespace

namespace {

// A property that stores its value, or its difference from its base.
class eCharge : public eProperty {
public:
    const eIR_Info& E_StaticInfo() const override { return info; }
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override
    {
        // Without a base the value is compared with 0, the default of a new object, so leaving a 0
        // out loses nothing on loading.
        const int from = base ? static_cast<const eCharge*>(base)->value : 0;
        // Written when it differs from the base: 8 over a base of 5 gives {value 8}, 8 over 8
        // gives nothing. A 0 over a base of 5 is written as well.
        if (value != from)
            writer["value"] << value;
    }
    void LoadIt(xIo::xSdl::eReaderIterator& it) override
    {
        if (it.IsKey("value"))
            it >> value;
    }
    int value = 0;
    static const eIR_Info info;
};
const eProperty::eIR_Info eCharge::info("charge", [] () -> eProperty* { return new eCharge; });

TEST(PropertyBlocks, EachPropertyIsABlockNamedByADotAndItsClass)
{
    eEntity prototype, entity;
    auto* base = static_cast<eCharge*>(eProperty::E_Create("charge"));
    base->value = 5;
    prototype.CreateProperties()->E_Add(base);
    auto* own = static_cast<eCharge*>(eProperty::E_Create("charge"));
    own->value = 8;
    entity.CreateProperties()->E_Add(own);
    entity.Properties()->E_Add(eProperty::E_Create("armour"));
    // It captures by reference and stores anew at each call, so the change of the base between the
    // two calls shows.
    const auto stored = [&](const eProperties* from) {
        return xTest::Written([&](xIo::xSdl::eWriter& w) { entity.Properties()->Store(w, from); });
    };
    // "charge" was added first but "armour" comes first in the text: blocks follow the slots and
    // not the order of adding. A property with nothing to write still gets its block, which
    // records that it is there.
    EXPECT_EQ(stored(nullptr), "{\".armour\"\r\n}\r\n{\".charge\"\r\n\t {value 8}\r\n}\r\n");
    base->value = 8;
    // The values are equal now, so the line is left out but the block stays, as its name alone
    // says that the entity has the property.
    EXPECT_EQ(stored(prototype.Properties()), "{\".armour\"\r\n}\r\n{\".charge\"\r\n}\r\n");
    EXPECT_EQ(xTest::Written([&](xIo::xSdl::eWriter& w) { eProperties::Empty()->Store(w, nullptr); }), "");
}

TEST(PropertyBlocks, DotBlocksGoToTheEntitysOwnSet)
{
    eEntity entity;
    xTest::eTextReader r("{\".charge\" {value 3}} {\".charge\" {value 4}}");
    for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
        EXPECT_TRUE(entity.CreateProperties()->LoadBlock(it));
    // The second block of the same class changes the property made by the first one, so the value
    // goes from 3 to 4 and no second object appears.
    auto* charge = static_cast<eCharge*>(entity.Properties()->E_Get("charge"));
    ASSERT_NE(charge, nullptr);
    EXPECT_EQ(charge->value, 4);
    // The list reaches exactly as far as the class id: a class with id 5 would make it 6 long,
    // with the lower slots empty.
    EXPECT_EQ(entity.Properties()->E_Objects().size(), static_cast<size_t>(eCharge::info.id) + 1);
}

TEST(PropertyBlocks, StoredBlocksLoadBack)
{
    eEntity source, target;
    auto* charge = static_cast<eCharge*>(eProperty::E_Create("charge"));
    charge->value = 12;
    source.CreateProperties()->E_Add(charge);
    // Stored without a base, so the text holds the full value and can be loaded into an entity
    // that has no properties yet.
    const std::string text =
        xTest::Written([&](xIo::xSdl::eWriter& w) { source.Properties()->Store(w, nullptr); });
    xTest::eTextReader r(text);
    for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
        EXPECT_TRUE(target.CreateProperties()->LoadBlock(it));
    ASSERT_NE(target.Properties()->E_Get("charge"), nullptr);
    // The 12 came through the text alone, as the target shares no object with the source.
    EXPECT_EQ(static_cast<eCharge*>(target.Properties()->E_Get("charge"))->value, 12);
}

TEST(PropertyBlocks, AnUnknownClassIsLeftToTheWalk)
{
    eEntity entity;
    // LoadBlock answers false and leaves the block unread. The error comes from the iterator, when
    // the loop moves on past a block that nobody took.
    EXPECT_THAT(xTest::ErrorTextOf([&] {
                    xTest::eTextReader r("{\".unknown\" {value 3}}");
                    for (auto it = r.reader.begin(); it != r.reader.end(); ++it)
                        EXPECT_FALSE(entity.CreateProperties()->LoadBlock(it));
                }),
                testing::StartsWith("SDL: unexpected token"));
    // CreateProperties did make a set of its own for the entity, but the refused block put nothing
    // in it.
    EXPECT_TRUE(entity.Properties()->E_Objects().empty());
}

}  // namespace
