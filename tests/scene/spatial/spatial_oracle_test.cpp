// The storage against brute force: 1,000 boxes and circles on a quarter
// grid (so that edges touch often), a tenth of them moved, grown or thrown
// across the ground each quant, some switched off, taken out and filed
// again with all kinds of hints, for 200 quants. Every report of Update,
// Remove and Collide, every stored area's Intersect and a few queries for
// shapes that are not stored are compared with what the pairs of truly
// overlapping extents give; CheckIntegrity stays silent throughout.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <tuple>
#include <vector>

#include "geometry/bounding_object.h"
#include "geometry/dispatch.h"
#include "scene/spatial/internal/spatial_report_tap.h"
#include "scene/spatial/spatial_storage.h"
#include "support/throwing_handler.h"

namespace {

using xGeometry::eBox3;
using xSpatial::eArea;
using xSpatial::eStorage;
using eBoxShape = xGeometry::eBoundingTemplate<xGeometry::eBox2>;
using eCircleShape = xGeometry::eBoundingTemplate<xGeometry::eCircle2>;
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

// One area with its own box or circle.
struct eThing {
    std::unique_ptr<eBoxShape> box;
    std::unique_ptr<eCircleShape> circle;
    eArea area;
    xGeometry::eBoundingObject& Bound() { return box ? static_cast<xGeometry::eBoundingObject&>(*box) : *circle; }
};

bool Overlap(float b0, float e0, float b1, float e1) { return b0 < e1 && b1 < e0; }

class SpatialOracleTest : public testing::Test {
protected:
    SpatialOracleTest() : random_(20261216)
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

    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    // A multiple of a quarter.
    float Quarter(float lo, float hi) { return float(Int(int(lo * 4), int(hi * 4))) / 4; }

    void Shape(eThing& thing, Vec2 centre, float half)
    {
        if (thing.box) {
            thing.box->min = Vec2(centre.x - half, centre.y - Quarter(0, half));
            thing.box->max = Vec2(centre.x + Quarter(0, half), centre.y + half);
        } else {
            thing.circle->center = centre;
            thing.circle->radius = half;
        }
    }
    // Mostly small, some larger than a leaf (6.25), a few of no size.
    float Half() { return Int(0, 19) == 0 ? Quarter(8, 30) : Int(0, 29) == 0 ? 0 : Quarter(0.25f, 4); }
    Vec2 Anywhere() { return Vec2(Quarter(-20, kWorld + 20), Quarter(-20, kWorld + 20)); }

    void Make()
    {
        things.resize(kThings);
        for (int i = 0; i < kThings; ++i) {
            eThing& thing = things[size_t(i)];
            if (i % 2)
                thing.box = std::make_unique<eBoxShape>();
            else
                thing.circle = std::make_unique<eCircleShape>();
            Shape(thing, Anywhere(), Half());
            thing.area.Construct(&storage, &thing.Bound(), 1u << Int(0, 2), uint32_t(Int(0, 7)));
            thing.area.Setup(nullptr, uint32_t(Int(0, 15)));
            if (Int(0, 1))
                thing.area.Flags(thing.area.Flags() | eArea::AF_Contacts);
            if (Int(0, 9) == 0)
                thing.area.Activate(false);
        }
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

    void MoveOne(eThing& thing, int quant)
    {
        const int how = Int(0, 9);
        const eBox3 now = Extent(thing);
        Vec2 centre((now.min.x + now.max.x) / 2, (now.min.y + now.max.y) / 2);
        centre = Vec2(float(int(centre.x * 4)) / 4, float(int(centre.y * 4)) / 4);
        const float half = thing.box ? (now.max.x - now.min.x) / 2 : thing.circle->radius;
        if (how == 0)
            Shape(thing, Anywhere(), half);
        else if (how == 1)
            Shape(thing, centre, Half());
        else
            Shape(thing, Vec2(centre.x + Quarter(-2, 2), centre.y + Quarter(-2, 2)), half);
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
        int hint = -1;
        switch (Int(0, 3)) {
        case 1: hint = Int(0, 1200); break;              // anything, free or not
        case 2: hint = int(storage.Areas().size()); break;  // past the end
        case 3: {
            const eThing& near = things[size_t(Int(0, kThings - 1))];
            hint = near.area.Linked() ? near.area.Id() : near.area.Id() - 1;
            break;
        }
        default: break;
        }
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
            eThing& thing = things[size_t(Int(0, kThings - 1))];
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
            if (n % 2)
                probe.box = std::make_unique<eBoxShape>();
            else
                probe.circle = std::make_unique<eCircleShape>();
            Shape(probe, Anywhere(), n >= 4 ? Quarter(20, 60) : Half());
            probe.area.Construct(&storage, &probe.Bound(), 0, uint32_t(Int(1, 7)));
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
    std::vector<eThing> things;

private:
    std::mt19937 random_;
    std::vector<eBox3> extents_ = std::vector<eBox3>(kThings);
    std::vector<eThing*> byId_;
    // {smaller id, larger id} -> {now, before}, buoys left out.
    std::map<std::pair<int, int>, std::pair<bool, bool>> pairs_;
    std::set<int> changed_;
};

TEST_F(SpatialOracleTest, ReportsAndQueriesAgreeWithBruteForce)
{
    Make();
    for (int i = 0; i < kThings; ++i)
        InsertOne(things[size_t(i)], -1);
    for (int quant = 0; quant < kQuants; ++quant) {
        for (int n = 0; n < kThings / 10; ++n) {
            eThing& thing = things[size_t(Int(0, kThings - 1))];
            if (thing.area.Linked())
                MoveOne(thing, quant);
        }
        storage.CheckIntegrity();
        for (int n = 0; n < 5; ++n) {
            eThing& thing = things[size_t(Int(0, kThings - 1))];
            thing.area.Activate(!thing.area.Active());
        }
        for (int n = 0; n < 3; ++n) {
            eThing& gone = things[size_t(Int(0, kThings - 1))];
            if (gone.area.Linked())
                RemoveOne(gone, quant);
            eThing& back = things[size_t(Int(0, kThings - 1))];
            if (!back.area.Linked())
                InsertOne(back, quant);
        }
        storage.CheckIntegrity();
        Collide(quant);
        storage.CheckIntegrity();
        Queries(quant);
        if (HasFatalFailure())
            return;
    }
}

}  // namespace
