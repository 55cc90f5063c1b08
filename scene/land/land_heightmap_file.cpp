// The ".heightmap" file: a header, the class names of the PP and II string
// maps, "GRID" and four bytes per node (altitude, PP index, II index).
#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "io/repository.h"
#include "io/stream.h"
#include "scene/land/internal/land_heightmap_classes.h"
#include "scene/land/land_heightmap.h"

namespace xScene::xLand {

namespace {

constexpr xDebug::eWhere kNoStringMap{"land_heightmap", 281};
constexpr xDebug::eWhere kClassIndex{"land_heightmap", 290};
constexpr xDebug::eWhere kVersion{"land_heightmap", 328};
constexpr xDebug::eWhere kCellSize{"land_heightmap", 333};
constexpr xDebug::eWhere kGridSize{"land_heightmap", 336};
constexpr xDebug::eWhere kOffsets{"land_heightmap", 339};
constexpr xDebug::eWhere kNoGrid{"land_heightmap", 358};
constexpr xDebug::eWhere kPastEnd{"land_heightmap", 362};

constexpr uint8_t version = 2;
// Magic, version, cell size, width, height and the two offsets.
constexpr int headerSize = 18;
// File indices of the string maps; the classes' values that the maps carry.
constexpr int mapEntries = 64;
using eTranslation = std::array<int, mapEntries>;

// What a message names the heightmap by.
string Named(const string& source) { return source.empty() ? string("heightmap") : source; }

// Whether the nodes 0 .. size − 1 and the origin's node coordinate fit in
// one grid's span; a coordinate that is not a number does not.
bool InsideTheWorld(float origin, int size)
{
    return origin >= float(size - maxGridSide) && origin <= float(maxGridSide - 1);
}

[[noreturn]] void PastEnd(const string& source)
{
    xDebug::Error(kPastEnd, format("%1%: the heightmap's data runs past the end of the file") % Named(source));
}

bool ReadTag(xIo::eStream& stream, const char (&tag)[5])
{
    char read[4] = {};
    stream.Read(read, 4);
    return std::memcmp(read, tag, 4) == 0;
}

// A string map: its tag, a count and count entries {file index, class name}.
void ReadMap(xIo::eStream& stream, const char (&tag)[5], eTranslation& table, int (*byName)(const eTag&),
             const string& source)
{
    if (!ReadTag(stream, tag))
        xDebug::Error(kNoStringMap, "string map not found");
    const int count = stream.GetByte();
    // Each entry takes at least its index and an empty name's length.
    if (count * 2 > stream.Left())
        PastEnd(source);
    for (int i = 0; i < count; ++i) {
        const int index = stream.GetByte();
        const string name = stream.GetString();
        if (stream.Enabled(xIo::eStateFailed))
            PastEnd(source);
        if (index >= mapEntries)
            xDebug::Error(kClassIndex, format("%1%: class index %2% of the heightmap's %3% is not below %4%") %
                                           Named(source) % index % tag % mapEntries);
        table[size_t(index)] = byName(eTag(name));
    }
}

// File indices for the class values that occur: a value below 64 is its own
// index; a higher value (the II classes go to 127) takes a free index.
std::array<int, 128> FileIndices(const std::array<bool, 128>& used)
{
    std::array<int, 128> index{};
    int next = 0;
    for (int v = 0; v < 128; ++v) {
        if (!used[size_t(v)])
            continue;
        if (v < mapEntries) {
            index[size_t(v)] = v;
            continue;
        }
        while (next < mapEntries && used[size_t(next)])
            ++next;
        // More than 64 classes in use: the rest fall back to the undefined class.
        index[size_t(v)] = next < mapEntries ? next++ : 0;
    }
    return index;
}

void WriteMap(xIo::eStream& stream, const char (&tag)[5], const std::array<bool, 128>& used,
              const std::array<int, 128>& index, eTag (*nameOf)(int))
{
    stream.Write(tag, 4);
    uint8_t count = 0;
    for (int v = 0; v < 128; ++v)
        if (used[size_t(v)] && (v < mapEntries || index[size_t(v)] != 0))
            ++count;
    stream << count;
    for (int v = 0; v < 128; ++v) {
        if (!used[size_t(v)] || (v >= mapEntries && index[size_t(v)] == 0))
            continue;
        stream << uint8_t(index[size_t(v)]);
        stream << nameOf(v).str();
    }
}

}  // namespace

void eHeightmap::Load(xIo::eStream& stream, const string& source)
{
    GroundChanged();
    // Everything is read and checked before this heightmap changes.
    if (stream.Left() < headerSize)
        PastEnd(source);
    stream.Skip(4);  // "HMAP"
    const uint8_t fileVersion = stream.GetByte();
    if (fileVersion != version)
        xDebug::Error(kVersion, format("Unsupported version (%1%) of heightmap") % int(fileVersion));
    const uint8_t cellByte = stream.GetByte();
    const int width = int16_t(stream.GetWord());
    const int height = int16_t(stream.GetWord());
    const float offsetX = stream.GetFloat();
    const float offsetY = stream.GetFloat();
    if (stream.Enabled(xIo::eStateFailed))
        PastEnd(source);
    if (cellByte == 0)
        xDebug::Error(kCellSize, format("%1%: the heightmap's cell size is 0") % Named(source));
    if (width <= 0 || height <= 0)
        xDebug::Error(kGridSize, format("%1%: bad heightmap size %2% x %3%") % Named(source) % width % height);
    // The origin lies at node (offsetX, offsetY) / cell size of the grid;
    // with the grid's own nodes it lies inside the world, one grid's span.
    const float cellSize = float(cellByte) * 0.01f;
    if (!InsideTheWorld(offsetX / cellSize, width) || !InsideTheWorld(offsetY / cellSize, height))
        xDebug::Error(kOffsets, format("%1%: the heightmap's offsets (%2%, %3%) lie outside the world") %
                                    Named(source) % offsetX % offsetY);

    eTranslation pp{}, ii{};
    ReadMap(stream, "MAP0", pp, xInternal::PPClassByName, source);
    ReadMap(stream, "MAP1", ii, xInternal::IIClassByName, source);
    if (!ReadTag(stream, "GRID"))
        xDebug::Error(kNoGrid, "no GRID marker");
    const int64_t nodes = int64_t(width) * height;
    if (stream.Enabled(xIo::eStateFailed) || nodes * 4 > stream.Left())
        PastEnd(source);

    auto level = std::make_unique<eHeightmapLOD>();
    level->cellSize = cellSize;
    level->halfCell = level->cellSize * 0.5f;
    level->cells.Resize(width, height, false, eCell(), {0, 0});
    float low = minHeight_, high = maxHeight_;
    for (eCell& cell : level->cells) {
        const int16_t value = int16_t(stream.GetWord());
        const int ppIndex = stream.GetByte();
        const int iiIndex = stream.GetByte();
        if (ppIndex >= mapEntries || iiIndex >= mapEntries)
            xDebug::Error(kClassIndex, format("%1%: a node's class index %2% of the heightmap is not below %3%") %
                                           Named(source) % std::max(ppIndex, iiIndex) % mapEntries);
        const uint16_t type = uint16_t((ii[size_t(iiIndex)] & 127) << 4 | (pp[size_t(ppIndex)] & 15));
        cell = eCell(value, type);
        const float altitude = cell.Altitude();
        high = std::max(high, altitude);
        if (altitude > float(noLandAltitude))
            low = std::min(low, altitude);
    }

    FreeLODData(true);
    offsetX_ = offsetX;
    offsetY_ = offsetY;
    worldWidth_ = float(width) * level->cellSize;
    worldHeight_ = float(height) * level->cellSize;
    minHeight_ = low;
    maxHeight_ = high;
    levels_.push_back(std::move(level));
    BuildLODData({0, 0}, {0, 0});
    BuildNormals({0, 0}, {width, height});
}

void eHeightmap::Save(xIo::eStream& stream) const
{
    const eHeightmapLOD& level = LOD(0);
    const eCellGrid& cells = level.cells;
    stream.Write("HMAP", 4);
    stream << version << uint8_t(int(level.cellSize * 100));
    stream << uint16_t(cells.Width()) << uint16_t(cells.Height()) << offsetX_ << offsetY_;
    std::array<bool, 128> ppUsed{}, iiUsed{};
    for (const eCell& cell : cells) {
        ppUsed[size_t(cell.PPClass())] = true;
        iiUsed[size_t(cell.IIClass())] = true;
    }
    const std::array<int, 128> ppIndex = FileIndices(ppUsed), iiIndex = FileIndices(iiUsed);
    WriteMap(stream, "MAP0", ppUsed, ppIndex, xInternal::PPClassName);
    WriteMap(stream, "MAP1", iiUsed, iiIndex, xInternal::IIClassName);
    stream.Write("GRID", 4);
    for (const eCell& cell : cells)
        stream << cell.Value() << uint8_t(ppIndex[size_t(cell.PPClass())])
               << uint8_t(iiIndex[size_t(cell.IIClass())]);
}

void eHeightmap::Load(const xIo::eName<xIo::eResourceNameTag>& name)
{
    const std::unique_ptr<xIo::eStream> stream(xIo::GetStream(name, xIo::eModeRead, xIo::defaultBufferSize));
    if (stream)
        Load(*stream, name);
}

void eHeightmap::Save(const xIo::eName<xIo::eResourceNameTag>& name) const
{
    if (levels_.empty())
        return;
    const std::unique_ptr<xIo::eStream> stream(
        xIo::GetStream(name, xIo::eModeWrite | xIo::eModeCreate, xIo::defaultBufferSize));
    if (stream)
        Save(*stream);
}

}  // namespace xScene::xLand
