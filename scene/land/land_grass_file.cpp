// The ".grass" file: "GRAS", "PMAP" with the pattern names, the cell
// rectangle, the cell size and word 0 of every cell, row by row. Everything
// that sizes the grid is checked before the grid is made.
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "base/debug.h"
#include "base/format.h"
#include "io/repository.h"
#include "io/stream.h"
#include "scene/land/land_grass.h"
#include "scene/land/land_grass_patterns.h"

namespace xScene::xLand::xGrass {

namespace {

// Reads and writes the cell grid as a stream and ties it to a named resource. Loading checks the
// header against the bytes left, makes the grid, then translates each cell's pattern number into
// the present pattern list. Storing writes that list ahead of the cells, which is what makes the
// translation possible. Loading fills cells only; the clusters are built by a later Update.
constexpr xDebug::eWhere kPatternInMap{"land_grass", 190};
constexpr xDebug::eWhere kPattern{"land_grass", 197};
constexpr xDebug::eWhere kPastEnd{"land_grass", 160};
constexpr xDebug::eWhere kRectangle{"land_grass", 168};
constexpr xDebug::eWhere kCellSize{"land_grass", 172};

constexpr uint32_t kMagic = 0x53415247;     // "GRAS"
constexpr uint32_t kPatternMap = 0x50414D50;  // "PMAP"

}  // namespace

void eManager::Load(xIo::eStream& stream, const string& source)
{
    const string name = source.empty() ? string(file_name) : source;
    // The manager holds no grass from here until the file proved sound.
    Initialize();
    // Clears before reporting, so the manager is empty when the error goes out. The checks below
    // have no return after it and count on xDebug::Error to leave by an exception.
    const auto refuse = [&](const xDebug::eWhere& where, const string& text) {
        Clear();
        xDebug::Error(where, text);
    };
    const auto pastEnd = [&]() { refuse(kPastEnd, format("%1%: the grass data runs past the end of the file") % name); };

    stream.GetDword();  // the magic, as written
    std::vector<int> remap;
    bool mapped = false;
    uint32_t names = 0;
    // Only looks at the value, because without a pattern map these four bytes are already the
    // rectangle's left side.
    if (stream.Left() >= 4 && stream.LookDword() == kPatternMap) {
        stream.GetDword();
        names = stream.GetDword();
        // Every name takes at least its length byte.
        if (stream.Enabled(xIo::eStateFailed) || int64_t(names) > int64_t(stream.Left()))
            pastEnd();
        const ePatterns& patterns = *ePatterns::Get();
        remap.reserve(names);
        for (uint32_t i = 0; i < names; ++i) {
            // Keeps, for each number used in the file, the pattern's place in the present list,
            // negative when it is gone. If the file lists a, b and the list is now b, a, remap is
            // 1, 0.
            remap.push_back(patterns.Find(stream.GetString()));
            if (stream.Enabled(xIo::eStateFailed))
                pastEnd();
        }
        // With an empty map, cell numbers are taken as direct positions in the present list.
        mapped = names > 0;
    }
    const int32_t x0 = stream.GetInt(), y0 = stream.GetInt(), x1 = stream.GetInt(), y1 = stream.GetInt();
    const float cellSize = stream.GetFloat();
    if (stream.Enabled(xIo::eStateFailed))
        pastEnd();
    if (x1 <= x0 || y1 <= y0)
        refuse(kRectangle, format("%1%: bad grass rectangle (%2%, %3%) - (%4%, %5%)") % name % x0 % y0 % x1 % y1);
    // Each side is below 2^32, so the product fits 64 unsigned bits.
    const uint64_t cells = uint64_t(int64_t(x1) - x0) * uint64_t(int64_t(y1) - y0);
    if (cells > uint64_t(kMaxCells))
        refuse(kRectangle, format("%1%: too many grass cells (%2%)") % name % cells);
    const int64_t count = int64_t(cells);
    // Each cell is one 4-byte word, so 100 x 100 cells need 40000 bytes. kMaxCells keeps the
    // product small enough not to overflow.
    if (count * 4 > int64_t(stream.Left()))
        pastEnd();
    // NaN passes a plain <= 0 test, hence the separate check for finite values.
    if (!std::isfinite(cellSize) || cellSize <= 0)
        refuse(kCellSize, format("%1%: bad grass cell size %2%") % name % cellSize);

    // Set only now, as Initialize above puts the cell size back to 1.
    cellSize_ = cellSize;
    cells_.Reallocate(eRect{x0, y0, x1, y1});
    const std::vector<ePattern>& list = ePatterns::Get()->List();
    for (eCell& cell : cells_.All()) {
        uint32_t word = stream.GetDword();
        if (word & eCell::kGrass) {
            int p = int(word & eCell::kPattern);
            if (mapped) {
                if (uint32_t(p) >= names) {
                    xDebug::Warning(0, kPatternInMap, format("Incorrect grass pattern in map: %1%") % p);
                    p = -1;
                } else {
                    p = remap[size_t(p)];
                }
            } else if (size_t(p) >= list.size()) {
                xDebug::Warning(0, kPattern, format("Incorrect grass pattern : %1%") % p);
                p = -1;
            }
            if (p < 0) {
                word = 0;
            } else {
                const int models = int(list[size_t(p)].models.size());
                // Limits the model to those the pattern has: model 5 of 3 becomes 2. A pattern
                // without models gives 0, which UpdateCluster then skips.
                const int m = std::max(0, std::min(int((word & eCell::kModel) >> eCell::kModelShift), models - 1));
                // Swaps pattern and model and keeps the other bits. With pattern 3 now at 7 and 3
                // models, 0x08205003 becomes 0x08202007.
                word = (word & ~(eCell::kPattern | eCell::kModel)) | (uint32_t(m) << eCell::kModelShift) | uint32_t(p);
            }
        }
        cell.word = word;
    }
    ePatterns::Get()->Preload();
}

void eManager::Store(xIo::eStream& stream) const
{
    const std::vector<ePattern>& list = ePatterns::Get()->List();
    // The whole list is written, used or not, so a cell's pattern number is also its position in
    // the map.
    stream << kMagic << kPatternMap << uint32_t(list.size());
    for (const ePattern& pattern : list)
        stream << pattern.name;
    const eRect& bound = cells_.Bound();
    // Negative sides survive the unsigned cast: -5 is written as 0xFFFFFFFB and GetInt reads it
    // back as -5.
    stream << uint32_t(bound.left) << uint32_t(bound.top) << uint32_t(bound.right) << uint32_t(bound.bottom);
    stream << cellSize_;
    for (const eCell& cell : cells_.All())
        stream << cell.word;
}

int64_t eManager::GetSizeBytes() const
{
    // 12 bytes are the two tags and the name count; the 20 added at the end are the rectangle and
    // the cell size. Two names of 5 letters and 10 x 10 cells give 12 + 18 + 400 + 20 = 450.
    int64_t size = 12;
    if (const ePatterns* patterns = ePatterns::GM_Find())
        for (const ePattern& pattern : patterns->List())
            size += int64_t(pattern.name.size()) + 4;
    return size + int64_t(cells_.Width()) * cells_.Height() * 4 + 20;
}

void eManager::Load(const eResourceName& name)
{
    if (!xIo::xRepository::Exist(name)) {
        Clear();
        return;
    }
    const std::unique_ptr<xIo::eStream> stream(xIo::GetStream(name, xIo::eModeRead, xIo::defaultBufferSize));
    if (stream)
        Load(*stream, name);
}

void eManager::Save(const eResourceName& name) const
{
    if (Empty()) {
        // An old file left behind would bring the removed grass back at the next load.
        if (xIo::xRepository::Exist(name))
            xIo::xRepository::Delete(name);
        return;
    }
    const std::unique_ptr<xIo::eStream> stream(
        xIo::GetStream(name, xIo::eModeWrite | xIo::eModeCreate, xIo::defaultBufferSize));
    if (stream)
        Store(*stream);
}

}  // namespace xScene::xLand::xGrass
