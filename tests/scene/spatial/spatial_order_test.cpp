// The order of everything a storage hands out feeds the multiplayer check:
// reports in the order made, pair words in bucket order, contact lists and
// query results in their order. A seeded run (boxes and circles on a
// quarter grid, so that extents often touch or coincide; moves, growth,
// throws across the ground, switching off, taking out and filing again with
// all kinds of hints) is folded into one fingerprint, which must not change
// when the storage's inside does.
#include <gtest/gtest.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "scene/spatial/internal/spatial_report_tap.h"
#include "scene/spatial/spatial_storage.h"
#include "spatial_things.h"
#include "support/throwing_handler.h"

namespace {

using xSpatial::eArea;
using xSpatial::eStorage;
using xSpatialTest::eThing;

constexpr int kThings = 1000;
constexpr int kQuants = 200;
constexpr float kWorld = 200;

// FNV-1a over 32-bit values.
struct eFingerprint {
    uint64_t value = 1469598103934665603ull;
    void Add(uint32_t word)
    {
        for (int byte = 0; byte < 4; ++byte) {
            value ^= (word >> (8 * byte)) & 0xFF;
            value *= 1099511628211ull;
        }
    }
};

class SpatialOrderTest : public testing::Test, public xSpatial::xInternal::eReportTap, public xSpatialTest::eThings {
protected:
    SpatialOrderTest() : eThings(kWorld, 20270101)
    {
        storage.Create({Vec2(0, 0), Vec2(kWorld, kWorld)}, 2000);
        xSpatial::xInternal::SetReportTap(storage, this);
    }
    ~SpatialOrderTest() override
    {
        xSpatial::xInternal::SetReportTap(storage, nullptr);
        for (eThing& thing : things)
            if (thing.area.Linked())
                thing.area.Remove();
    }

    // Areas by their place in things; buoys and strangers as -1.
    uint32_t Index(const eArea* area) const
    {
        const auto found = index_.find(area);
        return found == index_.end() ? 0xFFFFFFFFu : found->second;
    }
    void Report(const xSpatial::eCollisionReport& report) override
    {
        print.Add(Index(report.self));
        print.Add(Index(report.other));
        print.Add(uint32_t(report.kind));
        print.Add(uint32_t(report.side));
    }

    void Make()
    {
        eThings::Make(storage, kThings);
        for (size_t i = 0; i < things.size(); ++i)
            index_[&things[i].area] = uint32_t(i);
    }
    void Insert(eThing& thing) { print.Add(uint32_t(thing.area.Insert(Hint(storage)))); }
    void Found(const std::vector<const eArea*>& found)
    {
        print.Add(uint32_t(found.size()));
        for (const eArea* area : found)
            print.Add(Index(area));
    }
    void Collided()
    {
        storage.Collide();
        print.Add(uint32_t(storage.Visited()));
        print.Add(uint32_t(storage.Tested()));
        print.Add(uint32_t(storage.Intersected()));
        for (int32_t bucket = 0; bucket < xSpatial::eCollisionTable::kBuckets; ++bucket)
            for (xSpatial::eCollisionPair pair : storage.Pairs().Bucket(bucket))
                print.Add(pair.word);
        for (const eThing& thing : things)
            for (const xSpatial::eCollisionPoint& point : thing.area.Contacts()) {
                print.Add(Index(point.other));
                print.Add(uint32_t(point.side));
            }
    }
    void Queries()
    {
        for (int n = 0; n < 8; ++n) {
            const eThing& thing = Any();
            std::vector<const eArea*> found;
            thing.area.Intersect(found, 0);
            Found(found);
        }
        for (int n = 0; n < 6; ++n) {
            eThing probe;
            Probe(probe, storage, n % 2, n >= 4);
            std::vector<const eArea*> found;
            probe.area.Intersect(found, 0);
            Found(found);
        }
    }

    xTest::eThrowingHandlerGuard guard;
    eStorage storage;
    eFingerprint print;

private:
    std::unordered_map<const eArea*, uint32_t> index_;
};

TEST_F(SpatialOrderTest, ASeededRunLeavesTheSameFingerprint)
{
    Make();
    for (eThing& thing : things)
        Insert(thing);
    Collided();
    for (int quant = 0; quant < kQuants; ++quant) {
        for (int n = 0; n < kThings / 8; ++n)
            if (eThing& thing = Any(); thing.area.Linked()) {
                Reshape(thing);
                thing.area.Update();
            }
        for (int n = 0; n < 4; ++n) {
            eThing& thing = Any();
            thing.area.Activate(!thing.area.Active());
        }
        for (int n = 0; n < 3; ++n) {
            if (eThing& gone = Any(); gone.area.Linked())
                gone.area.Remove();
            if (eThing& back = Any(); !back.area.Linked())
                Insert(back);
        }
        Collided();
        Queries();
    }
    EXPECT_EQ(print.value, 12522205117011677569ull) << std::hex << print.value;
}

}  // namespace
