#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "render/context/internal/layer_sorter.h"
#include "render/context/primitive.h"
#include "render/device/render_device.h"
#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "render/surface/surface.h"
#include "render/surface/texture.h"

namespace {

using namespace xRender;

// A queue of primitives over two materials whose keys a case may change
// between two sorts of one sorter; the second sort must give the order a
// new sorter gives the same queue, and takes the last order again only
// while it is still the sorted order.
class LayerSorterTest : public testing::Test {
protected:
    LayerSorterTest()
    {
        for (int i = 0; i < 40; ++i) {
            primitives.push_back(std::make_unique<ePrimitive>());
            ePrimitive& p = *primitives.back();
            p.Material(i % 3 == 0 ? first : second, false);
            p.depth = float((i * 17) % 11);
            p.params = uint32_t(i % 4);
        }
    }
    ~LayerSorterTest() override
    {
        primitives.clear();
        ReleaseReference(first);
        ReleaseReference(second);
    }

    std::vector<ePrimitive*> Queue() const
    {
        std::vector<ePrimitive*> queue;
        for (const auto& p : primitives)
            queue.push_back(p.get());
        return queue;
    }
    using eSort = std::function<void(xInternal::eLayerSorter&, std::vector<ePrimitive*>&)>;

    eHeadlessDevice headless;
    xMaterial::eMaterial* first = xMaterial::Create("simple");
    xMaterial::eMaterial* second = xMaterial::Create("simple");
    std::vector<std::unique_ptr<ePrimitive>> primitives;
};

TEST_F(LayerSorterTest, TheLastOrderComesBackOnlyWhileItIsTheSortedOrder)
{
    const eSort nearFirst = [](xInternal::eLayerSorter& s, std::vector<ePrimitive*>& q) { s.FrontBack(q, true); };
    const eSort grouped = [](xInternal::eLayerSorter& s, std::vector<ePrimitive*>& q) { s.FrontBack(q, false); };
    const eSort farFirst = [](xInternal::eLayerSorter& s, std::vector<ePrimitive*>& q) { s.BackFront(q); };
    eSurface* surface = new eSurface({8, 8}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    eSurface* low = new eSurface({8, 8}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    eSurface* high = new eSurface({8, 8}, {ST_MANAGED_TEXTURE, SF_ALPHA});
    if (high < low)
        std::swap(low, high);
    // The cases change the queue one after another. Of the parameter bits
    // 1 group, nearest first: 33 (depth 0), 13, 37, 17, 21 (5), 1 (6), 25
    // (7), 5, 29, 9; primitive 1 moves within the gap between 21 and 25,
    // then onto 21's depth, where the queue's order puts it first.
    const struct {
        const char* name;
        std::function<void()> change;
        const eSort* sort;
        bool repeated;
    } cases[] = {
        {"nothing", [] {}, &nearFirst, true},
        {"nothing, far first", [] {}, &farFirst, true},
        {"a depth that keeps its place", [&] { primitives[1]->depth = 5.5f; }, &nearFirst, true},
        {"a depth tied with the one before, later in the queue", [&] { primitives[1]->depth = 5; }, &nearFirst,
         false},
        {"textures that part a group the wrong way round",
         [&] {
             first->Texture(eTexture(high), 0);
             second->Texture(eTexture(low), 0);
         },
         &grouped, false},
        {"a depth", [&] { primitives[5]->depth = -3; }, &nearFirst, false},
        {"a far depth", [&] { primitives[5]->depth = 30; }, &farFirst, false},
        {"parameter bits", [&] { primitives[7]->params = 9; }, &nearFirst, false},
        {"a material's flags", [&] { first->Filtering(false); }, &nearFirst, false},
        {"a material", [&] { primitives[1]->Material(first, false); }, &grouped, false},
        // The materials' flags differ by now: their groups keep their order.
        {"a material's texture", [&] { second->Texture(eTexture(surface), 0); }, &grouped, true},
        {"one primitive fewer", [&] { primitives.pop_back(); }, &nearFirst, false},
        {"one primitive more",
         [&] {
             primitives.push_back(std::make_unique<ePrimitive>());
             primitives.back()->Material(first, false);
         },
         &nearFirst, false},
    };
    for (const auto& c : cases) {
        // Ties and a same-order start, so the order depends on every key.
        xInternal::eLayerSorter sorter;
        std::vector<ePrimitive*> queue = Queue();
        (*c.sort)(sorter, queue);
        ASSERT_FALSE(sorter.Repeated()) << c.name;
        c.change();
        queue = Queue();
        std::vector<ePrimitive*> fresh = queue;
        (*c.sort)(sorter, queue);
        xInternal::eLayerSorter other;
        (*c.sort)(other, fresh);
        EXPECT_EQ(sorter.Repeated(), c.repeated) << c.name;
        EXPECT_EQ(queue, fresh) << c.name;
    }
    surface->Release();
    low->Release();
    high->Release();
}

// The last order is taken back on depths as the sorts order them: both
// zeros as one, a NaN by its bits (above every number when positive, below
// when negative), nearest or farthest first.
TEST_F(LayerSorterTest, TheLastOrderComesBackOnDepthsAsTheSortOrdersThem)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* name;
        std::vector<float> before, after;
        bool repeated[2];  // nearest first, farthest first
    } cases[] = {
        {"a zero turned negative", {0, 0, 1}, {0, -0.0f, 1}, {true, true}},
        {"a negative zero tied with a zero", {-0.0f, 2, 0}, {-0.0f, 2, -0.0f}, {true, true}},
        {"a NaN where the last number was", {1, 2, 3}, {1, 2, nan}, {true, true}},
        {"a NaN in the middle", {1, 2, 3}, {1, nan, 3}, {false, false}},
        {"a negative NaN first", {1, 2, 3}, {-nan, 2, 3}, {true, true}},
        {"a negative NaN in the middle", {1, 2, 3}, {1, -nan, 3}, {false, false}},
        {"NaNs that keep their places", {nan, 2, -nan}, {nan, 2, -nan}, {true, true}},
        {"two NaNs tied", {1, nan, 3}, {nan, nan, 3}, {false, false}},
    };
    primitives.resize(3);
    for (const auto& c : cases) {
        for (const bool far : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.name << (far ? ", farthest first" : ", nearest first"));
            const auto sort = [far](xInternal::eLayerSorter& s, std::vector<ePrimitive*>& q) {
                if (far)
                    s.BackFront(q);
                else
                    s.FrontBack(q, true);
            };
            for (size_t i = 0; i < primitives.size(); ++i) {
                primitives[i]->Material(first, false);
                primitives[i]->params = 0;
                primitives[i]->depth = c.before[i];
            }
            xInternal::eLayerSorter sorter;
            std::vector<ePrimitive*> queue = Queue();
            sort(sorter, queue);
            for (size_t i = 0; i < primitives.size(); ++i)
                primitives[i]->depth = c.after[i];
            queue = Queue();
            std::vector<ePrimitive*> fresh = queue;
            sort(sorter, queue);
            xInternal::eLayerSorter other;
            sort(other, fresh);
            EXPECT_EQ(sorter.Repeated(), c.repeated[far]);
            EXPECT_EQ(queue, fresh);
        }
    }
}

// Another sort of the same keys, or the same keys taken by the other sort,
// never reuses an order made for something else.
TEST_F(LayerSorterTest, AnotherSortOfTheSameKeysSortsAgain)
{
    xInternal::eLayerSorter sorter;
    std::vector<ePrimitive*> queue = Queue();
    sorter.FrontBack(queue, true);
    for (const bool depth : {false, true}) {
        queue = Queue();
        std::vector<ePrimitive*> fresh = queue;
        sorter.FrontBack(queue, depth);
        EXPECT_FALSE(sorter.Repeated()) << depth;
        xInternal::eLayerSorter other;
        other.FrontBack(fresh, depth);
        EXPECT_EQ(queue, fresh) << depth;
    }
    queue = Queue();
    std::vector<ePrimitive*> fresh = queue;
    sorter.BackFront(queue);
    EXPECT_FALSE(sorter.Repeated());
    xInternal::eLayerSorter other;
    other.BackFront(fresh);
    EXPECT_EQ(queue, fresh);
}

}  // namespace
