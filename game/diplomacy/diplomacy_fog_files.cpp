// The kingdoms' explored maps beside a saved game: "kingdoms.fogmap.tga"
// (an image header, then a bit per cell, highest bit first) written and
// read, the older "kingdoms.fogmap" (no header, lowest bit first) read.
#include <array>
#include <cstdint>
#include <memory>

#include "game/diplomacy/diplomacy_fog_of_war.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/stdlib/stdlib_outside_data.h"
#include "game/stdlib/stdlib_report.h"
#include "game/world/world_vh_fogmap.h"
#include "io/file_stream.h"
#include "io/name.h"
#include "io/repository.h"
#include "io/stream.h"
#include "scene/scene/scene.h"
#include "scene/scene/scene_manager.h"

namespace Game {
namespace {

constexpr int kFileBuffer = 32768;
constexpr size_t kHeaderSize = 18;

// The folder of the files of the load or store at work; empty without one.
string WorkingFolder()
{
    const xScene::eManager* manager = xScene::WorkingManager();
    if (!manager)
        return string();
    for (const xIo::eResourceName* file : {&manager->MissionFile(), &manager->StateFile(), &manager->MapFile()})
        if (!file->empty())
            return xIo::GetItem(*file, xIo::eItemFolder);
    return manager->Folder();
}

// An uncompressed grey image of a bit per pixel, 512 wide, 512 rows per
// kingdom, its first row at the top; little-endian words.
std::array<uint8_t, kHeaderSize> Header(size_t kingdoms)
{
    const uint32_t height = uint32_t(VhFogmap::kSide) * uint32_t(kingdoms);
    std::array<uint8_t, kHeaderSize> header{};
    header[2] = 3;
    header[12] = uint8_t(VhFogmap::kSide & 0xFF);
    header[13] = uint8_t(VhFogmap::kSide >> 8);
    header[14] = uint8_t(height & 0xFF);
    header[15] = uint8_t((height >> 8) & 0xFF);
    header[16] = 1;
    header[17] = 0x20;
    return header;
}

// Reads one map per kingdom in list order; a file that ends first leaves
// the maps it lacks as they were, with one report.
void ReadMaps(Kingdoms& kingdoms, xIo::eStream& stream, const string& path, bool highestBitFirst)
{
    for (size_t k = 0; k < kingdoms.Count(); ++k)
        if (!kingdoms.KingdomAt(k)->Fogmap().LoadBits(stream, highestBitFirst)) {
            ReportError(FogOfWar::kFogFilesWhere, "Logical fogmaps " + path + " hold no map for kingdom " +
                                            kingdoms.KingdomAt(k)->Descriptor().Name());
            return;
        }
}

}  // namespace

void FogOfWar::LoadLogicalFogmaps(Kingdoms& kingdoms)
{
    if (!xScene::WorkingManager())
        return;
    const string folder = WorkingFolder();
    const xIo::eResourceName image(folder + kFogmapFile);
    const xIo::eResourceName old(folder + kOldFogmapFile);
    const bool isImage = xIo::xRepository::Exist(image);
    if (!isImage && !xIo::xRepository::Exist(old))
        return;
    const xIo::eResourceName& path = isImage ? image : old;
    OutsideData::Run(kFogFilesWhere, path.c_str(), [&] {
        std::unique_ptr<xIo::eStream> stream(xIo::GetStream(path, xIo::eModeRead, kFileBuffer));
        if (!stream || !stream->IsOpen()) {
            ReportError(FogOfWar::kFogFilesWhere, "Can't load logical fogmaps " + path);
            return;
        }
        if (isImage) {
            // The header says nothing the kingdoms list does not.
            std::array<uint8_t, kHeaderSize> header{};
            stream->Read(header.data(), int(std::min<size_t>(header.size(), size_t(std::max(stream->Left(), 0)))));
        }
        ReadMaps(kingdoms, *stream, path, isImage);
    });
}

void FogOfWar::SaveLogicalFogmaps(const Kingdoms& kingdoms)
{
    const xScene::eScene* scene = xScene::eScene::the;
    if (!xScene::WorkingManager() || !scene || !scene->GameMode())
        return;
    const xIo::eResourceName path(WorkingFolder() + kFogmapFile);
    // Written beside the old file and renamed over it once whole, so that
    // a failed write keeps the old maps.
    std::unique_ptr<xIo::eStream> stream(xIo::GetStream(path, xIo::eModeWrite | xIo::eModeCreate, kFileBuffer));
    if (!stream || !stream->IsOpen()) {
        ReportError(FogOfWar::kFogFilesWhere, "Can't save logical fogmaps " + path);
        return;
    }
    const std::array<uint8_t, kHeaderSize> header = Header(kingdoms.Count());
    for (const uint8_t byte : header)
        stream->Write(&byte, 1);
    for (size_t k = 0; k < kingdoms.Count(); ++k)
        kingdoms.KingdomAt(k)->Fogmap().StoreBits(*stream);
    // A disk file is renamed over the old one as it closes.
    if (auto* file = dynamic_cast<xIo::eFileStream*>(stream.get()))
        file->Close();
    else
        stream->Flush();
    if (stream->Enabled(xIo::eStateFailed))
        ReportError(FogOfWar::kFogFilesWhere, "Can't save logical fogmaps " + path);
}

}  // namespace Game
