// Overlaps of entities whose boundary areas touch in the main storage: the
// storage's contacts reach the volumes through the zones extender.
#include <gtest/gtest.h>

#include "entity_volume_support.h"
#include "base/global_module.h"
#include "scene/bone/bone.h"
#include "scene/entity/entity_linking.h"
#include "scene/entity/entity_notify_codes.h"
#include "scene/entity/entity_volume.h"
#include "scene/entity/entity_volumes.h"
#include "scene/spatial/spatial_extender.h"
#include "colliders_support.h"
#include "zones_support.h"

using namespace xEntity;

namespace {

using xTest::Place;

// Counts the NC_Overlap notifications of an entity, and makes it quanted,
// so that it counts as moving while it is moved.
class eOverlapCount : public eExtender {
public:
    // The pointer is borrowed from the fixture, and NewObject passes the same one on, so a copy of
    // the extender adds to the same count.
    explicit eOverlapCount(int* count) : count_(count) {}
    const char* Name() const override { return "overlap_count"; }
    eResource* NewObject(unsigned long) const override { return new eOverlapCount(count_); }
    void OnNotify(eNotify& notify) override
    {
        // The NC_Quant branch has nothing to do but has to stay: asking for that notification is
        // what makes the entity quanted.
        if (Notify<NC_Overlap>())
            ++*count_;
        else if (Notify<NC_Quant>()) {
        }
    }

private:
    int* count_;
};

// Two actors with one box volume each, passing through each other in the
// scene's main storage.
class VolumeContacts : public xTest::eZonesFixture {
protected:
    // The entities go first, while the prototypes they were instanced from still exist. The global
    // modules are destroyed last, after both.
    ~VolumeContacts() override
    {
        world.Clear();
        prototypes.clear();
        GlobalDestroy("mod");
        GlobalDestroy("scene");
    }

    // The index picks the entity's slot in overlaps, logs and entities, so each test uses 0 and 1.
    // Both entities stand at y 20 and differ only in x.
    eEntity* Spawned(int index, float x, const char* able)
    {
        // The bone lifts the box's centre to z 1. The box is 2 wide, so an entity at x covers x-1
        // to x+1.
        const string text = string("{actor} {skeleton {bone \"Body\" {position 0 0 1}}} "
                                   "{\"volumes\" {\"Body\" {bone \"Body\"} {box 2 2 2} {able ") +
                            able + "}}}";
        prototypes.push_back(xTest::VolumePrototype(text));
        xTest::eOpenEntity* e = world.Adopt(xTest::InstanceOf(*prototypes.back()).release());
        // Ids start at 1, so the first entity's log names its partner as "overlap_begin:2" and the
        // second's as "overlap_begin:1".
        e->Id(eEntityId(uint16_t(index + 1)));
        e->ConstrainMode(eEntity::eCM_None);
        e->ExtenderAdd(new eOverlapCount(&overlaps[index]));
        e->SetPlacementMatrix(Place(0, Vec3(x, 20, 0)), nullptr);
        e->Spawn();
        // The overlaps are logged, not the spawn.
        xTest::ListenScripts(*e, &logs[index]);
        entities[index] = e;
        return e;
    }
    // One quant as the scene runs it: the main storage collides, then every
    // entity hears the pre-quant and the quant.
    void Quant()
    {
        // The clock moves on before the collision and the notifications, so all of them see the
        // same new time.
        eQuantImpl::current += 40;
        xSpatial::MainStorage()->Collide();
        // Both entities finish the pre-quant before either gets the quant, hence two loops instead
        // of one.
        for (eEntity* e : entities)
            NC_QuantBefore().Send(e);
        for (eEntity* e : entities)
            NC_Quant().Send(e);
    }
    void MoveSecondTo(float x) { entities[1]->SetPlacementMatrix(Place(0, Vec3(x, 20, 0)), nullptr); }
    // The first volume's need for quants serves as the sign that its overlap is under way.
    bool Overlapping(int index) { return Volumes(entities[index])->List()[0]->QuantRequired(); }

    xTest::eCollidersFile colliders{xTest::eCollidersFile::kAll};

    std::vector<std::unique_ptr<eEntity>> prototypes;
    // Plain pointers to entities that the world owns. They are stale after world.Clear() until
    // Spawned fills them again.
    eEntity* entities[2] = {};
    strings logs[2];
    int overlaps[2] = {};
};

TEST_F(VolumeContacts, EntitiesPassingThroughEachOtherBeginAndEndOneOverlapEach)
{
    Spawned(0, 0, "clear {overlap 1}");
    Spawned(1, -6, "clear {overlap 1}");
    // The first box covers x -1 to 1, so the two overlap while the second's x is within 2 of zero.
    // At -3 a gap of 1 is left; at -1.5 they share 0.5.
    const struct {
        float x;
        bool overlapping;
    } path[] = {{-6, false}, {-3, false}, {-1.5f, true}, {0, true}, {1.5f, true}, {3, false}, {6, false}};
    int quants = 0;
    for (const auto& step : path) {
        SCOPED_TRACE(step.x);
        MoveSecondTo(step.x);
        Quant();
        // The flag adds 1 for each overlapping step, which gives 3 over this path.
        quants += step.overlapping;
        EXPECT_EQ(Overlapping(0), step.overlapping);
        EXPECT_EQ(Overlapping(1), step.overlapping);
    }
    // Three overlapping quants in a row still give a single begin and a single end.
    EXPECT_EQ(logs[0], (strings{"overlap_begin:2", "overlap_end"}));
    EXPECT_EQ(logs[1], (strings{"overlap_begin:1", "overlap_end"}));
    // NC_Overlap comes in each quant of the overlap, once to each side.
    EXPECT_EQ(overlaps[0], quants);
    EXPECT_EQ(overlaps[1], quants);
}

TEST_F(VolumeContacts, OnlyVolumesThatMayOverlapOrTouchAreTested)
{
    // An empty ability text leaves the default set. In that row only the side with overlap hears
    // the script notifications; the other side's log stays empty.
    const struct {
        const char* name;
        const char* first;
        const char* second;
        strings firstLog;
        strings secondLog;
    } cases[] = {
        {"both overlap", "clear {overlap 1}", "clear {overlap 1}", {"overlap_begin:2", "overlap_end"},
         {"overlap_begin:1", "overlap_end"}},
        {"one overlaps, one touches", "clear {overlap 1}", "", {"overlap_begin:2", "overlap_end"}, {}},
        {"one overlaps, one does neither", "clear {overlap 1}", "clear", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Spawned(0, 0, c.first);
        Spawned(1, -6, c.second);
        // The path starts apart, overlaps for two quants and ends apart, so a pair that is tested
        // logs both its begin and its end.
        for (float x : {-6.0f, 0.5f, 0.0f, 6.0f}) {
            MoveSecondTo(x);
            Quant();
        }
        EXPECT_EQ(logs[0], c.firstLog);
        EXPECT_EQ(logs[1], c.secondLog);
        // The next case spawns two new entities under the same ids, so the old pair has to leave
        // the world and the logs have to be empty by then.
        world.Clear();
        for (strings& log : logs)
            log.clear();
    }
}

TEST_F(VolumeContacts, EntitiesLinkedTogetherNeverOverlap)
{
    eEntity* rider = Spawned(0, 0, "clear {overlap 1}");
    eEntity* horse = Spawned(1, 0.5f, "clear {overlap 1}");
    {
        // The link is complete only once this block has closed, so the checks stand after it.
        eLinking link(UT_PLAIN, rider, horse->Skeleton()->Find(eTag("body")));
        link.keepPosition = true;
    }
    ASSERT_TRUE(LinkedTogether(rider, horse));
    // The boxes are 0.5 apart and 2 wide, so their shapes do collide. The empty logs below
    // therefore come from the link and not from distance.
    ASSERT_TRUE(eVolume::Collide(*Volumes(rider)->List()[0], *Volumes(horse)->List()[0], nullptr));
    for (int i = 0; i < 3; ++i)
        Quant();
    EXPECT_TRUE(logs[0].empty());
    EXPECT_TRUE(logs[1].empty());
}

}  // namespace
