// The safety field: its grids, their update and the emission into them.
#include "game/ai/ai_safety_field.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "game/ai/internal/ai_safety_sources.h"
#include "game/diplomacy/diplomacy_diplomacy.h"
#include "game/diplomacy/diplomacy_kingdoms.h"
#include "game/extenders/extenders_extender.h"
#include "game/stdlib/stdlib_report.h"
#include "io/sdl_iterator.h"
#include "io/sdl_writer.h"
#include "scene/scene/scene_clippers.h"

namespace Game {
namespace {

// Keeps one grid of floats per kingdom and refills them all whenever its timer fires. Quant zeroes
// the grids, lets listeners and joined writers add to them, then announces that they can be
// judged. Emit turns a position and radius into a square of cells and adds power there, either to
// one kingdom's grid or to each grid by the emitter's relation to its kingdom. Those relations are
// cached as rows of weights, one weight per grid in grid order, so whatever changes the list of
// grids must also drop the rows. The getters read what the last update left.
constexpr xDebug::eWhere kUnknownRelation{"AI/Safety/SafetyField", 0};
constexpr xDebug::eWhere kBadResolution{"AI/Safety/SafetyField", 0};

// trunc(value) clamped to [0, last]: the same for every value, NaN giving
// 0, without converting a value that an int cannot hold. Clamped as a
// float first (max then min, which compile to branch-free instructions):
// emitters stand anywhere, and a mispredicted branch costs more than the
// cell's addition.
int CellIndex(float value, int last)
{
    // std::max(0, NaN) is 0.
    const float low = std::max(0.0f, value);
    // With last 31, a value of 7.9 gives 7, -3 gives 0 and 40.7 gives 31.
    return static_cast<int>(std::min(low, static_cast<float>(last)));
}

}  // namespace

// Static, so one period serves every field.
float SafetyField::updatePeriod = 2.0f;

SafetyField::SafetyField() = default;

// Emptied slots have a null link and are skipped. The others lose their pointer to this field,
// which a link that outlives it would otherwise still hold.
SafetyField::~SafetyField()
{
    for (Writer& writer : writers_)
        if (writer.link)
            writer.link->field_ = nullptr;
}

void SafetyField::Init()
{
    SetHandler(Kingdoms::kCreated);
    SetHandler(Kingdoms::kRemoved);
}

void SafetyField::Initialise()
{
    // The rectangle's x and y are its low corner, z and w its high one. A world 320 wide at 32
    // columns gives cells 10 wide.
    const Vec4& world = xScene::ClipperCommon().Rect(xScene::eClipper::BOUND_WORLD);
    widthExtent_ = world.z - world.x;
    heightExtent_ = world.w - world.y;
    widthCellSpacing_ = widthExtent_ / widthResolution_;
    heightCellSpacing_ = heightExtent_ / heightResolution_;
    Spaced();
    // Kingdoms created before the first update already have a grid from HandleEvent; without the
    // clear, the loop would give them a second one.
    grids_.clear();
    if (const Kingdoms* kingdoms = Kingdoms::Get())
        for (const auto& kingdom : kingdoms->List())
            AddKingdom(kingdom->Descriptor());
    initialised_ = true;
}

// Must follow every change of the spacings: SquareOf multiplies by the inverses while GetCell
// divides by the spacings, and stale inverses would make emitters write to other cells than the
// ones units read.
void SafetyField::Spaced()
{
    inverseWidthSpacing_ = 1.0f / widthCellSpacing_;
    inverseHeightSpacing_ = 1.0f / heightCellSpacing_;
}

void SafetyField::Quant()
{
    if (!QuantTimer::Check(timer_, updatePeriod))
        return;
    // Sized at the first firing of the timer, not in Init.
    if (!initialised_)
        Initialise();
    // Emission only adds, so without this each update would pile up on the last.
    for (Grid& grid : grids_)
        std::fill(grid.cells.begin(), grid.cells.end(), 0.0f);
    // The weight rows hold while no kingdom and no relation changed.
    const Kingdoms* kingdoms = Kingdoms::Get();
    const Diplomacy* diplomacy = Diplomacy::Get();
    // A missing Kingdoms or Diplomacy counts as revision 0.
    const uint32_t kingdomsRevision = kingdoms ? kingdoms->Revision() : 0;
    const uint32_t relationsRevision = diplomacy ? diplomacy->Revision() : 0;
    if (kingdomsRevision != kingdomsRevision_ || relationsRevision != relationsRevision_ || !weightsKept_) {
        weightKingdoms_.clear();
        weights_.clear();
        kingdomsRevision_ = kingdomsRevision;
        relationsRevision_ = relationsRevision;
    }
    weightsKept_ = true;
    // While this is set, Weights may reuse rows; outside an update each call drops them and builds
    // its row afresh.
    emitting_ = true;
    // Lives on the stack for this update only, so a listener must not keep a pointer to it.
    const SafetyEmission emission(this);
    eEvent event(EVENT_SAFETY_EMIT, &emission);
    // Whoever else hears the update first, then the joined writers.
    event.Send();
    WriteSources(event);
    emitting_ = false;
    // Sent last, so that its listeners see grids with all of this update's emission in them.
    eEvent(EVENT_SAFETY_EVALUATE).Send();
}

void SafetyField::HandleEvent(eEvent& event)
{
    // Events with no data or data of another type give null and are ignored.
    const auto* data = dynamic_cast<const KingdomEvent*>(event.Data());
    if (!data)
        return;
    if (event == Kingdoms::kCreated)
        AddKingdom(data->descriptor);
    else if (event == Kingdoms::kRemoved)
        RemoveKingdom(data->descriptor);
}

void SafetyField::AddKingdom(const KingdomDescriptor& kingdom)
{
    grids_.push_back({kingdom, std::vector<float>(size_t(Width()) * size_t(Height()), 0.0f)});
    // A row holds one weight per grid, and rows lie end to end. With 3 grids the third row starts
    // at 6, with 4 at 8, so rows made for the old count would be read at the wrong place.
    weightKingdoms_.clear();
    weights_.clear();
    weightsKept_ = false;
}

void SafetyField::RemoveKingdom(const KingdomDescriptor& kingdom)
{
    // Only the first match goes; if the kingdom was added twice, its later grid remains and is
    // found from then on.
    const auto found = std::find_if(grids_.begin(), grids_.end(), [&](const Grid& g) { return g.kingdom == kingdom; });
    if (found == grids_.end())
        return;
    grids_.erase(found);
    weightKingdoms_.clear();
    weights_.clear();
    weightsKept_ = false;
}

const SafetyField::Grid* SafetyField::FindGrid(const KingdomDescriptor& kingdom) const
{
    for (const Grid& grid : grids_)
        if (grid.kingdom == kingdom)
            return &grid;
    return nullptr;
}

SafetyField::Grid* SafetyField::FindGrid(const KingdomDescriptor& kingdom)
{
    // The cast is sound because this overload runs only on a field that is not const.
    return const_cast<Grid*>(static_cast<const SafetyField*>(this)->FindGrid(kingdom));
}

// The world's centre is the origin, hence the half extent. With extent 320 and spacing 10, x = -25
// gives (160 - 25) / 10 = 13.5, so column 13.
SafetyField::Cell SafetyField::GetCell(const Vec3& position) const
{
    // Clamped first, so that the truncation cannot overflow.
    const float x = (widthExtent_ * 0.5f + position.x) / widthCellSpacing_;
    const float y = (heightExtent_ * 0.5f + position.y) / heightCellSpacing_;
    const float lastX = static_cast<float>(Width() - 1);
    const float lastY = static_cast<float>(Height() - 1);
    // x == x is false only for NaN, which std::clamp would let through to the int conversion; it
    // becomes cell 0 instead.
    return {static_cast<int>(std::clamp(x == x ? x : 0.0f, 0.0f, lastX)),
            static_cast<int>(std::clamp(y == y ? y : 0.0f, 0.0f, lastY))};
}

float SafetyField::GetValue(const KingdomDescriptor& kingdom, const Vec3& position) const
{
    const Grid* grid = FindGrid(kingdom);
    if (!grid)
        return 0.0f;
    const Cell cell = GetCell(position);
    // Cells are stored column by column: at height 32, cell (3, 4) is at 3 * 32 + 4 = 100.
    return grid->cells[size_t(cell.x) * size_t(Height()) + size_t(cell.y)];
}

float SafetyField::GetCellValue(const KingdomDescriptor& kingdom, int x, int y) const
{
    const Grid* grid = FindGrid(kingdom);
    if (!grid || x < 0 || y < 0 || x >= Width() || y >= Height())
        return 0.0f;
    return grid->cells[size_t(x) * size_t(Height()) + size_t(y)];
}

float SafetyField::Weight(const KingdomDescriptor& from, const KingdomDescriptor& to) const
{
    const Diplomacy* diplomacy = Diplomacy::Get();
    // Without diplomacy a kingdom affects only its own grid.
    if (!diplomacy)
        return from == to ? 1.0f : 0.0f;
    try {
        // For power 5, an ally's grid gains 5, an enemy's loses 5 and a neutral one is unchanged.
        // Each known relation returns, so the report below is reached only by a value outside the
        // four.
        switch (diplomacy->GetRelation(from, to)) {
            case Diplomacy::neutral: return 0.0f;
            case Diplomacy::enemy: return -1.0f;
            case Diplomacy::ally:
            case Diplomacy::same: return 1.0f;
        }
        ReportError(kUnknownRelation, "Unknown type WarRelation.");
    } catch (const Diplomacy::EKingdomNotFound&) {
        // A kingdom the diplomacy lacks weighs nothing; the quant goes on.
    }
    return 0.0f;
}

// Returns a pointer into weights_, which the next new row may reallocate, so use it before asking
// for another kingdom's weights.
const float* SafetyField::NewWeights(const KingdomDescriptor& from)
{
    if (!emitting_) {
        // Outside an update relations may change between calls.
        weightKingdoms_.clear();
        weights_.clear();
        // Makes the next update drop this row instead of trusting it.
        weightsKept_ = false;
    }
    weightKingdoms_.push_back(from.tag);
    for (const Grid& grid : grids_)
        weights_.push_back(Weight(from, grid.kingdom));
    // The kingdom was appended above, so its row is the last: the third row of 4 grids starts at 2
    // * 4 = 8.
    return weights_.data() + (weightKingdoms_.size() - 1) * grids_.size();
}

namespace {

// The cells within radius of a ground position: columns x0 to x1 of rows
// from the first cell's on, in a grid of height rows.
struct Square {
    // The index of cell (x0, y0) in the grid's vector. x1 is inclusive, while rows is a count.
    size_t first;
    int x0, x1, rows, height;

    void Add(SafetyField::Grid& grid, float amount) const
    {
        // One column is contiguous, so the inner loop runs straight through memory and the outer
        // one steps a whole column.
        float* column = grid.cells.data() + first;
        for (int x = x0; x <= x1; ++x, column += height)
            for (int y = 0; y < rows; ++y)
                column[y] += amount;
    }
};

// The square of cells within radius of a position, in a field of the given
// extents, inverse spacings and cells a side.
Square SquareOf(const Vec3& position, float radius, const float extent[2], const float inverse[2],
                       int width, int height)
{
    // The radius in cells, separately per axis as the spacings may differ. With extent 320,
    // spacing 10 and 32 cells a side, radius 15 at the origin gives 16 ± 1.5, so cells 14 to 17 on
    // both axes, 4 rows and first = 14 * 32 + 14 = 462.
    const float rx = radius * inverse[0];
    const float ry = radius * inverse[1];
    const float cx = (extent[0] * 0.5f + position.x) * inverse[0];
    const float cy = (extent[1] * 0.5f + position.y) * inverse[1];
    // Both ends are clamped, so an emitter beyond the world's edge still writes into the border
    // cells nearest to it.
    const int x0 = CellIndex(cx - rx, width - 1);
    const int x1 = CellIndex(cx + rx, width - 1);
    const int y0 = CellIndex(cy - ry, height - 1);
    const int y1 = CellIndex(cy + ry, height - 1);
    return {size_t(x0) * size_t(height) + size_t(y0), x0, x1, y1 - y0 + 1, height};
}

}  // namespace

void SafetyField::Emit(const KingdomDescriptor& kingdom, const Vec3& position, float radius, float power,
                       bool ownKingdomOnly)
{
    if (!ownKingdomOnly) {
        EmitWeighed(kingdom, position, radius, power);
        return;
    }
    const float extent[2] = {widthExtent_, heightExtent_};
    const float inverse[2] = {inverseWidthSpacing_, inverseHeightSpacing_};
    // Diplomacy is not consulted here: the power goes in unweighed, and a kingdom without a grid
    // gets nothing.
    if (Grid* grid = FindGrid(kingdom))
        SquareOf(position, radius, extent, inverse, Width(), Height()).Add(*grid, power);
}

void SafetyField::EmitWeighed(const KingdomDescriptor& kingdom, const Vec3& position, float radius, float power)
{
    const float extent[2] = {widthExtent_, heightExtent_};
    const float inverse[2] = {inverseWidthSpacing_, inverseHeightSpacing_};
    // Worked out once, since all grids have the same size and layout.
    const Square square = SquareOf(position, radius, extent, inverse, Width(), Height());
    const float* weights = Weights(kingdom);
    // weights[i] belongs to grids_[i], so grids_ must not change during the loop. Grids of weight
    // 0 are left untouched.
    for (size_t i = 0; i < grids_.size(); ++i)
        if (weights[i] != 0.0f)
            square.Add(grids_[i], weights[i] * power);
}

void SafetyField::Dump(const KingdomDescriptor& kingdom, std::ostream& out) const
{
    const Grid* grid = FindGrid(kingdom);
    if (!grid)
        return;
    out << kingdom.Name() << '\n';
    // Rows are printed although columns are stored, so neighbouring values on a line lie Height()
    // cells apart in memory.
    for (int y = 0; y < Height(); ++y) {
        out << '\n';
        for (int x = 0; x < Width(); ++x)
            out << grid->cells[size_t(x) * size_t(Height()) + size_t(y)] << ' ';
    }
    out << '\n';
}

void SafetyField::Store(xIo::xSdl::eWriter& writer, const eResource*) const
{
    // Cells and extents are not stored: Initialise takes the extents from the world at the first
    // update and works out the spacings again.
    writer["widthresolution"] << widthResolution_;
    writer["heightresolution"] << heightResolution_;
    writer["widthcellspacing"] << widthCellSpacing_;
    writer["heightcellspacing"] << heightCellSpacing_;
}

void SafetyField::ReadResolution(xIo::xSdl::eReaderIterator& item, float& resolution, const char* key)
{
    // Starts at the default, so a read that leaves the value untouched yields 32.
    float value = kDefaultResolution;
    item >> value;
    // Truncated, as the grids use it; NaN fails both tests.
    if (value >= 1.0f && value < static_cast<float>(kMaxResolution + 1)) {
        // 48.9 becomes 48, and 1024.5 passes the test and becomes 1024.
        resolution = std::trunc(value);
        return;
    }
    ReportError(kBadResolution, string("Invalid value, uses: (1 <= ") + key + " <= 1024); keeps 32");
    // A refused value, such as 0.5 or 1025, sets 32 whatever the resolution was before.
    resolution = kDefaultResolution;
}

void SafetyField::LoadIt(xIo::xSdl::eReaderIterator& item)
{
    if (!(item.Flags() & xIo::xSdl::eReaderIterator::onItem))
        return;
    if (item.IsKey("widthresolution"))
        ReadResolution(item, widthResolution_, "widthresolution");
    else if (item.IsKey("heightresolution"))
        ReadResolution(item, heightResolution_, "heightresolution");
    else if (item.IsKey("widthcellspacing"))
        item >> widthCellSpacing_;
    else if (item.IsKey("heightcellspacing"))
        item >> heightCellSpacing_;
    else
        SkipItem(item);
    // Runs after each item, since any of them may have been a spacing.
    Spaced();
    // Grids made before the load take the size read, zeroed.
    const size_t cells = size_t(Width()) * size_t(Height());
    // Indices come from Width() and Height(), so a vector of the old size would be overrun: going
    // from 32 to 64 columns at height 32 needs 2048 cells, not 1024.
    for (Grid& grid : grids_)
        if (grid.cells.size() != cells)
            grid.cells.assign(cells, 0.0f);
}

}  // namespace Game
