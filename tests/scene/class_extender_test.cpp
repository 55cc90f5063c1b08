/*
 * Checks a registry of classes and the slot table built on it, using a small family of gadgets
 * private to this program. Static records join the registry as they are initialised and are
 * numbered in that order. Creation by name finds a record and runs its factory with a counter
 * raised, which lets a constructor see that it was called through the registry. The table uses the
 * same numbers as slot positions and owns what is put in it. The table tests share one count of
 * living gadgets, so they compare it with its value at their start.
 */
#include "scene/class_extender.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/intrusive_registrator_head.h"
#include "scene/class_with_extenders.h"

// A family of its own, owned by this test program the way a library owns
// its families: records by name, objects created through the registry.
namespace {

class eGadget : public eClassExtender<eGadget, 0> {
public:
    // The flag has to be taken in the constructor: the counter is raised only during creation and
    // reads as off again once E_Create has returned.
    eGadget() : createdByName(E_CreationEnabled()) { ++alive; }
    ~eGadget() override { --alive; }
    bool createdByName;
    static int alive;
};
int eGadget::alive = 0;

}  // namespace

CLASS_EXTENDER_DECLARE(, eGadget, 0);
CLASS_EXTENDER(, eGadget, 0);

namespace {

// Two classes; the second one copies itself.
class eLamp : public eGadget {
public:
    const eIR_Info& E_StaticInfo() const override { return info; }
    static const eIR_Info info;
};
// Statics of one source file are initialised in order of definition, so moving this record below
// the clock's would swap the ids that the tests and the table slots rely on.
const eGadget::eIR_Info eLamp::info("Lamp", [] () -> eGadget* { return new eLamp; });

class eClock : public eGadget {
public:
    const eIR_Info& E_StaticInfo() const override { return info; }
    eGadget* E_Copy() const override
    {
        // Built with the default constructor so that the copy is counted in alive; a copy
        // constructor generated by the compiler would skip that increment.
        auto* copy = new eClock;
        copy->hour = hour;
        return copy;
    }
    int hour = 0;
    static const eIR_Info info;
};
const eGadget::eIR_Info eClock::info("clock", [] () -> eGadget* { return new eClock; });

// A record whose name another class took already: never reached by name.
const eGadget::eIR_Info shadowClock("clock", [] () -> eGadget* { return nullptr; });

TEST(ClassExtender, RecordsAreNumberedInRegistrationOrder)
{
    EXPECT_EQ(eLamp::info.id, 0);
    EXPECT_EQ(eClock::info.id, 1);
    // A record with a taken name still uses up a number, although "clock" goes on creating objects
    // of id 1.
    EXPECT_EQ(shadowClock.id, 2);
    EXPECT_EQ(eGadget::IR_Infos().First(), &eLamp::info);
}

TEST(ClassExtender, CreatesByExactNameWithCreationEnabled)
{
    // Names must match to the letter, including case and trailing spaces. Null and empty names
    // give no object, not an error.
    struct eCase {
        const char* name;
        int id;  // -1: nothing is created
    } cases[] = {{"Lamp", 0}, {"clock", 1}, {"lamp", -1}, {"CLOCK", -1}, {"", -1}, {nullptr, -1}, {"Lamp ", -1}};
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.name ? c.name : "(null)");
        std::unique_ptr<eGadget> made(eGadget::E_Create(c.name));
        if (c.id < 0) {
            EXPECT_EQ(made, nullptr);
            continue;
        }
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->E_Id(), c.id);
        EXPECT_TRUE(made->createdByName);
    }
    EXPECT_FALSE(eGadget::E_CreationEnabled());
    EXPECT_FALSE(eLamp().createdByName);
}

TEST(ClassExtender, SafeCreationLowersTheCounterEvenWhenCreationThrows)
{
    std::unique_ptr<eGadget> made(eGadget::E_SafeCreateObject([] { return new eClock; }));
    EXPECT_TRUE(made->createdByName);
    EXPECT_THROW(eGadget::E_SafeCreateObject([]() -> eGadget* { throw 1; }), int);
    // A raise left behind by the throw would make gadgets constructed directly afterwards claim
    // that they came from the registry.
    EXPECT_EQ(eGadget::E_EnableCreation(), 0);
}

TEST(ClassExtender, CopiesOnlyWhereTheClassGivesOne)
{
    eClock clock;
    clock.hour = 7;
    std::unique_ptr<eGadget> copy(clock.E_Copy());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(static_cast<eClock*>(copy.get())->hour, 7);
    // eLamp does not override E_Copy, and the inherited one answers null, so callers must expect
    // that.
    EXPECT_EQ(eLamp().E_Copy(), nullptr);
    EXPECT_STREQ(clock.E_Name(), "clock");
}

// A table that records its hooks.
class eGadgets : public eClassWithExtenders<eGadget> {
public:
    void E_OnChange(eE_ChangeReason reason) override { log += reason == eE_Added ? "+" : "-"; }
    // Called while the object still exists, since its name is read here; the change hook follows,
    // which gives "d:clock -" for one deletion.
    void E_OnDelete(eGadget* object) override { log += string("d:") + object->E_Name() + " "; }
    string log;
};

TEST(ClassWithExtenders, SlotsFollowTheClassIds)
{
    // The inner block ends the table's life before the last count, which shows that its destructor
    // frees what it still holds.
    const int before = eGadget::alive;
    {
        eGadgets table;
        table.E_Add(eGadget::E_Create("clock"));
        // The clock has id 1, so an empty table grows to two slots and slot 0 stays null.
        EXPECT_EQ(table.E_Objects().size(), 2u);
        EXPECT_EQ(table.E_Get(0), nullptr);
        EXPECT_EQ(table.E_Find("clock"), 1);
        EXPECT_EQ(table.E_Find("Clock"), -1);
        EXPECT_EQ(table.E_Get("lamp"), nullptr);
        table.E_Add(eGadget::E_Create("Lamp"));
        EXPECT_EQ(table.E_Find("Lamp"), 0);
        // A second clock replaces the first, which is destroyed.
        table.E_Add(eGadget::E_Create("clock"));
        // The lamp and the second clock are alive. Replacing logged just another "+", so the
        // delete hook does not hear of an object pushed out by E_Add.
        EXPECT_EQ(eGadget::alive, before + 2);
        EXPECT_EQ(table.log, "+++");
        for (int id : {-1, 2, 5})
            table.E_Delete(id);
        // Ids below zero or from the size (2) upwards are ignored without a hook, and so is an
        // empty slot, as the second E_Delete(1) shows.
        EXPECT_EQ(table.log, "+++");
        table.E_Delete(1);
        EXPECT_EQ(table.log, "+++d:clock -");
        EXPECT_EQ(table.E_Get(1), nullptr);
        table.E_Delete(1);
        EXPECT_EQ(table.log, "+++d:clock -");
    }
    EXPECT_EQ(eGadget::alive, before);
}

TEST(ClassWithExtenders, CopyKeepsPositionsAndClearsWithoutHooks)
{
    const int before = eGadget::alive;
    eGadgets source, target;
    auto* clock = static_cast<eClock*>(eGadget::E_Create("clock"));
    clock->hour = 9;
    source.E_Add(clock);
    target.E_Add(eGadget::E_Create("Lamp"));
    // Drops the "+" of the lamp so that the log holds only what E_Copy itself might call.
    target.log.clear();
    target.E_Copy(source);
    ASSERT_EQ(target.E_Objects().size(), 2u);
    // The target's lamp is gone and not merged in: slots match the source one for one, including
    // the empty one.
    EXPECT_EQ(target.E_Get(0), nullptr);
    ASSERT_NE(target.E_Get(1), nullptr);
    EXPECT_NE(target.E_Get(1), clock);
    EXPECT_EQ(static_cast<eClock*>(target.E_Get(1))->hour, 9);
    EXPECT_EQ(target.log, "");
    // Copying a table onto itself must not clear it first, or its contents would be lost.
    target.E_Copy(target);
    EXPECT_EQ(target.E_Objects().size(), 2u);
    target.E_Clear();
    EXPECT_TRUE(target.E_Objects().empty());
    // Only the source's clock is left; the lamp and the copied clock were destroyed.
    EXPECT_EQ(eGadget::alive, before + 1);
}

}  // namespace
