// Entering meshes into the group meshes: the parameters' defaults and what
// a recorder in force hears.
#include <gtest/gtest.h>

#include "render/mesh/group_mesh.h"
#include "render/mesh/poly_mesh.h"

namespace {

using xRender::xGroupMesh::eParameters;
using xRender::xGroupMesh::xInternal::eUpdateRecorder;

TEST(GroupMeshUpdate, TheNewestRecorderHearsEachUpdateInOrder)
{
    const eParameters defaults;
    EXPECT_TRUE(defaults.transform.IsEqual(Matrix34::ID, 0));
    EXPECT_TRUE(defaults.operation == xRender::OP_NONE);
    EXPECT_TRUE(defaults.layer == xRender::L_NONE);
    EXPECT_EQ(defaults.color, 0xFF808080u);

    xRender::xPolyMesh::ePolyMesh mesh(true);
    xRender::GroupMeshUpdate(&mesh, xRender::GMU_ADD, defaults);  // nobody records
    eUpdateRecorder outer;
    eParameters lifted;
    lifted.transform.Position() = Vec3(0, 0, 4);
    lifted.color = 0xFF00FF00u;
    {
        eUpdateRecorder inner;
        xRender::GroupMeshUpdate(&mesh, xRender::GMU_ADD, lifted);
        xRender::GroupMeshUpdate(nullptr, xRender::GMU_ADD, lifted);
        ASSERT_EQ(inner.updates.size(), 1u);
        EXPECT_EQ(inner.updates[0].mesh, &mesh);
        EXPECT_EQ(inner.updates[0].parameters.color, 0xFF00FF00u);
        EXPECT_EQ(inner.updates[0].parameters.transform.Position().z, 4);
    }
    xRender::GroupMeshUpdate(&mesh, xRender::GMU_REMOVE, defaults);
    ASSERT_EQ(outer.updates.size(), 1u);
    EXPECT_EQ(outer.updates[0].mode, xRender::GMU_REMOVE);
}

}  // namespace
