// Deferred mesh updates: patches queued on poly views, written once by the
// frame's commit in queue order, dropped when a view moves, and checked
// against the patch's size and the mesh's vertex count.
#include <gtest/gtest.h>

#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "render/mesh/mesh_vertices.h"
#include "render/mesh/poly_mesh.h"
#include "render/device/render_device.h"
#include "render/material/render_flags.h"
#include "scene/bone/bone.h"
#include "scene/bone/bone_deferred_updates.h"
#include "scene/view/view_poly.h"
#include "support/console_capture.h"
#include "tests/scene/bone/bone_anm_bytes.h"
#include "tests/scene/scene/quant_frames.h"
#include "tests/scene/scene_fixture.h"

namespace {

using xBone::eDeferredUpdates;
using xBone::eMeshPatch;

// Vertex positions (x, 0, 0) as patch bytes.
std::string Positions(std::initializer_list<float> xs)
{
    std::string bytes;
    for (const float x : xs) {
        // Raw floats, 12 bytes a vertex with nothing between them, so {1, 2, 3} makes 36 bytes.
        const float v[3] = {x, 0, 0};
        bytes.append(reinterpret_cast<const char*>(v), sizeof v);
    }
    return bytes;
}

// A bone with a poly view on a mesh of 16 positions, all x = -1.
class DeferredUpdates : public ::testing::Test {
protected:
    DeferredUpdates()
    {
        auto* mesh = new xRender::xPolyMesh::ePolyMesh(false);
        mesh->Create(xRender::VF_POSITION, 16, 0);
        {
            xRender::xMesh::eVertices v = mesh->Vertices(0);
            for (int i = 0; i < 16; ++i)
                v[i].Position() = Vec3(-1, 0, 0);
        }
        view_ = new ePolyView;
        view_->Mesh(mesh);
        bone_.AddView(view_);
    }

    // The patch holds a bare pointer and a size, so its bytes have to live until the commit.
    // patches_ keeps them, a list because growing it never moves the strings already queued.
    void Queue(const char* tag, const std::string& bytes)
    {
        patches_.push_back(bytes);
        const std::string& kept = patches_.back();
        // The entry takes over a reference added here: two queued patches bring the count from 1
        // to 3, and the commit brings it back to 1.
        view_->AddReference();
        eDeferredUpdates::Get()->Queue(
            {eTag(tag), view_, eMeshPatch{reinterpret_cast<const uint8_t*>(kept.data()), uint32_t(kept.size())}});
    }
    std::vector<float> Xs() const
    {
        std::vector<float> xs;
        xRender::xMesh::eVertices v = view_->Mesh()->Vertices(0);
        for (int i = 0; i < 16; ++i)
            xs.push_back(v[i].Position().x);
        return xs;
    }
    static std::vector<float> With(std::initializer_list<std::pair<int, float>> set)
    {
        std::vector<float> xs(16, -1.0f);
        for (const auto& [i, x] : set)
            xs[size_t(i)] = x;
        return xs;
    }

    // Members are destroyed in reverse order: the bone first, then the patch bytes, then the
    // scene, and the device last.
    xRender::eHeadlessDevice device_;
    xTest::eSceneFixture scene_;
    std::list<std::string> patches_;
    xBone::eBone bone_;
    ePolyView* view_;
};

TEST_F(DeferredUpdates, TheCommitWritesThePatchesOfTwoQuantsInOrder)
{
    xTest::eQuantFrames frames;
    // The patches overlap on vertex 4: the first writes 1, 2, 3 to vertices 2 to 4, the second 7,
    // 8 to vertices 4 and 5. A final 7 at vertex 4 shows that they were written in queue order.
    // Vertex 15 is the mesh's last.
    Queue("wave", xTest::ePatch().Record(2, 3, Positions({1, 2, 3})).End().bytes);
    Queue("wave", xTest::ePatch().Record(4, 2, Positions({7, 8})).Record(15, 1, Positions({9})).End().bytes);
    EXPECT_EQ(Xs(), With({}));
    EXPECT_EQ(view_->ReferenceCount(), 3);
    // The frame's quant, then its commit.
    frames.Quant(16);
    EXPECT_EQ(Xs(), With({{2, 1}, {3, 2}, {4, 7}, {5, 8}, {15, 9}}));
    EXPECT_EQ(view_->LastMeshAnimator(), eTag("wave"));
    EXPECT_TRUE(eDeferredUpdates::Get()->Entries().empty());
    EXPECT_EQ(view_->ReferenceCount(), 1);
    // An empty queue commits nothing.
    xBone::CommitAnimation();
    EXPECT_EQ(Xs(), With({{2, 1}, {3, 2}, {4, 7}, {5, 8}, {15, 9}}));
}

TEST_F(DeferredUpdates, AViewMovedBeforeTheCommitGetsNone)
{
    Queue("wave", xTest::ePatch().Record(0, 1, Positions({5})).End().bytes);
    xBone::eBone other;
    // Moving the view clears the pointer in its queued entry but keeps the entry, so the commit
    // has to pass over entries without a view.
    view_->Bone(&other);
    ASSERT_EQ(eDeferredUpdates::Get()->Entries().size(), 1u);
    EXPECT_EQ(eDeferredUpdates::Get()->Entries()[0].view, nullptr);
    xBone::CommitAnimation();
    EXPECT_EQ(Xs(), With({}));
    EXPECT_TRUE(view_->LastMeshAnimator().empty());
    // The local bone dies at the end of the test, so the view goes back to the fixture's bone
    // first.
    view_->Bone(&bone_);
}

TEST_F(DeferredUpdates, ABadRecordStopsThePatchWithAWarningAndTheTagIsSetStill)
{
    const float box[6] = {-2, -2, -2, 3, 3, 3};
    // A good record with no end after it, so that others can be appended. What it wrote stays when
    // a later record is refused.
    const std::string first = xTest::ePatch().Record(1, 1, Positions({4}), box).bytes;
    // With 16 vertices, 14 + 3 runs past the end and 16 + 0 starts past it. 0xFFFFFFFF + 2 wraps
    // to 1 in 32 bits, so a check of the sum alone would let it through. "data_past_end" claims
    // two vertices, 24 bytes, and brings 12.
    const struct {
        const char* name;
        std::string bytes;
        std::vector<float> xs;
        bool warns;
    } cases[] = {
        {"past_count", first + xTest::ePatch().Record(14, 3, Positions({1, 1, 1})).End().bytes, With({{1, 4}}), true},
        {"first_past", first + xTest::ePatch().Record(16, 0, "").End().bytes, With({{1, 4}}), true},
        {"wrapping", first + xTest::ePatch().Record(0xFFFFFFFFu, 2, Positions({1, 1})).End().bytes, With({{1, 4}}), true},
        {"no_end", first, With({{1, 4}}), true},
        {"data_past_end", first + xTest::ePatch().Record(3, 2, Positions({1})).bytes, With({{1, 4}}), true},
        {"only_end", xTest::ePatch().End().bytes, With({}), false},
        {"empty", "", With({}), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        view_->Mesh()->Bound(xGeometry::eBox3{Vec3(0, 0, 0), Vec3(0, 0, 0)});
        view_->LastMeshAnimator(eTag());
        {
            xRender::xMesh::eVertices v = view_->Mesh()->Vertices(0);
            for (int i = 0; i < 16; ++i)
                v[i].Position() = Vec3(-1, 0, 0);
        }
        xTest::eConsoleCapture capture;
        Queue("Kick", c.bytes);
        xBone::CommitAnimation();
        EXPECT_EQ(Xs(), c.xs);
        EXPECT_EQ(view_->LastMeshAnimator(), eTag("kick"));
        EXPECT_EQ(capture.Text().find("Invalid mesh animation: kick (NULL!)!") != string::npos, c.warns) << capture.Text();
        // Vertex 1 holds 4 just in the cases that begin with the good record; the bound, reset to
        // a point above, must then have taken its box.
        if (c.xs[1] == 4) {
            EXPECT_EQ(view_->Mesh()->Bound().max, Vec3(3, 3, 3));
        }
    }
}

TEST_F(DeferredUpdates, TheQueueLetsGoOfItsViewsWhenTheSceneEnds)
{
    Queue("wave", xTest::ePatch().Record(0, 1, Positions({5})).End().bytes);
    auto* lone = new ePolyView;
    lone->AddReference();
    eDeferredUpdates::Get()->Queue({eTag("wave"), lone, eMeshPatch{}});
    // The scene's own reference holder is gone: the queue keeps the view.
    ePolyView* mine = lone;
    // A new view starts with one reference and got a second above. Releasing through a copy of the
    // pointer keeps lone usable for the check.
    ReleaseReference(mine);
    EXPECT_EQ(lone->ReferenceCount(), 1);
    // The fixture's scene ends with the entries queued; nothing is written
    // and both views are released (the leak checker sees the rest).
}

}  // namespace
