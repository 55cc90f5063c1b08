// The collision resolver: tracks, their contacts and who gives way, and the
// danger zones.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>
#include <vector>

#include "features/collision_resolver.h"
#include "chassis_fixture.h"
#include "base/global_module.h"
#include "loombase/quant.h"
#include "scene/pp/pp_profile.h"
#include "scene/pp/pp_profiles.h"
#include "support/sdl_text.h"

using namespace xPather::xCollision;

namespace {

// A track of points every half second from now, along a line from the
// first point by the step given.
eTrack Line(xEntity::eEntity* entity, Vec2 from, Vec2 by, int points)
{
    eTrack track;
    track.entity = entity;
    // Times are in milliseconds and the step is in seconds, so eleven points half a second apart
    // cover the 5 s from now on.
    track.start = eQuantImpl::current;
    track.step = 0.5f;
    track.radius = 1.0f;
    for (int i = 0; i < points; ++i) {
        // The point is stored before the step is added, so the first one is exactly the start
        // given. The bounds are not filled in here; they are there once the resolver has taken the
        // track.
        track.points.push_back(from);
        from += by;
    }
    return track;
}

class Resolver : public ::testing::Test {
protected:
    // The clock is set to a fixed 10000 so that contact times can be checked exactly. The two ids
    // differ because the lower one decides between equal priorities.
    Resolver()
    {
        xFeaturesTest::StartModulesOnce();
        scene.Create();
        eQuantImpl::current = 10000;
        a.ActorId(xEntity::eActorId(1));
        b.ActorId(xEntity::eActorId(2));
    }

    xTest::eThrowingHandlerGuard errors;
    // The entities are declared after the scene, so they are destroyed before it.
    xScene::eScene scene;
    xEntity::eEntity a, b;
};

TEST_F(Resolver, WhoGivesWay)
{
    struct eCase {
        const char* name;
        // Each case starts from the same pair meeting head on at x = 0 and changes only what it is
        // about.
        std::function<void(eTrack& a, eTrack& b)> change;
        eOrder a, b;
    };
    const eCase cases[] = {
        {"head on, equal priorities: the lower actor id", [](eTrack&, eTrack&) {}, O_GiveWay, O_Proceed},
        {"the other raised", [](eTrack&, eTrack& b) { b.priority = 5; }, O_GiveWay, O_Proceed},
        {"its own raised", [](eTrack& a, eTrack&) { a.priority = 5; }, O_Proceed, O_GiveWay},
        {"the other stands, whatever the priorities",
         [](eTrack& a, eTrack& b) {
             // The standing track can't move aside, so the moving one gives way in spite of its 5.
             // The standing one gives way too, but by the ordinary rule, since 5 is above its own
             // priority.
             a.priority = 5;
             b.standing = true;
         },
         O_GiveWay, O_GiveWay},
        {"a one-point track meets nothing", [](eTrack&, eTrack& b) { b.points.resize(1); }, O_Proceed, O_Proceed},
        {"rectangles that only touch",
         [](eTrack& a, eTrack& b) {
             // Both tracks stay in place with a radius of 1, so their rectangles meet exactly at x
             // = 0, and touching counts as contact. In the next case 0.01 more on each side leaves
             // a gap of 0.02, and neither has to yield.
             a.points.assign(8, Vec2(-1, 0));
             b.points.assign(8, Vec2(1, 0));
         },
         O_GiveWay, O_Proceed},
        {"rectangles apart",
         [](eTrack& a, eTrack& b) {
             a.points.assign(8, Vec2(-1.01f, 0));
             b.points.assign(8, Vec2(1.01f, 0));
         },
         O_Proceed, O_Proceed},
        {"parallel, far apart",
         [](eTrack& a, eTrack& b) {
             // Each rectangle reaches only 1 to either side, so at a distance of 10 the paths
             // never come near each other.
             for (Vec2& p : b.points)
                 p.y = 10;
         },
         O_Proceed, O_Proceed},
    };
    eResolver& resolver = *eResolver::Get();
    for (const eCase& c : cases) {
        eTrack ta = Line(&a, Vec2(-10, 0), Vec2(1, 0), 11);
        eTrack tb = Line(&b, Vec2(10, 0), Vec2(-1, 0), 11);
        c.change(ta, tb);
        // The same two entities are used in every case, so these tracks take the place of the last
        // case's and nothing has to be cleared.
        resolver.Insert(ta);
        resolver.Insert(tb);
        EXPECT_EQ(resolver.GetOrder(&a), c.a) << c.name;
        EXPECT_EQ(resolver.GetOrder(&b), c.b) << c.name;
    }
}

TEST_F(Resolver, ATrackReachesAsFarAsItsObstacleBeyondThePatherRadius)
{
    // A default pather profile of radius 1.5 and priority 2, for this test
    // alone.
    auto profile = std::make_unique<xPather::eProfile>("foot");
    // The priority must be set before the profile is moved into the list, for the pointer is empty
    // afterwards.
    profile->priority = 2;
    xPather::eProfiles::Get().Add(std::move(profile));
    // The reach is counted along x from the entity, less the radius of 1.5, and not below 0. The
    // circle covers -1 to 3: 3 - 1.5 = 1.5 in front, and behind it 1 is less than the radius, so
    // 0. The box covers -4 to 2, which gives 2.5 behind and 0.5 in front.
    const struct {
        const char* zones;
        float back, front;
    } cases[] = {
        {"{obstacle {circle2 {center 1 0} {radius 2}}}", 0.0f, 1.5f},
        {"{obstacle {obb2 {center -1 0} {axis 1 0} {extent 3 1}}}", 2.5f, 0.5f},
        {nullptr, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        xEntity::eEntity entity;
        if (c.zones) {
            xTest::eTextReader in(c.zones);
            entity.ExtenderCreate("zones")->Load(in.reader);
        }
        // A track made from an entity takes radius and priority from the profile and starts now,
        // but has no points until someone adds them.
        const eTrack track(&entity, 0.5f, true);
        EXPECT_EQ(track.radius, 1.5f);
        EXPECT_EQ(track.priority, 2);
        EXPECT_EQ(track.start, eQuantImpl::current);
        EXPECT_TRUE(track.standing);
        EXPECT_TRUE(track.points.empty());
        EXPECT_EQ(track.back, c.back) << (c.zones ? c.zones : "none");
        EXPECT_EQ(track.front, c.front) << (c.zones ? c.zones : "none");
    }
    GlobalDestroy("scene");
}

TEST_F(Resolver, TheEarliestContactIsTheWindowWhereTheyMeet)
{
    eResolver& resolver = *eResolver::Get();
    resolver.Insert(Line(&a, Vec2(-10, 0), Vec2(1, 0), 11));
    resolver.Insert(Line(&b, Vec2(10, 0), Vec2(-1, 0), 11));
    // 2 m/s each, 20 apart: the window from 4 s on brings them within 2.
    uint32_t when = 0;
    ASSERT_TRUE(eResolver::GetCollision(*resolver.GetTrack(&a), *resolver.GetTrack(&b), when));
    // At 4 s they are still 4 apart and come to 2 only at 4.5 s. The time given is the start of
    // that half second window, not the moment of contact.
    EXPECT_EQ(when, 10000u + 4000u);
    // The bounds are those of the points widened by the radius: -10 - 1 along x, and 0 + 1 along
    // y.
    EXPECT_EQ(resolver.GetTrack(&a)->boundsMin.x, -11.0f);
    EXPECT_EQ(resolver.GetTrack(&a)->boundsMax.y, 1.0f);
    // A new track replaces the entity's old one; removing leaves no order.
    resolver.Insert(Line(&a, Vec2(-10, 50), Vec2(1, 0), 11));
    EXPECT_EQ(resolver.Tracks().size(), 2u);
    EXPECT_EQ(resolver.GetOrder(&a), O_Proceed);
    resolver.Remove(&a);
    EXPECT_EQ(resolver.GetTrack(&a), nullptr);
    // An entity without a track gets no error but leave to proceed, so it can be asked about
    // before its first track and after its last.
    EXPECT_EQ(resolver.GetOrder(&a), O_Proceed);
}

TEST_F(Resolver, ADangerZoneKeepsItsTargetOutUnlessItAvoidsABlast)
{
    eResolver& resolver = *eResolver::Get();
    Matrix34 at = Matrix34::ID;
    at.Position() = Vec3(2, 0, 0);
    b.SetPlacementMatrix(at, nullptr);
    // A zone names its source, the entity kept out and a radius, and its centre is the source's
    // place, here (2, 0). A second zone for the same pair leaves one entry, with the radius of 3.
    resolver.InsertZone({&b, &a, 0.5f});
    resolver.InsertZone({&b, &a, 3.0f});
    ASSERT_EQ(resolver.DangerZones().size(), 1u);
    EXPECT_EQ(resolver.DangerZones()[0].radius, 3.0f);
    eTrack track = Line(&a, Vec2(-10, 0), Vec2(1, 0), 11);
    resolver.Insert(track);
    // Within 0.8 s it comes to 10.4 from the zone's centre: beyond 3 + 1.
    EXPECT_EQ(resolver.GetOrder(&a), O_Proceed);
    resolver.InsertZone({&b, &a, 10.0f});
    // Now the reach is 10 + 1 = 11, more than the 10.4, so the same track must give way.
    EXPECT_EQ(resolver.GetOrder(&a), O_GiveWay);
    xEntity::eChassisWheel wheel;
    wheel.AvoidingBlast(true);
    // The resolver keeps a track of its own, so a change made here counts only after the track is
    // inserted again.
    track.chassis = &wheel;
    resolver.Insert(track);
    EXPECT_EQ(resolver.GetOrder(&a), O_Proceed);
    // The chassis is taken off again, so that the last answer comes from the zone's removal and
    // not from the blast exception.
    track.chassis = nullptr;
    resolver.Insert(track);
    resolver.RemoveZone(&b);
    EXPECT_TRUE(resolver.DangerZones().empty());
    EXPECT_EQ(resolver.GetOrder(&a), O_Proceed);
}


// The plain answer: every other track in map order, the same rectangle test.
std::vector<eCollider> PlainCollisions(const eResolver& resolver, const eTrack& track)
{
    std::vector<eCollider> colliders;
    for (const auto& [key, other] : resolver.Tracks()) {
        // The track is told from the others by its address, so it must be the resolver's own
        // entry; a copy would collide with itself. The comparisons are strict, which lets
        // rectangles that only touch go on to the exact test.
        if (&other == &track || track.boundsMin.x > other.boundsMax.x || other.boundsMin.x > track.boundsMax.x ||
            track.boundsMin.y > other.boundsMax.y || other.boundsMin.y > track.boundsMax.y)
            continue;
        uint32_t when = 0;
        if (eResolver::GetCollision(track, other, when))
            colliders.push_back({&other, when});
    }
    return colliders;
}

eOrder PlainOrder(const eResolver& resolver, const xEntity::eEntity& entity)
{
    // This answer knows nothing of danger zones, so it may be compared with the resolver's only
    // while there are none.
    const eTrack* track = resolver.GetTrack(&entity);
    if (!track)
        return O_Proceed;
    const eCollider* first = nullptr;
    // The list must stay alive to the end of the function, since the pointer to the earliest
    // contact leads into it.
    const std::vector<eCollider> colliders = PlainCollisions(resolver, *track);
    // Reading the difference as signed keeps the order when the clock wraps: a time of 5 less one
    // of 4294967290 is 11, so 5 is the later. On equal times the first in map order stays.
    for (const eCollider& c : colliders)
        if (!first || int32_t(c.when - first->when) < 0)
            first = &c;
    if (!first)
        return O_Proceed;
    const eTrack& other = *first->track;
    const bool lower = entity.ActorId().Get() < other.entity->ActorId().Get();
    // A standing track always has right of way; then the higher priority, and between equals the
    // higher actor id.
    return other.standing || other.priority > track->priority || (other.priority == track->priority && lower)
               ? O_GiveWay
               : O_Proceed;
}

TEST_F(Resolver, TheNearTracksAreFoundAsByLookingAtEveryOne)
{
    // A crowded field changed a few tracks at a time, and at times many,
    // moved a little or placed anew: tracks of every length and reach, some
    // wide across the field, some of one point or none, one not a number;
    // contacts and equal times abound.
    constexpr int kCount = 240;
    // The seed is fixed, so a failure comes back with the same field on the next run.
    std::mt19937 random(193);
    auto uniform = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
    // The vector has its full size from the start and must not grow, because the tracks refer to
    // its entities by address.
    std::vector<xEntity::eEntity> entities(kCount);
    eResolver& resolver = *eResolver::Get();
    auto place = [&](int i) {
        xEntity::eEntity& entity = entities[size_t(i)];
        const Vec2 from(uniform(-60, 60), uniform(-60, 60));
        // Every 17th track runs at 60 m/s, which is 30 between two points, so with up to 13 points
        // it can reach far across the field.
        const float speed = i % 17 == 0 ? 60.0f : uniform(0, 4);
        const float heading = uniform(0, 6.2831853f);
        eTrack track = Line(&entity, from, Vec2(std::cos(heading) * speed * 0.5f, std::sin(heading) * speed * 0.5f),
                            i % 23 == 0 ? i % 2 : i == 8 ? 12 : int(random() % 12) + 2);
        track.radius = i % 19 == 0 ? 0.0f : i % 5 == 0 ? uniform(8, 15) : uniform(0.3f, 3.0f);
        // With only two priorities, ties are common and the actor id often has to decide.
        track.priority = int32_t(random() % 2);
        track.standing = random() % 5 == 0;
        // The one not a number starts where another goes on.
        if (const eTrack* other = resolver.GetTrack(&entities[8]); i == 7 && other)
            track.points = other->points;
        // Writing to the first point needs at least one: number 7 gets two or more of its own, and
        // the track of number 8, which it copies, starts with 12.
        if (i == 7)
            track.points[0].x = std::nanf("");
        resolver.Insert(track);
    };
    for (int i = 0; i < kCount; ++i) {
        // The ids fall as the index rises, from 1000 to 283, so all are distinct and their order
        // is the reverse of the entities'.
        entities[size_t(i)].ActorId(xEntity::eActorId(uint16_t(1000 - 3 * i)));
        place(i);
    }
    // Number 7 was first placed before number 8 had a track to copy, so it is placed once more now
    // that there is one.
    place(7);
    // The first round changes nothing and checks the field as it was built; the others mix small
    // changes with large ones of up to 200.
    const int changes[] = {0, 1, 5, 30, 3, 200, 12, 60, 2, 20, 25, 8};
    int agreed = 0, givingWay = 0;
    for (int changed : changes) {
        for (int k = 0; k < changed; ++k) {
            const int i = int(random() % kCount);
            const eTrack* kept = resolver.GetTrack(&entities[size_t(i)]);
            const unsigned kind = random() % 6;
            // One kind in six removes the track, three move it a little and two place it anew. An
            // entity without a track is placed anew by any kind but the removal. The moved track
            // is a copy, as the insertion replaces the entry it came from.
            if (kind == 0) {
                resolver.Remove(&entities[size_t(i)]);
            } else if (kind < 4 && kept) {
                // A little way on, as a moving track is set again.
                eTrack nudged = *kept;
                const Vec2 by(uniform(-6, 6), uniform(-6, 6));
                for (Vec2& p : nudged.points)
                    p += by;
                // Or longer, as a track set again from farther along.
                if (kind == 3 && !nudged.points.empty())
                    nudged.points.push_back(nudged.points.back() + Vec2(uniform(-20, 20), uniform(-20, 20)));
                resolver.Insert(nudged);
            } else {
                place(i);
            }
        }
        // Entities whose tracks were removed are asked as well; both answers must then be to
        // proceed.
        for (const xEntity::eEntity& entity : entities) {
            const eOrder order = resolver.GetOrder(&entity);
            EXPECT_EQ(order, PlainOrder(resolver, entity)) << "actor " << entity.ActorId().Get();
            givingWay += order;
            const eTrack* track = resolver.GetTrack(&entity);
            if (!track)
                continue;
            std::vector<eCollider> found;
            resolver.GetCollisions(*track, found);
            const std::vector<eCollider> plain = PlainCollisions(resolver, *track);
            // The loop below indexes both lists, so unequal lengths have to end the test here.
            ASSERT_EQ(found.size(), plain.size()) << "actor " << entity.ActorId().Get();
            // Comparing by index also demands the same order: the resolver's faster search must
            // return its contacts in map order, as the plain one does.
            for (size_t c = 0; c < found.size(); ++c) {
                EXPECT_EQ(found[c].track, plain[c].track);
                EXPECT_EQ(found[c].when, plain[c].when);
            }
            agreed += int(found.size());
        }
    }
    // The field is crowded enough to say something.
    EXPECT_GT(agreed, 1000);
    EXPECT_GT(givingWay, 200) << givingWay;
}

}  // namespace
