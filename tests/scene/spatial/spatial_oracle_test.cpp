// The storage against brute force: 1,000 boxes and circles on a quarter
// grid (so that edges touch often), a tenth of them moved, grown or thrown
// across the ground each quant, some switched off, taken out and filed
// again with all kinds of hints, for 200 quants. Every report of Update,
// Remove and Collide, every stored area's Intersect and a few queries for
// shapes that are not stored are compared with what the pairs of truly
// overlapping extents give, and so is the pair table itself; CheckIntegrity
// stays silent throughout.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "geometry/bounding_object.h"
#include "geometry/dispatch.h"
#include "scene/spatial/internal/spatial_report_tap.h"
#include "scene/spatial/spatial_storage.h"
#include "spatial_things.h"
#include "support/throwing_handler.h"

namespace {

using xGeometry::eBox3;
using xSpatial::eArea;
using xSpatial::eStorage;
using xSpatialTest::eThing;
using eReport = std::tuple<const eArea*, const eArea*, int, int>;  // self, other, kind, side

constexpr int kThings = 1000;
constexpr int kQuants = 200;
constexpr float kWorld = 400;

struct eLog : xSpatial::xInternal::eReportTap {
    void Report(const xSpatial::eCollisionReport& report) override
    {
        seen.emplace_back(report.self, report.other, report.kind, report.side);
    }
    std::vector<eReport> seen;
};

bool Overlap(float b0, float e0, float b1, float e1) { return b0 < e1 && b1 < e0; }

class SpatialOracleTest : public testing::Test, public xSpatialTest::eThings {
protected:
    SpatialOracleTest() : eThings(kWorld, 20261216)
    {
        storage.Create({Vec2(0, 0), Vec2(kWorld, kWorld)}, 2000);
        xSpatial::xInternal::SetReportTap(storage, &log);
    }
    ~SpatialOracleTest() override
    {
        xSpatial::xInternal::SetReportTap(storage, nullptr);
        for (eThing& thing : things)
            if (thing.area.Linked())
                thing.area.Remove();
    }

    // The brute force: extents from the shapes themselves.
    static eBox3 Extent(eThing& thing)
    {
        eBox3 box{Vec3(0, 0, 0), Vec3(0, 0, 0)};
        xGeometry::Construct(&box, thing.Bound());
        return box;
    }
    bool PairedXY(int a, int b)
    {
        const eBox3 &p = extents_[size_t(a)], &q = extents_[size_t(b)];
        return Overlap(p.min.x, p.max.x, q.min.x, q.max.x) && Overlap(p.min.y, p.max.y, q.min.y, q.max.y);
    }
    eThing* ById(int id) { return id >= 0 && size_t(id) < byId_.size() ? byId_[size_t(id)] : nullptr; }
    int IndexOf(const eThing* thing) const { return int(thing - things.data()); }

    // The side rule: the report self wants of kinds, and whether it is
    // interested in other.
    static int Offer(int side, uint32_t kinds, const eArea& self, const eArea& other, std::vector<eReport>& out)
    {
        if (!(other.Kind() & self.Mask()))
            return 0;
        const uint32_t wanted = self.Flags() & kinds & 15;
        const int kind = (wanted & 1) ? 0 : (wanted & 2) ? 1 : (wanted & 4) ? 2 : -1;
        if (kind >= 0)
            out.emplace_back(&self, &other, kind, side);
        return 1;
    }
    void Broken(int a, int b, std::vector<eReport>& out)
    {
        Offer(0, 4, ById(a)->area, ById(b)->area, out);
        Offer(1, 4, ById(b)->area, ById(a)->area, out);
    }

    // The model's pairs after thing moved (or was filed): pairs that stopped
    // overlapping go, those that began are added with both bits clear.
    void Resweep(eThing& thing, std::vector<eReport>& expected)
    {
        const int self = IndexOf(&thing);
        extents_[size_t(self)] = Extent(thing);
        const int id = thing.area.Id();
        for (size_t other = 0; other < things.size(); ++other) {
            if (int(other) == self || !things[other].area.Linked())
                continue;
            const int oid = things[other].area.Id();
            const auto key = std::minmax(id, oid);
            const auto found = pairs_.find(key);
            const bool paired = PairedXY(self, int(other));
            if (found != pairs_.end() && !paired) {
                if (found->second.first)
                    Broken(key.first, key.second, expected);
                pairs_.erase(found);
            } else if (found == pairs_.end() && paired) {
                pairs_[key] = {false, false};
            }
        }
    }

    void Check(std::vector<eReport> expected, const char* what, int quant)
    {
        std::sort(expected.begin(), expected.end());
        std::vector<eReport> seen = log.seen;
        std::sort(seen.begin(), seen.end());
        ASSERT_EQ(seen, expected) << what << " in quant " << quant;
        log.seen.clear();
    }

    // The table holds each pair of overlapping extents once, with the state
    // the model gives it, and no other pair (those of buoys left out).
    void CheckTable(const char* what, int quant)
    {
        using ePair = std::tuple<int, int, bool, bool>;
        std::vector<ePair> held, expected;
        for (int32_t bucket = 0; bucket < xSpatial::eCollisionTable::kBuckets; ++bucket)
            for (xSpatial::eCollisionPair pair : storage.Pairs().Bucket(bucket))
                if (pair.Smaller() >= int(storage.Buoys().size()))
                    held.emplace_back(pair.Smaller(), pair.Larger(), pair.Now(), pair.Before());
        for (const auto& [key, state] : pairs_)
            expected.emplace_back(key.first, key.second, state.first, state.second);
        std::sort(held.begin(), held.end());
        ASSERT_EQ(held, expected) << what << " in quant " << quant;
    }

    void MoveOne(eThing& thing, int quant)
    {
        Reshape(thing);
        std::vector<eReport> expected;
        thing.area.Update();
        changed_.insert(thing.area.Id());
        Resweep(thing, expected);
        Check(expected, "update", quant);
    }

    void RemoveOne(eThing& thing, int quant)
    {
        const int id = thing.area.Id();
        std::vector<eReport> expected;
        for (auto pair = pairs_.begin(); pair != pairs_.end();) {
            if (pair->first.first != id && pair->first.second != id) {
                ++pair;
                continue;
            }
            const int other = pair->first.first == id ? pair->first.second : pair->first.first;
            if (pair->second.first)
                Offer(1, 4, ById(other)->area, thing.area, expected);
            pair = pairs_.erase(pair);
        }
        thing.area.Remove();
        byId_[size_t(id)] = nullptr;
        Check(expected, "remove", quant);
        EXPECT_TRUE(thing.area.Contacts().empty());
    }

    void InsertOne(eThing& thing, int quant)
    {
        const int hint = Hint(storage);
        const int id = thing.area.Insert(hint);
        ASSERT_EQ(thing.area.Id(), id);
        if (byId_.size() <= size_t(id))
            byId_.resize(size_t(id) + 1, nullptr);
        byId_[size_t(id)] = &thing;
        changed_.insert(id);
        std::vector<eReport> expected;
        Resweep(thing, expected);
        Check(expected, "insert", quant);
    }

    void Collide(int quant)
    {
        std::vector<eReport> expected;
        for (auto& [key, state] : pairs_) {
            const eArea& a = ById(key.first)->area;
            const eArea& b = ById(key.second)->area;
            auto& [now, before] = state;
            if (!changed_.count(key.first) && !changed_.count(key.second)) {
                now = before;
                if (!((a.Flags() | b.Flags()) & eArea::AF_Continue) || !now)
                    continue;
            } else {
                now = false;
                if (a.Active() && b.Active() && ((a.Kind() & b.Mask()) || (a.Mask() & b.Kind()))) {
                    const eBox3 &p = extents_[size_t(IndexOf(ById(key.first)))],
                                &q = extents_[size_t(IndexOf(ById(key.second)))];
                    now = Overlap(p.min.z, p.max.z, q.min.z, q.max.z) &&
                          xGeometry::Intersecting(*a.Bound(), *b.Bound());
                }
            }
            if (now || before) {
                const uint32_t kinds = !now ? 4u : before ? 2u : 3u;
                const int side = Offer(0, kinds, a, b, expected);
                Offer(side, kinds, b, a, expected);
            }
            before = now;
        }
        storage.Collide();
        changed_.clear();
        Check(expected, "collide", quant);
    }

    void Queries(int quant)
    {
        // Stored areas: the partners that their mask meets and that touch.
        for (int n = 0; n < 10; ++n) {
            eThing& thing = Any();
            if (!thing.area.Linked())
                continue;
            std::vector<const eArea*> found, expected;
            thing.area.Intersect(found, 0);
            for (eThing& other : things)
                if (&other != &thing && other.area.Linked() && PairedXY(IndexOf(&thing), IndexOf(&other)) &&
                    (thing.area.Mask() & other.area.Kind()) && other.area.Active() &&
                    xGeometry::Intersecting(thing.Bound(), other.Bound()))
                    expected.push_back(&other.area);
            std::sort(found.begin(), found.end());
            std::sort(expected.begin(), expected.end());
            ASSERT_EQ(found, expected) << "stored query in quant " << quant;
        }
        // Shapes that are not stored: the pyramid, whole leaves included.
        for (int n = 0; n < 6; ++n) {
            eThing probe;
            Probe(probe, storage, n % 2, n >= 4);
            std::vector<const eArea*> found, expected;
            probe.area.Intersect(found, 0);
            for (eThing& other : things)
                if (other.area.Linked() && (probe.area.Mask() & other.area.Kind()) && other.area.Active() &&
                    xGeometry::Intersecting(probe.Bound(), other.Bound()))
                    expected.push_back(&other.area);
            std::sort(found.begin(), found.end());
            std::sort(expected.begin(), expected.end());
            ASSERT_EQ(found, expected) << "query in quant " << quant;
        }
    }

    // A broken invariant fails the test with its message.
    xTest::eThrowingHandlerGuard guard;
    eStorage storage;
    eLog log;

private:
    std::vector<eBox3> extents_ = std::vector<eBox3>(kThings);
    std::vector<eThing*> byId_;
    // {smaller id, larger id} -> {now, before}, buoys left out.
    std::map<std::pair<int, int>, std::pair<bool, bool>> pairs_;
    std::set<int> changed_;
};

TEST_F(SpatialOracleTest, ReportsAndQueriesAgreeWithBruteForce)
{
    Make(storage, kThings);
    for (int i = 0; i < kThings; ++i)
        InsertOne(things[size_t(i)], -1);
    for (int quant = 0; quant < kQuants; ++quant) {
        for (int n = 0; n < kThings / 10; ++n) {
            eThing& thing = Any();
            if (thing.area.Linked())
                MoveOne(thing, quant);
        }
        storage.CheckIntegrity();
        CheckTable("moves", quant);
        for (int n = 0; n < 5; ++n) {
            eThing& thing = Any();
            thing.area.Activate(!thing.area.Active());
        }
        for (int n = 0; n < 3; ++n) {
            eThing& gone = Any();
            if (gone.area.Linked())
                RemoveOne(gone, quant);
            eThing& back = Any();
            if (!back.area.Linked())
                InsertOne(back, quant);
        }
        storage.CheckIntegrity();
        CheckTable("filing", quant);
        Collide(quant);
        storage.CheckIntegrity();
        CheckTable("collide", quant);
        Queries(quant);
        if (HasFatalFailure())
            return;
    }
    // Quants where nothing moves: the pairs in contact keep their reports.
    for (int quant = kQuants; quant < kQuants + 3; ++quant) {
        Collide(quant);
        CheckTable("still", quant);
        EXPECT_EQ(size_t(storage.Visited()), storage.Pairs().Count()) << quant;
    }
    // Once every area is gone, after the last contacts were broken, a pass
    // counts the pairs left and reports nothing.
    for (eThing& thing : things)
        if (thing.area.Linked())
            RemoveOne(thing, kQuants + 3);
    for (int quant = kQuants + 3; quant < kQuants + 5; ++quant) {
        Collide(quant);
        EXPECT_EQ(size_t(storage.Visited()), storage.Pairs().Count()) << quant;
        EXPECT_EQ(storage.Tested(), 0) << quant;
    }
}

}  // namespace
