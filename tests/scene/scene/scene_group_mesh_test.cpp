// The scene's life drives the group meshes: loading while it is made and
// loads, running once it is ready, and every group gone with it.
#include <gtest/gtest.h>

#include "render/device/render_device.h"
#include "render/mesh/group_mesh.h"
#include "render/mesh/internal/group_mesh_group.h"
#include "scene/scene/scene.h"
#include "support/group_mesh_trees.h"
#include "support/throwing_handler.h"

namespace {

using xRender::xGroupMesh::ScenePhaze;

TEST(SceneGroupMeshTest, GroupsBuildWhileTheSceneLoadsAndGoWithIt)
{
    xTest::eThrowingHandlerGuard guard;
    xRender::eHeadlessDevice headless;
    xTest::eMaterialHolder bark;
    {
        xTest::eTree tree(bark.m);
        xScene::eScene scene;
        xRender::xGroupMesh::ScenePhaze(xRender::xGroupMesh::SP_RUNNING);
        scene.Create();
        EXPECT_EQ(ScenePhaze(), xRender::xGroupMesh::SP_LOADING);
        // A mesh of the map entering while it loads.
        xRender::GroupMeshUpdate(tree.m, xRender::GMU_ADD, xRender::xGroupMesh::eParameters());
        EXPECT_EQ(xRender::xGroupMesh::xInternal::Groups().size(), 1u);
        scene.Init();
        EXPECT_EQ(ScenePhaze(), xRender::xGroupMesh::SP_RUNNING);
        scene.Destroy();
        EXPECT_EQ(ScenePhaze(), xRender::xGroupMesh::SP_LOADING);
        EXPECT_TRUE(xRender::xGroupMesh::xInternal::Groups().empty());
        EXPECT_EQ(tree->SubMeshes()[0].groupEntry, nullptr);
    }
}

}  // namespace
