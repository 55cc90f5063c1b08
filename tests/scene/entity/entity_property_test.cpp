// Properties by exact name, the shared empty set, and copies for instances.
#include <gtest/gtest.h>

#include <memory>

#include "scene/entity/entity.h"
#include "scene/entity/entity_property.h"

using namespace xEntity;

namespace {

// Two property classes of this program; each copies its value into an
// instance.
template <int kind>
class eValueProperty : public eProperty {
public:
    eValueProperty() { ++alive; }
    ~eValueProperty() override { --alive; }
    const eIR_Info& E_StaticInfo() const override { return info; }
    eResource* NewObject(unsigned long) const override { return new eValueProperty; }
    void MakeInstance(const eResource* source, unsigned long) override
    {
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
    for (const char* name : {"pushing", "PUSHING", "Armour", "", "push"})
        EXPECT_EQ(eProperty::E_Create(name), nullptr) << name;
}

TEST(Property, EntitiesShareTheEmptySetUntilTheyMakeTheirOwn)
{
    const int alive = ePushing::alive;
    {
        eEntity a, b;
        EXPECT_EQ(a.Properties(), eProperties::Empty());
        EXPECT_EQ(a.Properties(), b.Properties());
        eProperties* own = a.CreateProperties();
        EXPECT_NE(own, eProperties::Empty());
        EXPECT_EQ(a.CreateProperties(), own);
        EXPECT_EQ(b.Properties(), eProperties::Empty());
        own->E_Add(eProperty::E_Create("Pushing"));
        EXPECT_EQ(own->E_Find("Pushing"), ePushing::info.id);
        EXPECT_EQ(own->E_Find("armour"), -1);
        EXPECT_EQ(ePushing::alive, alive + 1);
        // Removing through the property itself; a second time does nothing.
        ePushing().Delete(&a);
        EXPECT_EQ(own->E_Get(ePushing::info.id), nullptr);
        ePushing().Delete(&a);
        ePushing().Delete(&b);
        ePushing().Delete(nullptr);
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
    instance.CreateProperties()->E_Copy(*prototype.Properties());
    eProperties& copies = *instance.Properties();
    ASSERT_EQ(copies.E_Objects().size(), prototype.Properties()->E_Objects().size());
    EXPECT_EQ(copies.E_Get(ePushing::info.id), nullptr);
    auto* copy = static_cast<eArmour*>(copies.E_Get("armour"));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, armour);
    EXPECT_EQ(copy->value, 2.5f);
}

}  // namespace
