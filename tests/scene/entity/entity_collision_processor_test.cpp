// The collision processor over the main storage's contacts: who collides,
// the contact notifications both ways, overlaps alone, crushing, pushing
// masses and the pair's share of physical contacts.
#include <gtest/gtest.h>

#include "colliders_support.h"
#include "loombase/quant.h"
#include "scene/entity/entity_collision_processor.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_ns_classes.h"
#include "scene/entity/entity_physics_scene_contacts.h"
#include "scene/entity/entity_pushing.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volumes.h"
#include "scene/spatial/spatial_extender.h"
#include "simulator_support.h"

using namespace xEntity;

namespace {

// What an entity heard of contacts: "<effector>:<normal x>" for each, and
// optionally takes the struck volume's contact ability away.
class eContactLog : public eExtender {
public:
    // The log is borrowed: the fixture owns the strings, so they must outlive this extender and
    // its copies.
    explicit eContactLog(strings* log) : log_(log) {}
    const char* Name() const override { return "contact_log"; }
    // A copy writes to the same log, but starts with crush and grow off, as the flags are not
    // passed on.
    eResource* NewObject(unsigned long) const override { return new eContactLog(log_); }
    void OnNotifyScript(eNotifyScript& notify, int) override
    {
        // Other script notifications end here; only a contact is logged or acted on.
        auto* contact = dynamic_cast<NS_Contact*>(&notify);
        if (!contact)
            return;
        // An entry is "<effector id>:<normal x>:<direction x>", each component rounded to a whole
        // number so that entries compare as text. Effector 1 with normal x -0.98 and direction x 1
        // would give "1:-1:1".
        log_->push_back(std::to_string(contact->effector.data->Id().Get()) + ":" +
                        std::to_string(int(std::lround(contact->normal.data.x))) + ":" +
                        std::to_string(int(std::lround(contact->direction.data.x))));
        // The entry is already logged by now, so a crushing handler still counts as having heard
        // the contact. The notification may carry no volume, hence the check.
        if (crush && contact->volume.data.volume)
            contact->volume.data.volume->Able(VA_CONTACT, false);
        // Adding a volume to the owner changes its volume list while the processor is still busy
        // with the pair.
        if (grow)
            VolumeAdd(Owner(), eTag("grown"));
    }
    // Both flags are set by a test through listeners[id], after Unit has made the entity.
    bool crush = false;
    bool grow = false;

private:
    strings* log_;
};

// The crush calls, logged.
class eCrushLog : public eCollisionProcessor {
public:
    // The base method is not called, so a crush leaves only its "a>b" entry, such as "1>2".
    void ProcessCrush(eEntity* a, eEntity* b) override
    {
        crushes->push_back(std::to_string(a->Id().Get()) + ">" + std::to_string(b->Id().Get()));
    }
    // Static because the create function below takes no arguments and captures nothing, so it
    // cannot hand a log to the object it makes.
    static strings* crushes;
};
strings* eCrushLog::crushes = nullptr;

class Collisions : public xTest::eSimulatorFixture {
protected:
    // Swaps the processor's create function, so that a processor made through it while the fixture
    // lives is an eCrushLog. The earlier function is kept and put back by the destructor.
    Collisions()
    {
        eCrushLog::crushes = &crushes;
        savedCreate_ = eCollisionProcessor::static_info.create;
        eCollisionProcessor::static_info.create = []() -> xScene::eExtender* { return new eCrushLog; };
    }
    ~Collisions() override
    {
        // The world is cleared in the body, while logs and crushes still exist; the members are
        // destroyed only after it.
        world.Clear();
        eCollisionProcessor::static_info.create = savedCreate_;
    }

    // An actor (whose body the storage collides with other actors' bodies)
    // at x with a contact log and a simulator of the mass; moving ones are
    // quanted, so that they count as moving, and their simulator is able.
    // The units stand in a row along y = 20, x = 20 + x.
    xTest::eOpenEntity* Unit(int id, float x, bool moving, float mass, const char* able = "")
    {
        // The id also indexes logs and listeners, so it must lie between 0 and 7.
        auto* simulator = new xPhysics::eSimulator;
        simulator->Mass(mass);
        simulator->Able(moving);
        auto* contactLog = new eContactLog(&logs[id]);
        // The NC_Quant probe is what makes a moving unit quanted; a standing one gets only the
        // simulator and the contact log.
        xTest::eOpenEntity* e =
            moving ? Make(id, Vec3(20 + x, 20, 0), able, "{actor}",
                          {simulator, contactLog, new xTest::eProbe("mover", {xTest::Plain<NC_Quant>()}, &log)})
                   : Make(id, Vec3(20 + x, 20, 0), able, "{actor}", {simulator, contactLog});
        contactLog->NotifyScript({nullptr, -1}, 0);
        listeners[id] = contactLog;
        units.push_back(e);
        return e;
    }
    // The storage collides, and the quanted entities hand their contacts on.
    void Collide()
    {
        // The storage must go first: NC_QuantBefore makes an entity hand on the contacts found
        // here, and entities without a quant are passed over.
        xSpatial::MainStorage()->Collide();
        for (eEntity* e : units)
            if (e->UsingQuant())
                NC_QuantBefore().Send(e);
    }
    size_t Contacts() const { return xPhysics::eSceneContacts::Get()->contacts.size(); }

    xTest::eCollidersFile colliders{xTest::eCollidersFile::kAll};
    std::vector<eEntity*> units;
    // Indexed by entity id, so logs[2] is what entity 2 heard; index 0 stays unused by these
    // tests.
    strings logs[8];
    eContactLog* listeners[8] = {};
    strings crushes;

private:
    xScene::eExtender* (*savedCreate_)() = nullptr;
};

TEST_F(Collisions, StandingEntitiesNeverCollide)
{
    Unit(1, 0, false, 1);
    Unit(2, 1.5f, false, 1);
    Collide();
    // Collide skips entities without a quant, so the notification is sent by hand: the silence
    // below is not merely due to nobody asking.
    for (eEntity* e : units)
        NC_QuantBefore().Send(e);
    EXPECT_EQ(logs[1], strings{});
    EXPECT_EQ(logs[2], strings{});
    EXPECT_EQ(Contacts(), 0u);
}

TEST_F(Collisions, EachSideHearsTheOtherWithOppositeNormalsAndBothPush)
{
    // The units stand at x = 20, 21.5 and 18.5, so the moving one touches a neighbour on each
    // side.
    xTest::eOpenEntity* a = Unit(1, 0, true, 1);
    Unit(2, 1.5f, false, 3);
    Unit(3, -1.5f, false, 5);
    Collide();
    // The boxes overlap along x: the normal points from the struck side.
    ASSERT_EQ(logs[2].size(), 1u);
    ASSERT_EQ(logs[3].size(), 1u);
    // The moving unit hears both neighbours, while each neighbour hears only the moving unit.
    ASSERT_EQ(logs[1].size(), 2u);
    // Cuts off the id and keeps the rest from the first colon, so "2:-1:1" becomes ":-1:1" and two
    // sides can be compared whatever their ids.
    const auto opposite = [](const std::string& line) { return line.substr(line.find(':')); };
    EXPECT_EQ(logs[2][0].substr(0, 2), "1:");
    EXPECT_EQ(logs[1][0].substr(0, 2), "2:");
    EXPECT_NE(opposite(logs[1][0]), opposite(logs[2][0]));
    EXPECT_EQ(logs[3][0].substr(0, 2), "1:");
    EXPECT_TRUE(xPhysics::Simulating(a));
    // The masses of both neighbours add up, 3 + 5 = 8; the unit's own mass of 1 is not in the sum.
    EXPECT_EQ(ePushing::Get(a)->Mass(), 8.0f);
    EXPECT_GT(Contacts(), 0u);
    // Pushed masses hold only for a while: with the quant time 40 further on, the sum drops from 8
    // to 0 without another collision.
    eQuantImpl::current += 40;
    EXPECT_EQ(ePushing::Get(a)->Mass(), 0.0f);
    EXPECT_EQ(crushes, strings{});
}

TEST_F(Collisions, AnOverlapOnlyVolumeGivesOnlyTheOverlap)
{
    int overlaps = 0;
    // The able text clears the abilities and gives back overlap alone, so the pair can be noticed
    // without being in contact.
    xTest::eOpenEntity* a = Unit(1, 0, true, 1, "clear {overlap 1}");
    a->Probe("overlaps", {xTest::Plain<NC_Overlap>()}, &log)->On(NC_Overlap::Id(),
                                                                [&](xTest::eProbe&, eNotify&) { ++overlaps; });
    Unit(2, 1.5f, false, 3);
    Collide();
    EXPECT_EQ(overlaps, 1);
    EXPECT_EQ(logs[1], strings{});
    EXPECT_EQ(logs[2], strings{});
    EXPECT_FALSE(xPhysics::Simulating(a));
    EXPECT_EQ(ePushing::Get(a)->Mass(), 0.0f);
}

TEST_F(Collisions, AHandlerTakingTheContactAwayCrushesThePair)
{
    xTest::eOpenEntity* a = Unit(1, 0, true, 2);
    eEntity* b = Unit(2, 1.5f, false, 3);
    // Only the struck side takes the ability away, yet the crush is reported in both directions.
    listeners[2]->crush = true;
    Collide();
    EXPECT_EQ(crushes, (strings{"1>2", "2>1"}));
    // Each side is pushed by the other's mass, so a shows 3 and b shows 2, even though the pair
    // was crushed.
    EXPECT_EQ(ePushing::Get(a)->Mass(), 3.0f);
    EXPECT_EQ(ePushing::Get(b)->Mass(), 2.0f);
    // Crushed before physics was asked.
    EXPECT_FALSE(xPhysics::Simulating(a));
    EXPECT_EQ(Contacts(), 0u);
}

TEST_F(Collisions, AHandlerChangingAVolumeListStopsThePair)
{
    xTest::eOpenEntity* a = Unit(1, 0, true, 2);
    Unit(2, 1.5f, false, 3);
    listeners[2]->grow = true;
    Collide();
    // Both sides hear the contact before the pair is dropped; simulation and pushing, which come
    // later, are not reached.
    EXPECT_EQ(logs[1].size(), 1u);
    EXPECT_EQ(logs[2].size(), 1u);
    EXPECT_FALSE(xPhysics::Simulating(a));
    EXPECT_EQ(ePushing::Get(a)->Mass(), 0.0f);
}

TEST_F(Collisions, AtMostFourContactsOfAPairSurviveNoneDeeperThanHalfAUnit)
{
    // Six small boxes inside the moving unit's box.
    std::string text = "{actor} {skeleton {bone \"Body\" {position 0 0 1}}} {\"volumes\"";
    // The six parts hang on the same bone with no position of their own, so their boxes coincide
    // and offer more contacts than a pair may keep.
    for (int i = 0; i < 6; ++i)
        text += " {\"Part" + std::to_string(i) + "\" {bone \"Body\"} {box 0.5 0.5 0.5}}";
    text += "}";
    Unit(1, 0, true, 1);
    xTest::eOpenEntity* crate = MakeOf(2, Vec3(20.2f, 20, 0), text);
    // The crate is not made by Unit, which would have added it to the list itself.
    units.push_back(crate);
    Collide();
    ASSERT_EQ(Contacts(), 4u);
    for (const xPhysics::eContact& contact : xPhysics::eSceneContacts::Get()->contacts)
        EXPECT_LE(contact.depth, 0.5f);
}

TEST_F(Collisions, AContactWithoutTheOtherEntityIsPassedOver)
{
    xTest::eOpenEntity* a = Unit(1, 0, true, 1);
    // An area made by default has no entity behind it. It is handed straight to the processor,
    // without the storage.
    const xSpatial::eArea ownerless;
    // Both sides are tried, as the entity may be missing whichever side the point names.
    for (int32_t side : {0, 1}) {
        xSpatial::eCollisionPoint point;
        point.side = side;
        point.other = &ownerless;
        eCollisionProcessor::Get()->Collide(a, point);
    }
    EXPECT_FALSE(xPhysics::Simulating(a));
}

}  // namespace
