// The kingdoms' explored maps beside a saved game: written as an image with
// a bit per cell, read back, the older headerless file read the other way
// round, a short file and a failed write.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "game/diplomacy/diplomacy_fog_of_war.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/world/world_vh_fogmap.h"
#include "io/buffer_stream.h"
#include "io/repository.h"
#include "scene/scene/scene_manager.h"
#include "tests/game/support/extender_scene.h"
#include "tests/game/support/log_capture.h"
#include "tests/support/repository_fixture.h"

namespace {

constexpr auto LoadLogicalFogmaps = &Game::FogOfWar::LoadLogicalFogmaps;
constexpr auto SaveLogicalFogmaps = &Game::FogOfWar::SaveLogicalFogmaps;

constexpr size_t kBlock = Game::VhFogmap::kStoredBytes;

class FogFilesTest : public RepositoryTest {
protected:
    FogFilesTest()
    {
        // The resource folder itself, where new files of the repository go.
        Write("res/save/slot/Readme", "");
        xIo::xRepository::Mount(xIo::eName<xIo::eFileNameTag>(temp / "res"), "/", 0);
        scene.scene.GameMode(true);
        for (const char* name : {"north", "south", "wild"})
            kingdoms.AddKingdom(Game::KingdomDescriptor(eTag(name)));
        // Each kingdom has explored its own share.
        for (size_t k = 0; k < kingdoms.Count(); ++k)
            kingdoms.KingdomAt(k)->Fogmap().RevealDisc(0.0f, 0.0f, 2.0f + 3.0f * float(k));
    }

    // What the kingdom's map stores.
    std::string Bits(size_t k) const
    {
        xIo::eMemoryStream stream(int(kBlock), 256);
        kingdoms.KingdomAt(k)->Fogmap().StoreBits(stream);
        return std::string(reinterpret_cast<const char*>(stream.Buffer()), size_t(stream.Size()));
    }
    std::vector<std::string> AllBits() const
    {
        std::vector<std::string> all;
        for (size_t k = 0; k < kingdoms.Count(); ++k)
            all.push_back(Bits(k));
        return all;
    }
    void ResetAll()
    {
        for (size_t k = 0; k < kingdoms.Count(); ++k)
            kingdoms.KingdomAt(k)->Fogmap().Reset();
    }
    // The load or store of the saved game at work while the call runs.
    template <class Call>
    void AtWork(Call call)
    {
        xScene::eManager manager(0);
        manager.MissionFile(xIo::eResourceName("/save/Slot/game.mi"));
        call();
    }
    static std::string Disk(const char* file) { return "/save/slot/" + std::string(file); }
    // A file of the saved game, written through the repository so that it
    // knows it.
    static void Put(const char* file, const std::string& bytes)
    {
        std::unique_ptr<xIo::eStream> stream(xIo::GetStream(xIo::eResourceName(Disk(file)),
                                                            xIo::eModeWrite | xIo::eModeCreate, xIo::defaultBufferSize));
        ASSERT_TRUE(stream && stream->IsOpen()) << file;
        stream->Write(bytes.data(), int(bytes.size()));
    }

    ExtenderScene scene;
    Game::Kingdoms& kingdoms = *Game::Kingdoms::Get();
    ReportRecorder reports;
};

TEST_F(FogFilesTest, ThreeKingdomsSavedAndLoadedGiveTheSameCells)
{
    const std::vector<std::string> before = AllBits();
    AtWork([&] { SaveLogicalFogmaps(kingdoms); });
    const std::string file = Read(xIo::eResourceName(Disk(Game::FogOfWar::kFogmapFile)));
    ASSERT_EQ(file.size(), 18 + 3 * kBlock);
    // A grey image of a bit per pixel, 512 x 1536, its first row at the top.
    const unsigned char header[18] = {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 6, 1, 0x20};
    EXPECT_EQ(file.substr(0, 18), std::string(reinterpret_cast<const char*>(header), 18));
    EXPECT_EQ(file.substr(18 + kBlock, kBlock), before[1]);
    ResetAll();
    AtWork([&] { LoadLogicalFogmaps(kingdoms); });
    EXPECT_EQ(AllBits(), before);
    EXPECT_TRUE(reports.lines.empty());
}

// The older file holds the lowest bit first; a later save is the image. It
// holds one map here: the two kingdoms it lacks keep theirs, with a report.
TEST_F(FogFilesTest, AnOldShortFileIsReadTheOtherWayRoundAndSavedAsTheImage)
{
    const std::vector<std::string> before = AllBits();
    std::string old(kBlock, '\0');
    old[0] = char(0x01);     // cell 0
    old[1] = char(0x80);     // cell 15
    Put(Game::FogOfWar::kOldFogmapFile, old);
    AtWork([&] { LoadLogicalFogmaps(kingdoms); });
    const Game::VhFogmap& north = kingdoms.KingdomAt(0)->Fogmap();
    EXPECT_EQ(north.Cell(0, 0), 1);
    EXPECT_EQ(north.Cell(0, 7), 0);
    EXPECT_EQ(north.Cell(0, 15), 1);
    EXPECT_EQ(north.BlockCount(0, 0), 2u);
    EXPECT_EQ(Bits(1), before[1]);
    EXPECT_EQ(Bits(2), before[2]);
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"Game/FogOfWar/FogOfWar(0) : Logical fogmaps "
                                                       "/save/slot/kingdoms.fogmap hold no map for kingdom south"}));
    AtWork([&] { SaveLogicalFogmaps(kingdoms); });
    const std::string image = Read(xIo::eResourceName(Disk(Game::FogOfWar::kFogmapFile)));
    ASSERT_EQ(image.size(), 18 + 3 * kBlock);
    EXPECT_EQ(uint8_t(image[18]), 0x80);
    EXPECT_EQ(uint8_t(image[19]), 0x01);
}

TEST_F(FogFilesTest, NothingHappensWithoutAFileALoadAtWorkOrARunningGame)
{
    const std::vector<std::string> before = AllBits();
    Put(Game::FogOfWar::kOldFogmapFile, std::string(3 * kBlock, char(0xFF)));
    LoadLogicalFogmaps(kingdoms);  // no load at work
    SaveLogicalFogmaps(kingdoms);
    EXPECT_EQ(AllBits(), before);
    scene.scene.GameMode(false);
    AtWork([&] { SaveLogicalFogmaps(kingdoms); });
    EXPECT_FALSE(xIo::xRepository::Exist(xIo::eResourceName(Disk(Game::FogOfWar::kFogmapFile))));
    xIo::xRepository::Delete(xIo::eResourceName(Disk(Game::FogOfWar::kOldFogmapFile)));
    AtWork([&] { LoadLogicalFogmaps(kingdoms); });
    EXPECT_EQ(AllBits(), before);
    // An empty image file: its header is short, every map stays.
    Put(Game::FogOfWar::kFogmapFile, "");
    AtWork([&] { LoadLogicalFogmaps(kingdoms); });
    EXPECT_EQ(AllBits(), before);
    EXPECT_EQ(reports.lines.size(), 1u);
}

// The new file is written beside the old one: where it cannot be, the old
// file stays whole.
TEST_F(FogFilesTest, AFailedSaveKeepsTheOldFileAndReports)
{
    Put(Game::FogOfWar::kFogmapFile, "old maps");
    // What stands at the new file's name beside the old one is no file.
    const std::string disk = temp / "res/save/slot/kingdoms.fogmap.tga";
    std::filesystem::create_directories(disk + ".tmp");
    AtWork([&] { SaveLogicalFogmaps(kingdoms); });
    std::ifstream kept(disk, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "old maps");
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"Game/FogOfWar/FogOfWar(0) : Can't save logical fogmaps "
                                                       "/save/slot/kingdoms.fogmap.tga"}));
}

}  // namespace
