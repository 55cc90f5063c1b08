// The extender table: registration order, entry states, removal during a
// dispatch, the size limit, replace, move and clone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "probe.h"
#include "scene/entity/entity_extenders.h"
#include "support/throwing_handler.h"

using namespace xEntity;

namespace {

using xTest::eLog;
using xTest::eProbe;
using xTest::eTestEntity;
using xTest::eWish;
using xTest::Order;
using xTest::Plain;
using xTest::Wish;

TEST(ExtenderOrder, FirstBeforeAndPlainGiveOneOrderInEveryAttachOrder)
{
    // "one" plain, "second" before "one", "third" first.
    const std::vector<eWish> wishes[3] = {
        {Plain<NC_Quant>()},
        {Wish<NC_Quant>(eWish::before, "one")},
        {Wish<NC_Quant>(eWish::first)},
    };
    const char* names[3] = {"one", "second", "third"};
    // next_permutation reaches all six orders only from the sorted one, and do-while runs the body
    // for that first order too.
    std::array<int, 3> attach = {0, 1, 2};
    do {
        SCOPED_TRACE(testing::Message() << names[attach[0]] << " " << names[attach[1]] << " " << names[attach[2]]);
        eTestEntity entity;
        for (int i : attach)
            entity.Probe(names[i], wishes[i], nullptr);
        // Attached as "second", "one", "third": "second" finds no "one" and goes to the end, "one"
        // follows behind it, then "third" takes the front.
        EXPECT_EQ(Order(entity, NC_Quant::Id()), (strings{"third", "second", "one"}));
        // A rebuild finds the same order.
        entity.Extenders()->Rebuild();
        EXPECT_EQ(Order(entity, NC_Quant::Id()), (strings{"third", "second", "one"}));
    } while (std::next_permutation(attach.begin(), attach.end()));
}

TEST(ExtenderOrder, AfterAndBeforeFindTheirTargetOrFallBack)
{
    struct eCase {
        const char* title;
        eWish wish;
        strings order;
    } cases[] = {
        {"after a present one", Wish<NC_Spawn>(eWish::after, "a"), {"a", "x", "b"}},
        {"before a present one", Wish<NC_Spawn>(eWish::before, "b"), {"a", "x", "b"}},
        {"after a missing one: at the front", Wish<NC_Spawn>(eWish::after, "missing"), {"x", "a", "b"}},
        {"before a missing one: at the end", Wish<NC_Spawn>(eWish::before, "missing"), {"a", "b", "x"}},
        {"before one without an entry: at the end", Wish<NC_Spawn>(eWish::before, "c"), {"a", "b", "x"}},
        {"after one without an entry: at the front", Wish<NC_Spawn>(eWish::after, "c"), {"x", "a", "b"}},
    };
    for (const eCase& c : cases) {
        SCOPED_TRACE(c.title);
        eTestEntity entity;
        entity.Probe("a", {Plain<NC_Spawn>()}, nullptr);
        entity.Probe("b", {Plain<NC_Spawn>()}, nullptr);
        entity.Probe("c", {Plain<NC_Quant>()}, nullptr);
        // "x" comes last, when "a" and "b" have spawn entries and "c" is attached with a quant
        // entry only; a wish that names "c" thus falls back as if "c" were missing.
        entity.Probe("x", {c.wish}, nullptr);
        EXPECT_EQ(Order(entity, NC_Spawn::Id()), c.order);
    }
}

TEST(ExtenderOrder, ADifferentSecondDeclarationOfACodeIsRefused)
{
    eTestEntity entity;
    entity.Probe("a", {Plain<NC_Spawn>()}, nullptr);
    // The same declaration twice, as a derived class calling its base's
    // OnNotify gives it, is no fault.
    entity.Probe("twice", {Plain<NC_Quant>(), Plain<NC_Quant>()}, nullptr);
    EXPECT_EQ(Order(entity, NC_Quant::Id()), (strings{"twice"}));

    // The unique_ptr keeps the ownership and only lends the pointer: ExtenderAdd takes the
    // extender over when it succeeds, which it must not do here.
    auto conflicting = std::make_unique<eProbe>(
        "conflict", std::vector<eWish>{Plain<NC_Spawn>(), Wish<NC_Spawn>(eWish::first)}, nullptr);
    EXPECT_EQ(xTest::FirstLine(xTest::ErrorTextOf([&] { entity.ExtenderAdd(conflicting.get()); })),
              "Event handling should be identical in whole hierarhy (entity_extenders, 261)");
    // Nothing of it was attached; the caller still has it.
    EXPECT_EQ(entity.ExtenderFind("conflict"), nullptr);
    EXPECT_EQ(entity.Extenders()->Attached().size(), 2u);
    // The plain wish alone would have been valid; it left no entry either, so the refusal covers
    // the whole registration and not just the second declaration.
    EXPECT_EQ(Order(entity, NC_Spawn::Id()), (strings{"a"}));
    EXPECT_FALSE(conflicting->Id().IsValid());
}

TEST(ExtenderStates, ADisabledQuantEntryWaitsForQuantUseAndSurvivesRebuilds)
{
    eTestEntity entity;
    eLog log;
    entity.Probe("before", {Plain<NC_Spawn>()}, &log);
    eProbe* sleeper = entity.Probe("sleeper", {Plain<NC_Quant>(eNF_Disabled)}, &log);
    entity.Probe("after", {Plain<NC_Spawn>()}, &log);
    entity.UpdateQuantUsage();
    EXPECT_FALSE(entity.UsingQuant());
    // Send walks the list whether or not the entity uses quants, so the empty log is due to the
    // disabled entry.
    NC_Quant().Send(&entity);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(sleeper->NotifyEnabled<NC_Quant>());

    // QuantUse both enables the entry and updates the entity's own use; no UpdateQuantUsage is
    // needed after it.
    sleeper->QuantUse(true);
    EXPECT_TRUE(entity.UsingQuant());
    NC_Quant().Send(&entity);
    // The probe logs its name and a number for the notice: 9 for a quant here, 7 for a spawn in
    // the removal tests below.
    EXPECT_EQ(log, (eLog{"sleeper:9"}));

    // Removing an extender in front of it renumbers the slots; the states
    // stay with their extenders.
    sleeper->QuantUse(false);
    EXPECT_FALSE(entity.UsingQuant());
    entity.ExtenderDelete(entity.ExtenderFind("before"));
    // The slot goes from 1 to 0, and the slot number in the entry must follow, or the disabled
    // state would be looked up for another extender.
    EXPECT_EQ(sleeper->Id(), 0);
    EXPECT_FALSE(sleeper->NotifyEnabled<NC_Quant>());
    log.clear();
    NC_Quant().Send(&entity);
    EXPECT_TRUE(log.empty());
    sleeper->QuantUse(true);
    entity.ExtenderDelete(entity.ExtenderFind("after"));
    EXPECT_TRUE(sleeper->NotifyEnabled<NC_Quant>());
    NC_Quant().Send(&entity);
    EXPECT_EQ(log, (eLog{"sleeper:9"}));
}

TEST(ExtenderStates, EnablingChangesOnlyTheDisabledBit)
{
    eTestEntity entity;
    eLog log;
    eProbe* linker = entity.Probe("linker", {Plain<NC_Quant>(eNF_Passive)}, &log);
    entity.UpdateQuantUsage();
    // A passive entry is served, but needs no quant of the entity.
    EXPECT_FALSE(entity.UsingQuant());
    NC_Quant().Send(&entity);
    EXPECT_EQ(log, (eLog{"linker:9"}));
    linker->NotifyEnable<NC_Quant>(false);
    linker->NotifyEnable<NC_Quant>(true);
    // Switching off and on again restores the flags exactly; writing 0 on enabling would lose
    // eNF_Passive and make the linker demand quants.
    EXPECT_EQ(entity.Extenders()->List(NC_Quant::Id()).front().flags, eNF_Passive);
    // No entry: nothing to change, nothing enabled.
    linker->NotifyEnable<NC_Spawn>(true);
    EXPECT_FALSE(linker->NotifyEnabled<NC_Spawn>());
    EXPECT_TRUE(entity.Extenders()->List(NC_Spawn::Id()).empty());

    eProbe* worker = entity.Probe("worker", {Plain<NC_Quant>()}, &log);
    entity.UpdateQuantUsage();
    EXPECT_TRUE(entity.UsingQuant());
    worker->QuantUse(false);
    EXPECT_FALSE(entity.UsingQuant());
    // UpdateQuantUse asks only for an enabled entry.
    worker->UpdateQuantUse();
    EXPECT_FALSE(entity.UsingQuant());
    // NotifyEnable changes the entry alone; the entity learns of it through UpdateQuantUse.
    worker->NotifyEnable<NC_Quant>(true);
    worker->UpdateQuantUse();
    EXPECT_TRUE(entity.UsingQuant());
}

TEST(ExtenderStates, QuantModesOverrideTheExtenders)
{
    eTestEntity entity;
    entity.Probe("worker", {Plain<NC_Quant>()}, nullptr);
    const struct {
        eEntity::eQuantable mode;
        bool needs;
    } cases[] = {{eEntity::eQ_Never, false}, {eEntity::eQ_Extenders, true}, {eEntity::eQ_Always, true},
                 {eEntity::eQ_Extenders3, true}};
    for (const auto& c : cases) {
        entity.Quantable(c.mode);
        entity.UpdateQuantUsage();
        EXPECT_EQ(entity.UsingQuant(), c.needs) << c.mode;
        EXPECT_EQ(entity.Quantable(), c.mode);
    }
    // Without extenders the mode decides by itself, and QuantRequired answers at once, with no
    // UpdateQuantUsage before it.
    eTestEntity idle;
    idle.Quantable(eEntity::eQ_Always);
    EXPECT_TRUE(idle.QuantRequired());
    idle.Quantable(eEntity::eQ_Extenders);
    EXPECT_FALSE(idle.QuantRequired());
}

TEST(ExtenderRemoval, AnExtenderDeletingItselfStaysUntilTheDispatchEnds)
{
    const int alive = eProbe::alive;
    eTestEntity entity;
    eLog log;
    entity.Probe("a", {Plain<NC_Quant>()}, &log);
    // The quitter stands in two lists, and the end of the dispatch has to take it out of both, not
    // only of the one being walked.
    entity.Probe("quitter", {Plain<NC_Quant>(), Plain<NC_Spawn>()}, &log)->On(NC_Quant::Id(), [](eProbe& self, eNotify&) {
        auto* owner = static_cast<eTestEntity*>(self.Owner());
        owner->ExtenderDelete(&self);
        // Still attached, in its slot, while the walk goes on.
        EXPECT_EQ(owner->ExtenderFind("quitter"), &self);
        // A second request changes nothing.
        owner->ExtenderDelete(&self);
    });
    entity.Probe("c", {Plain<NC_Quant>()}, &log);
    NC_Quant().Send(&entity);
    // "c" in slot 2 is still reached; had the slots closed up at once, the walk could have passed
    // over it.
    EXPECT_EQ(log, (eLog{"a:9", "quitter:9", "c:9"}));
    EXPECT_EQ(entity.ExtenderFind("quitter"), nullptr);
    EXPECT_EQ(Order(entity, NC_Quant::Id()), (strings{"a", "c"}));
    EXPECT_EQ(entity.Extenders()->List(NC_Spawn::Id()).size(), 0u);
    EXPECT_EQ(entity.ExtenderFind("c")->Id(), 1);
    EXPECT_EQ(eProbe::alive, alive + 2);
}

TEST(ExtenderRemoval, ANestedDispatchKeepsTheOuterRemovalsDeferred)
{
    eTestEntity entity;
    eLog log;
    // The quant of "a" sends a spawn notice, during which "b" asks to be
    // removed; after that notice "a" asks to remove "c" as well.
    entity.Probe("a", {Plain<NC_Quant>()}, &log)->On(NC_Quant::Id(), [](eProbe& self, eNotify&) {
        auto* owner = static_cast<eTestEntity*>(self.Owner());
        NC_Spawn().Send(owner);
        owner->ExtenderDelete(owner->ExtenderFind("c"));
    });
    // The spawn notice is sent from inside the quant walk. Removing "b" when the inner dispatch
    // ends would shift "c" and "d" under the outer walk, so removals wait for the outermost one.
    entity.Probe("b", {Plain<NC_Quant>(), Plain<NC_Spawn>()}, &log)->On(NC_Spawn::Id(), [](eProbe& self, eNotify&) {
        static_cast<eTestEntity*>(self.Owner())->ExtenderDelete(&self);
    });
    entity.Probe("c", {Plain<NC_Quant>()}, &log);
    entity.Probe("d", {Plain<NC_Quant>()}, &log);
    NC_Quant().Send(&entity);
    // Every slot of the outer walk still holds the extender it held.
    EXPECT_EQ(log, (eLog{"a:9", "b:7", "b:9", "c:9", "d:9"}));
    EXPECT_EQ(Order(entity, NC_Quant::Id()), (strings{"a", "d"}));
    EXPECT_EQ(entity.ExtenderFind("d")->Id(), 1);
}

TEST(ExtenderRemoval, RemovingWhatIsNotAttachedDoesNothing)
{
    eTestEntity entity, other;
    eProbe* mine = entity.Probe("mine", {Plain<NC_Quant>()}, nullptr);
    // Both probes have slot 0 in their tables, so a removal that went by the slot number alone
    // would take out "mine".
    eProbe* theirs = other.Probe("theirs", {Plain<NC_Quant>()}, nullptr);
    entity.ExtenderDelete(theirs);
    entity.ExtenderDelete(nullptr);
    eTestEntity empty;
    // An entity that never got an extender has no table at all, and the request must cope with
    // that.
    empty.ExtenderDelete(mine);
    EXPECT_EQ(entity.ExtenderFind("mine"), mine);
    EXPECT_EQ(other.ExtenderFind("theirs"), theirs);
}

TEST(ExtenderLimit, The256thExtenderIsRefused)
{
    eTestEntity entity;
    eLog log;
    for (size_t i = 0; i < MAX_EXTENDERS; ++i)
        entity.Probe(("x" + std::to_string(i)).c_str(), {Plain<NC_Quant>()}, nullptr);
    EXPECT_EQ(entity.ExtenderFind("x254")->Id(), 254);
    auto extra = std::make_unique<eProbe>("extra", std::vector<eWish>{Plain<NC_Quant>()}, &log);
    EXPECT_EQ(xTest::FirstLine(xTest::ErrorTextOf([&] { entity.ExtenderAdd(extra.get()); })),
              "Too many extenders on one entity: \"extra\" refused, 255 at most (entity_extenders, 116)");
    EXPECT_EQ(entity.Extenders()->Attached().size(), MAX_EXTENDERS);
    EXPECT_EQ(entity.Extenders()->List(NC_Quant::Id()).size(), MAX_EXTENDERS);
    EXPECT_EQ(extra->Owner(), nullptr);
    // The extra probe is the only one with a log, so a leftover entry in the quant list would show
    // here.
    NC_Quant().Send(&entity);
    EXPECT_TRUE(log.empty());
}

TEST(ExtenderReplace, TheNewExtenderTakesTheSlotAndTheCallerKeepsTheOld)
{
    eTestEntity entity;
    eLog log;
    entity.Probe("engine", {Plain<NC_Quant>()}, &log);
    eProbe* chassis = entity.Probe("chassis", {Plain<NC_Quant>()}, &log);
    entity.Probe("tail", {Plain<NC_Quant>()}, &log);
    // The unique_ptr still owns the wheels while the table refers to them, so they have to leave
    // the table again before either of the two is destroyed.
    auto wheels = std::make_unique<eProbe>("chassis", std::vector<eWish>{Wish<NC_Quant>(eWish::first)}, &log);
    entity.Extenders()->Replace("chassis", wheels.get());
    EXPECT_EQ(wheels->Id(), 1);
    EXPECT_EQ(entity.ExtenderFind("chassis"), wheels.get());
    // The new extender is entered by its own wish, first, and does not inherit the old one's place
    // in the order; slot and dispatch order are separate.
    EXPECT_EQ(Order(entity, NC_Quant::Id()), (strings{"chassis", "engine", "tail"}));

    // An empty slot is skipped by every walk.
    entity.Extenders()->Replace("chassis", nullptr);
    // The slot stays, holding null, so the size is still 3 and the slot behind it keeps its
    // number.
    EXPECT_EQ(entity.Extenders()->Attached().size(), 3u);
    EXPECT_EQ(entity.ExtenderFind("chassis"), nullptr);
    NC_Quant().Send(&entity);
    EXPECT_EQ(log, (eLog{"engine:9", "tail:9"}));

    // A name nobody has: the extender is added.
    entity.Extenders()->Replace("chassis", wheels.release());
    // The new slot is 3: the empty slot 1 is not reused. Since release() the table owns the
    // extender.
    EXPECT_EQ(entity.ExtenderFind("chassis")->Id(), 3);
    // The replaced one was neither released nor told.
    delete chassis;
}

TEST(ExtenderReplace, ASubstituteTakesTheSlotAsANewExtenderAndTheOldGoesWhenTheDispatchEnds)
{
    const int alive = eProbe::alive;
    eTestEntity entity;
    eLog log;
    eLog freshLog;
    eProbe* fresh = nullptr;
    eProbe* first = entity.Probe("a", {Plain<NC_Quant>()}, &log);
    eProbe* old = entity.Probe("b", {Plain<NC_Quant>()}, &log);
    entity.Probe("c", {Plain<NC_Quant>()}, &log);
    // Switched off, the old probe logs nothing, and the later check can tell its flags from those
    // of the new one.
    old->NotifyEnable<NC_Quant>(false);
    first->On(NC_Quant::Id(), [&](eProbe&, eNotify&) {
        if (fresh)
            return;
        fresh = new eProbe("b", {Plain<NC_Quant>()}, &freshLog);
        entity.Extenders()->Substitute(old, fresh);
        fresh->SetOwner(&entity);
        // The walk may still be inside the old one: it stays until the end.
        EXPECT_EQ(eProbe::alive, alive + 4);
    });
    NC_Quant().Send(&entity);
    // "b" is silent in this round: the old one is disabled, and the new one is not served in the
    // dispatch that brought it, as freshLog, never cleared, holds a single entry after the second
    // quant.
    EXPECT_EQ(log, (eLog{"a:9", "c:9"}));
    EXPECT_EQ(eProbe::alive, alive + 3);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(entity.ExtenderFind("b"), fresh);
    EXPECT_EQ(fresh->Id(), 1);
    EXPECT_EQ(Order(entity, NC_Quant::Id()), (strings{"a", "b", "c"}));
    // The old one's disabled entry was its own.
    EXPECT_TRUE(fresh->NotifyEnabled<NC_Quant>());
    NC_Quant().Send(&entity);
    EXPECT_EQ(freshLog, (eLog{"b:9"}));

    // One not attached: nothing changes, the new one stays the caller's.
    eProbe stranger("b", {Plain<NC_Quant>()}, &log);
    // Both probes live on the stack, so the table must not take either over, or it would delete an
    // object not made by new. The shared name "b" does not matter: Substitute looks for the
    // object.
    eProbe spare("b", {Plain<NC_Quant>()}, &log);
    entity.Extenders()->Substitute(&stranger, &spare);
    EXPECT_EQ(entity.ExtenderFind("b"), fresh);
    EXPECT_FALSE(spare.Id().IsValid());
}

TEST(ExtenderMove, AMovedExtenderTakesItsEntryStatesAlongAndNothingMovesDuringADispatch)
{
    eTestEntity entity;
    eLog log;
    eProbe* a = entity.Probe("a", {Plain<NC_Quant>()}, &log);
    eProbe* b = entity.Probe("b", {Plain<NC_Quant>()}, &log);
    eProbe* c = entity.Probe("c", {Plain<NC_Quant>()}, &log);
    a->NotifyEnable<NC_Quant>(false);
    // The order becomes c, a, b: "a" and "b" move up by one, and the disabled state must go with
    // "a" from slot 0 to 1.
    entity.Extenders()->Move(c, 0);
    EXPECT_EQ(c->Id(), 0);
    EXPECT_EQ(a->Id(), 1);
    EXPECT_EQ(b->Id(), 2);
    EXPECT_EQ(Order(entity, NC_Quant::Id()), (strings{"c", "a", "b"}));
    EXPECT_FALSE(a->NotifyEnabled<NC_Quant>());
    EXPECT_TRUE(c->NotifyEnabled<NC_Quant>());
    NC_Quant().Send(&entity);
    EXPECT_EQ(log, (eLog{"c:9", "b:9"}));

    entity.Extenders()->Move(c, 2);
    EXPECT_EQ(Order(entity, NC_Quant::Id()), (strings{"a", "b", "c"}));
    EXPECT_FALSE(a->NotifyEnabled<NC_Quant>());
    // A move asked for inside a dispatch is dropped, not put off: the order is unchanged after
    // Send has returned.
    b->On(NC_Quant::Id(), [&](eProbe&, eNotify&) { entity.Extenders()->Move(c, 0); });
    NC_Quant().Send(&entity);
    EXPECT_EQ(Order(entity, NC_Quant::Id()), (strings{"a", "b", "c"}));
    EXPECT_EQ(c->Id(), 2);
}

TEST(ExtenderClone, SharedExtendersAreTakenOverAndOthersInstanced)
{
    const int alive = eProbe::alive;
    eTestEntity prototype;
    eLog log;
    eProbe* shared = prototype.Probe("look", {Plain<NC_Quant>()}, &log);
    shared->WithOptions(eExtender::eO_Shared);
    eProbe* own = prototype.Probe("brain", {Plain<NC_Quant>(eNF_Disabled)}, &log);
    EXPECT_EQ(shared->ReferenceCount(), 0);
    {
        eTestEntity instance;
        std::unique_ptr<eExtenders> clone = prototype.Extenders()->Clone();
        ASSERT_EQ(clone->Attached().size(), 2u);
        EXPECT_EQ(clone->Attached()[0], shared);
        // Cloning starts the count of the tables that hold a shared extender: 0 before, then 2 for
        // prototype and clone.
        EXPECT_EQ(shared->ReferenceCount(), 2);
        eExtender* copy = clone->Attached()[1];
        EXPECT_NE(copy, own);
        EXPECT_EQ(eProbe::alive, alive + 3);
        // The registrations of a new table keep their own states.
        EXPECT_EQ(clone->List(NC_Quant::Id()).at(1).flags, eNF_Disabled);
        // Destroying the clone gives back its reference and deletes its own copy of "brain";
        // "look" lives on through the prototype.
        clone.reset();
        EXPECT_EQ(shared->ReferenceCount(), 1);
        EXPECT_EQ(eProbe::alive, alive + 2);
    }
    EXPECT_EQ(prototype.ExtenderFind("look"), shared);
}

TEST(ExtenderClone, RemovingASharedExtenderFromTheInstanceLeavesItAlive)
{
    const int alive = eProbe::alive;
    eTestEntity prototype;
    eProbe* shared = prototype.Probe("look", {Plain<NC_Quant>()}, nullptr);
    shared->WithOptions(eExtender::eO_Shared);
    std::unique_ptr<eExtenders> clone = prototype.Extenders()->Clone();
    // Remove drops the clone's reference only: the count falls from 2 to 1, so the object is not
    // deleted.
    clone->Remove(shared);
    EXPECT_EQ(shared->ReferenceCount(), 1);
    EXPECT_TRUE(clone->Attached().empty());
    EXPECT_EQ(eProbe::alive, alive + 1);
    EXPECT_EQ(prototype.ExtenderFind("look"), shared);
}

// The first attached extender of the name, asking each one.
eExtender* ScanFor(const eExtenders& table, const char* name)
{
    // Slots emptied by Replace hold null and are passed over. The result is the first match by
    // slot, the answer Find has to give however it searches.
    for (eExtender* extender : table.Attached())
        if (extender && std::string_view(extender->Name()) == name)
            return extender;
    return nullptr;
}

TEST(ExtenderClone, FindByNameAgreesWithTheAttachOrderThroughEveryChange)
{
    eTestEntity prototype;
    // The name "b" is there twice, so the first slot has to win; a later step takes that first one
    // away, and then the second must be found.
    for (const char* name : {"b", "a", "b", "c"})
        prototype.Probe(name, {Plain<NC_Quant>()}, nullptr);
    static_cast<eProbe*>(prototype.ExtenderFind("c"))->WithOptions(eExtender::eO_Shared);
    std::unique_ptr<eExtenders> clone = prototype.Extenders()->Clone();
    // Replace leaves the old extender to the caller; this holds it, and deletes the previous one
    // when the next is put in.
    std::unique_ptr<eExtender> replaced;
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"as cloned", [] {}},
        {"a slot substituted by another name",
         [&] { clone->Substitute(clone->Attached()[1], new eProbe("z", {Plain<NC_Quant>()}, nullptr)); }},
        {"the first of a name replaced",
         [&] {
             // The old extender must be looked up before Replace, after which the name "b" leads
             // to slot 2. The slots then read c, z, b, c, so "c" is found at 0 and no longer at 3.
             replaced.reset(clone->Find("b"));
             clone->Replace("b", new eProbe("c", {Plain<NC_Quant>()}, nullptr));
         }},
        {"a slot emptied",
         [&] {
             // The slots become c, null, b, c. The first "b" is deleted here, when it has already
             // left the table.
             replaced.reset(clone->Find("z"));
             clone->Replace("z", nullptr);
         }},
        {"a removal", [&] { clone->Remove(clone->Attached()[2]); }},
        {"an addition", [&] { clone->Add(new eProbe("a", {Plain<NC_Quant>()}, nullptr), true); }},
    };
    for (const auto& [what, step] : steps) {
        step();
        for (const char* name : {"a", "b", "c", "z", "", "B"})
            EXPECT_EQ(clone->Find(name), ScanFor(*clone, name)) << what << ": \"" << name << "\"";
        EXPECT_EQ(clone->Find(nullptr), nullptr) << what;
    }
    // The prototype's own changes count for it and for later clones only.
    std::unique_ptr<eExtenders> before = prototype.Extenders()->Clone();
    eProbe* added = prototype.Probe("d", {Plain<NC_Quant>()}, nullptr);
    EXPECT_EQ(prototype.ExtenderFind("d"), added);
    EXPECT_EQ(before->Find("d"), nullptr);
    EXPECT_EQ(before->Find("b"), before->Attached()[0]);
    std::unique_ptr<eExtenders> after = prototype.Extenders()->Clone();
    // The slots of the prototype are b, a, b, c, d, so the added one is at 4. "c" is shared and
    // thus the same object in both tables.
    EXPECT_EQ(after->Find("d"), after->Attached()[4]);
    EXPECT_EQ(after->Find("c"), prototype.ExtenderFind("c"));
}

}  // namespace

// The lists of a table in their one block, against plain vectors: entries
// put at every place of codes far apart, the block growing, a slot taken out
// of every list, everything emptied.
TEST(DispatchLists, AgreeWithPlainListsThroughGrowthRemovalAndClearing)
{
    eDispatchLists lists;
    std::vector<std::vector<eDispatchLists::eEntry>> model;
    const auto same = [&] {
        ASSERT_EQ(lists.Codes(), model.size());
        for (uint32_t code = 0; code < model.size(); ++code) {
            const eDispatchLists::eView list = lists.List(code);
            ASSERT_EQ(list.size(), model[code].size()) << code;
            EXPECT_EQ(lists.Empty(code), model[code].empty()) << code;
            for (size_t i = 0; i < list.size(); ++i) {
                EXPECT_EQ(list[i].slot, model[code][i].slot) << code << " " << i;
                EXPECT_EQ(list[i].flags, model[code][i].flags) << code << " " << i;
            }
        }
        EXPECT_TRUE(lists.List(uint32_t(model.size())).empty());
        EXPECT_TRUE(lists.Empty(uint32_t(model.size()) + 7));
    };
    EXPECT_TRUE(lists.List(0).empty());
    // A fixed seed gives the same steps in every run. The product wraps at 32 bits, which is
    // defined for unsigned numbers, and the shift drops the low bits, the least random of such a
    // generator.
    uint32_t seed = 99;
    const auto next = [&] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int step = 0; step < 600; ++step) {
        // The first 20 codes are 0, 7, 14 and so on up to 133, which leaves gaps of empty codes;
        // later ones fall anywhere in 0 to 139.
        const uint32_t code = step < 20 ? uint32_t(step * 7) : next() % 140;
        if (code >= model.size())
            model.resize(code + 1);
        // The position may equal the size, which appends; an empty list allows just 0.
        const size_t at = next() % (model[code].size() + 1);
        const eDispatchLists::eEntry entry{uint8_t(next() % 40), uint8_t(next() % 3)};
        lists.Insert(code, at, entry);
        model[code].insert(model[code].begin() + std::ptrdiff_t(at), entry);
    }
    same();
    // Code 63 is sure to have an entry, since step 9 inserts at 9 * 7 = 63.
    ASSERT_FALSE(model[63].empty());
    lists.At(63, 0).flags = 1;
    model[63][0].flags = 1;
    same();
    // 0 and 39 are the lowest and highest slots that can occur. The model does not lower the
    // numbers above an erased slot, so EraseSlot must leave them as well.
    for (uint8_t slot : {uint8_t(0), uint8_t(17), uint8_t(39)}) {
        lists.EraseSlot(slot);
        for (auto& list : model)
            std::erase_if(list, [slot](const eDispatchLists::eEntry& e) { return e.slot == slot; });
        same();
    }
    // Clear empties the lists but keeps the number of codes: the model's inner vectors are cleared
    // while its own size stays.
    lists.Clear();
    for (auto& list : model)
        list.clear();
    same();
    lists.Insert(3, 0, {5, 0});
    model[3].push_back({5, 0});
    same();
}
