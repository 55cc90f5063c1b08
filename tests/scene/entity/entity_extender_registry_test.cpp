// Extenders by name: factories, auto-create tests, fast ids, the store walk.
#include <gtest/gtest.h>

#include <memory>

#include "io/sdl_writer.h"
#include "probe.h"
#include "scene/entity/entity_extender_of.h"
#include "scene/entity/entity_extender_registry.h"
#include "support/throwing_handler.h"
#include "tests/support/sdl_text.h"

using namespace xEntity;

namespace {

using xTest::eProbe;
using xTest::eTestEntity;
using xTest::Plain;

// Factories of this program, found without regard to case. The second
// "Gearbox" is never reached: the first entry of a name wins.
const eFactoryEntry gearbox("Gearbox", [] () -> eExtender* { return new eProbe("gearbox", {Plain<NC_Quant>()}, nullptr); });
// Objects at namespace scope are constructed in the order of their definition within a file, so
// this entry registers after "Gearbox" and must stay below it.
const eFactoryEntry gearboxAgain("gearbox", [] () -> eExtender* { return new eProbe("second gearbox", {}, nullptr); });
// The factory has the full dotted name, but the extender it makes answers to the base name alone.
const eFactoryEntry simulator("simulator.wheels", [] () -> eExtender* { return new eProbe("simulator", {}, nullptr); });
const eFactoryEntry sail("sail", [] () -> eExtender* { return new eProbe("sail", {}, nullptr); });
// Ships (entities whose quant mode is "always", for this test) get a sail.
const eAutoCreateEntry sailAuto("Sail", [](eEntity* e) { return e->Quantable() == eEntity::eQ_Always; });

TEST(ExtenderFactory, CreatesByNameWithoutCaseAndTheFirstEntryWins)
{
    for (const char* name : {"gearbox", "GEARBOX", "GearBox"}) {
        std::unique_ptr<eExtender> made(eExtender::Create(name));
        ASSERT_NE(made, nullptr) << name;
        EXPECT_STREQ(made->Name(), "gearbox");
    }
    // The cast gives the list one element type; a bare nullptr would stop its deduction. A part of
    // a name or a trailing space is no match.
    for (const char* name : {"gear", "gearbox ", "", static_cast<const char*>(nullptr)})
        EXPECT_EQ(eExtender::Create(name), nullptr) << (name ? name : "(null)");
}

TEST(ExtenderFactory, TheEntityCreatesOnceAndFindsByExactName)
{
    eTestEntity entity;
    eExtender* made = entity.ExtenderCreate("GearBox");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Owner(), &entity);
    EXPECT_EQ(static_cast<eProbe*>(made)->ownerSets, 1);
    EXPECT_EQ(xTest::Order(entity, NC_Quant::Id()), (strings{"gearbox"}));
    // Upper case reaches the attached one silently; lookup is exact.
    EXPECT_EQ(entity.ExtenderCreate("GEARBOX"), made);
    EXPECT_EQ(entity.ExtenderFind("gearbox"), made);
    EXPECT_EQ(entity.ExtenderFind("Gearbox"), nullptr);
    EXPECT_EQ(entity.Extenders()->Attached().size(), 1u);
    EXPECT_EQ(entity.ExtenderCreate("unknown"), nullptr);
    EXPECT_EQ(entity.Extenders()->Attached().size(), 1u);
}

TEST(ExtenderFactory, ASubNameOfAnAttachedBaseIsReported)
{
    eTestEntity entity;
    eExtender* simulatorProbe = entity.ExtenderCreate("Simulator.Wheels");
    ASSERT_NE(simulatorProbe, nullptr);
    EXPECT_STREQ(simulatorProbe->Name(), "simulator");
    EXPECT_EQ(entity.ExtenderCreate("simulator"), simulatorProbe);
    // The requested name is reported in lower case. The parentheses show the place of the report,
    // as eWhere gives it, so the expected text also depends on where the check stands in its
    // source.
    EXPECT_EQ(xTest::FirstLine(xTest::ErrorTextOf([&] { entity.ExtenderCreate("Simulator.Tracks"); })),
              "Hierarchical extender \"simulator.tracks\" already created, use only base name (entity, 537)");
    EXPECT_EQ(entity.Extenders()->Attached().size(), 1u);
}

// Reports an error when it is told of its owner.
class eGrumpy : public eExtender {
public:
    const char* Name() const override { return "grumpy"; }
    void OnNotify(eNotify& notify) override
    {
        // The notice comes when the extender is already in the table, so the error strikes after
        // the attaching.
        if (notify == NOTIFY_OWNER_SET)
            xDebug::Error(xDebug::eWhere{"grumpy", 1}, "no owner wanted");
    }
};
const eFactoryEntry grumpy("grumpy", [] () -> eExtender* { return new eGrumpy; });

TEST(ExtenderFactory, AnErrorAfterAttachingLeavesTheExtenderWithTheTable)
{
    eTestEntity entity;
    EXPECT_EQ(xTest::FirstLine(xTest::ErrorTextOf([&] { entity.ExtenderCreate("grumpy"); })),
              "no owner wanted (grumpy, 1)");
    // Attached, and destroyed once, with the entity.
    EXPECT_NE(entity.ExtenderFind("grumpy"), nullptr);
}

TEST(ExtenderFactory, AutoCreateAddsWhatTheTestsAccept)
{
    eTestEntity ship, rock;
    ship.Quantable(eEntity::eQ_Always);
    eExtender::AutoCreate(&ship);
    eExtender::AutoCreate(&rock);
    eExtender::AutoCreate(nullptr);
    EXPECT_NE(ship.ExtenderFind("sail"), nullptr);
    // No test accepted this entity, so not even an empty table was made for it.
    EXPECT_EQ(rock.Extenders(), nullptr);
}

// Two classes found by fast id, each with its default object.
template <int kind>
class eFast : public eProbe {
public:
    eFast() : eProbe(kind == 0 ? "engine" : "rudder", {}, nullptr) {}
    // Each instantiation has its own static, drawn from NextFastId at the first call and the same
    // from then on.
    static int FastId()
    {
        static const int id = NextFastId();
        return id;
    }
    static eFast* Default()
    {
        // One object per class is shared by the entities that lack the extender, so a value
        // written to it would show in all of them.
        static eFast standIn;
        return &standIn;
    }
    // The virtual twin of FastId gives the same number when only a base pointer is at hand.
    int GetFastId() const override { return FastId(); }
    int power = 1;
};
using eEngine = eFast<0>;
using eRudder = eFast<1>;

TEST(ExtenderFastId, IdsAreDenseAndTheDefaultStandsInForAMissingOne)
{
    const int engine = eEngine::FastId();
    // The ids are neighbours because the engine's is drawn first, in the line above, and nothing
    // draws one in between.
    EXPECT_EQ(eRudder::FastId(), engine + 1);
    EXPECT_EQ(eEngine::FastId(), engine);

    eTestEntity bare, boat;
    EXPECT_EQ(Extender<eEngine>(&bare), eEngine::Default());
    auto* mine = new eEngine;
    mine->power = 7;
    boat.ExtenderAdd(mine);
    // 7 differs from the 1 that a default object holds, which shows that the attached object was
    // returned.
    EXPECT_EQ(Extender<eEngine>(&boat)->power, 7);
    // The index is shorter than the rudder's id: the default again.
    EXPECT_EQ(Extender<eRudder>(&boat), eRudder::Default());
    EXPECT_EQ(boat.ExtenderFind(engine), mine);
    EXPECT_EQ(boat.ExtenderFind(engine + 1), nullptr);
    EXPECT_EQ(boat.ExtenderFind(-1), nullptr);
    // This destroys the object, so "mine" must not be used below.
    boat.ExtenderDelete(mine);
    EXPECT_EQ(Extender<eEngine>(&boat), eEngine::Default());
}

// Stores one number, or the difference from its base.
class eStored : public eProbe {
public:
    eStored(const char* name, uint32_t options, int value) : eProbe(name, {}, nullptr), value(value)
    {
        WithOptions(options);
    }
    void Store(xIo::xSdl::eWriter& writer, const eResource* base) const override
    {
        // The cast holds only if the base has the same class; both "b" extenders are eStored, and
        // the entity's writes 102 - 100 = 2.
        writer << (base ? value - static_cast<const eStored*>(base)->value : value);
    }
    int value;
};

TEST(ExtenderStore, EachGroupWritesItsStoredExtendersInAttachOrder)
{
    eTestEntity prototype, entity;
    prototype.ExtenderAdd(new eStored("b", eExtender::eO_Fixed, 100));
    entity.ExtenderAdd(new eStored("a", 0, 1));
    entity.ExtenderAdd(new eStored("b", eExtender::eO_Fixed, 102));
    entity.ExtenderAdd(new eStored("hidden", eExtender::eO_NotStored, 3));
    entity.ExtenderAdd(new eStored("late", eExtender::eO_SecondGroup | eExtender::eO_NoLineBreak, 4));
    // The base is a whole table, and the counterpart is not the one in the same slot: "b" is in
    // slot 1 here and 0 in the prototype. "a" has no counterpart and is written in full.
    const auto stored = [&](bool second, const eEntity* base) {
        return xTest::Written([&](xIo::xSdl::eWriter& w) {
            entity.Extenders()->Store(w, second, base ? base->Extenders() : nullptr);
        });
    };
    // Under quoted names, as entity blocks read them back.
    EXPECT_EQ(stored(false, nullptr), "{\"a\"\r\n\t 1}\r\n{\"b\"\r\n\t 102}\r\n");
    EXPECT_EQ(stored(false, &prototype), "{\"a\"\r\n\t 1}\r\n{\"b\"\r\n\t 2}\r\n");
    // With eO_NoLineBreak the value follows its name on the same line. "hidden" appears in neither
    // group.
    EXPECT_EQ(stored(true, nullptr), "{\"late\" 4}\r\n");
}

}  // namespace
