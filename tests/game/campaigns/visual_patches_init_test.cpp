// The visual patches from their XML stream.
#include <gtest/gtest.h>

#include <string>

#include "game/campaigns/campaigns_visual_patches.h"
#include "game/utility/utility_engine_file_stream.h"
#include "io/repository.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/repository_fixture.h"

namespace {

class VisualPatchesInitTest : public RepositoryTest {
protected:
    // A database of the test's own rather than the shared one, so it starts empty each time and
    // needs no clearing.
    Game::VisualPatchesDB db;
    ReportRecorder reports;
};

TEST_F(VisualPatchesInitTest, AStreamThatIsNotOpenIsReported)
{
    // Nothing was written or mounted for this path, so the stream can't open, and Load() must
    // return false with exactly one report.
    Utility::EngineFileStreamIn in("/gameData/visual_patches/visual_patches.xml");
    EXPECT_FALSE(db.Load(in));
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "Campaigns/VisualPatchesDB(0) : Can't init VisualPatchesDB. Bad stream assigned. "
                                "{stream = /gameData/visual_patches/visual_patches.xml}");
}

TEST_F(VisualPatchesInitTest, PatchesAreReadWithTheirItemsAtMostEight)
{
    std::string patches = "<item><s_name>Red_Roofs</s_name>"
                          "<entity><s_raw>House</s_raw><s_new_mesh>House_Red</s_new_mesh></entity></item>";
    // Together with Red_Roofs these make nine patches for eight places: P0 to P6 fill the rest and
    // P7 is left out.
    for (int i = 0; i < 8; ++i)
        patches += "<item><s_name>P" + std::to_string(i) + "</s_name></item>";
    Write("res/GameData/Visual_Patches/Visual_Patches.xml", "<root>" + patches + "</root>");
    xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res/"), "/", 1);
    Utility::EngineFileStreamIn in("/gameData/visual_patches/visual_patches.xml");
    // A skipped patch is reported but doesn't fail the load.
    EXPECT_TRUE(db.Load(in));
    ASSERT_EQ(db.Patches().size(), 8u);
    const Game::VisualPatchData* roofs = db.Find("Red_Roofs");
    ASSERT_NE(roofs, nullptr);
    ASSERT_EQ(roofs->items.size(), 1u);
    // The mesh name comes back in lower case, while the patch is found by its name as written.
    EXPECT_EQ(roofs->items[0].newMesh.Text(), "house_red");
    // The exact count shows that the eight accepted patches brought no report.
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0], "Campaigns/VisualPatchesDB(0) : Room for 8 visual patches, patch \"P7\" skipped.");
}

}  // namespace
