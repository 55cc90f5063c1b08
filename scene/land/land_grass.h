#pragma once
// Grass: a carpet of small decorative meshes on the land, held as a grid of
// cells over the ground plane, not as entities. The scene extender
// "land.grass" owns the grid, reads and writes it as the map's ".grass"
// file, lets the editor paint, clear, resize and separate it, and draws it
// in clusters of 20 x 20 cells (land_grass_cluster.cpp, land_grass_paint.cpp).
//
//     xScene::xLand::xGrass::eManager* grass = xScene::xLand::xGrass::eManager::Get();
//     grass->Create(box, 1.0f);                 // an empty grid over box
//     grass->Cells().At(x, y).word = xScene::xLand::xGrass::eManager::eCell::Make(pattern, 0, 0);
//     grass->Update(eRect{x, y, x + 1, y + 1});  // the clusters there rebuilt
//     grass->Save(xScene::xLand::xGrass::eManager::file_name);
#include <cstdint>
#include <vector>

#include "geometry/box.h"
#include "geometry/vec2.h"
#include "geometry/vec3.h"
#include "base/string.h"
#include "io/name.h"
#include "loombase/rect_allocator.h"
#include "scene/scene/scene_extender.h"
#include "scene/scene_api.h"

namespace xGeometry {
class eBoundingObject;
}
namespace xIo {
class eStream;
}

namespace xScene::xLand::xGrass {

class eGrassMaterial;
class eGrassMesh;

class SCENE_API eManager : public eExtender {
public:
    using eBox2 = xGeometry::eBoxGeneric<Vec2>;
    using eResourceName = xIo::eName<xIo::eResourceNameTag>;

    // One cell: word 0 is stored, word 1 caches the land altitude at the
    // centre while the cell's cluster is built.
    struct eCell {
        static constexpr uint32_t kPattern = 0x00000FFF;
        static constexpr uint32_t kModel = 0x0000F000;
        static constexpr uint32_t kRotation = 0x00FF0000;
        static constexpr uint32_t kGrass = 0x08000000;
        static constexpr int kModelShift = 12;
        static constexpr int kRotationShift = 16;
        // Radians of one rotation step: 2 pi / 255.
        static constexpr float kRotationStep = 0.024639944f;

        uint32_t word = 0;
        float altitude = 0;

        // A word with grass.
        static uint32_t Make(int pattern, int model, int rotation)
        {
            return kGrass | (uint32_t(rotation & 0xFF) << kRotationShift) | (uint32_t(model & 15) << kModelShift) |
                   uint32_t(pattern & 0xFFF);
        }
        bool Grass() const { return (word & kGrass) != 0; }
        int Pattern() const { return int(word & kPattern); }
        int Model() const { return int((word & kModel) >> kModelShift); }
        int Rotation() const { return int((word & kRotation) >> kRotationShift); }
        float Heading() const { return float(Rotation()) * kRotationStep; }
    };

    // The cell grid: the rectangle of cells from (x0, y0), row by row.
    class SCENE_API eCells {
    public:
        // Right and bottom exclusive.
        const eRect& Bound() const { return bound_; }
        int Width() const { return bound_.Width(); }
        int Height() const { return bound_.Height(); }
        bool Contains(int x, int y) const
        {
            return x >= bound_.left && x < bound_.right && y >= bound_.top && y < bound_.bottom;
        }
        // (x, y) must lie inside the bound.
        eCell& At(int x, int y) { return cells_[Index(x, y)]; }
        const eCell& At(int x, int y) const { return cells_[Index(x, y)]; }
        std::vector<eCell>& All() { return cells_; }
        const std::vector<eCell>& All() const { return cells_; }
        // The new rectangle; cells keep their place where both meet, the
        // others are empty.
        void Reallocate(const eRect& bound);
        void Free();

    private:
        size_t Index(int x, int y) const
        {
            return size_t(y - bound_.top) * size_t(bound_.Width()) + size_t(x - bound_.left);
        }

        eRect bound_;
        std::vector<eCell> cells_;
    };

    // One cluster of 20 x 20 cells and the mesh of its grass.
    struct SCENE_API eCluster {
        // A cell the mesh holds: its first triangle and its triangles.
        struct eEntry {
            int32_t x, y;
            int32_t first;
            int32_t triangles;
        };

        eCluster() = default;
        eCluster(const eCluster& other);
        eCluster& operator=(const eCluster& other);
        ~eCluster();
        // Releases the mesh and the indices.
        void Release();

        bool inUse = false;
        xGeometry::eBox3 box{Vec3(ZERO_VALUE), Vec3(ZERO_VALUE)};
        Vec3 center{ZERO_VALUE};
        // The cells that hold grass (right and bottom exclusive).
        eRect cells;
        eGrassMesh* mesh = nullptr;
        int32_t drawTriangles = 0;
        std::vector<uint16_t> indices;
        // The cells in mesh order, as the frame's index rewrite reads them.
        std::vector<eEntry> entries;
    };

    // Clusters side, in cells.
    static constexpr int kClusterSide = 20;
    // The ".grass" resource, relative to the current folder.
    static const char* const file_name;
    // The most cells a file may hold; a bigger rectangle is a damaged file.
    static constexpr int64_t kMaxCells = int64_t(1) << 26;

    // Listens to the editor's environment changes (13091).
    eManager();
    eManager(const eManager&) = delete;
    eManager& operator=(const eManager&) = delete;
    ~eManager() override;

    // Clear, then (with patterns and the "grass" texture group) the grass
    // material and the transparent mip levels; cell size 1.
    void Initialize();
    // Initialize, the cell size (1 for 0), then the grid over box.
    void Create(const eBox2& box, float cellSize);
    // The grid over box, cells kept at their world place; clusters dropped.
    void Resize(const eBox2& box);
    // No grid, no clusters, no skeletons, no material.
    void Clear();
    // Empties the cells whose centre lies inside the object and rebuilds
    // the clusters there.
    void Clear(const xGeometry::eBoundingObject* bound);
    bool Empty() const;
    bool Active() const { return cells_.Width() != 0 || cells_.Height() != 0; }

    using eExtender::Load;
    using eExtender::Store;
    // The ".grass" format. A damaged stream is an error naming source and
    // leaves the manager cleared.
    void Load(xIo::eStream& stream, const string& source = string());
    void Store(xIo::eStream& stream) const;
    // Loads the resource when it exists, else clears.
    void Load(const eResourceName& name);
    // Writes the resource when there is grass, else deletes it.
    void Save(const eResourceName& name) const;
    // The estimated size of the stored file.
    int64_t GetSizeBytes() const;
    // Spawns the entity of every grass cell; the cells keep their grass.
    void Separate();

    float CellSize() const { return cellSize_; }
    eCells& Cells() { return cells_; }
    const eCells& Cells() const { return cells_; }
    Vec2 CellToWorld(int x, int y) const
    {
        return Vec2((float(x) + 0.5f) * cellSize_, (float(y) + 0.5f) * cellSize_);
    }
    void WorldToCell(const Vec2& p, int& x, int& y) const;
    // The next paint prepares the drawing again.
    void Invalidate() { frame_ = -1; }

    // Clusters: rebuilt for a rectangle of cells, for the whole grid, or one
    // by its cluster coordinates.
    void Update(const eRect& cells);
    void Update();
    void UpdateCluster(int x, int y);
    // The cluster grid, in cluster units.
    const eRect& ClusterBound() const { return clusterBound_; }
    const eCluster* Cluster(int x, int y) const;
    // The clusters drawn by the last preparation, in drawing order.
    const std::vector<const eCluster*>& Visible() const { return visibleOut_; }
    eGrassMaterial* Material() const { return material_; }

    // Scene-extender operations: Init loads file_name when it exists,
    // Destroy clears, Paint prepares and submits the grass.
    void Init() override;
    void Destroy() override;
    void Paint() override;
    void HandleEvent(eEvent& event) override;

    SCENE_EXTENDER_KIND(eManager);

private:
    struct eVisible {
        eCluster* cluster;
        float distance;
    };
    struct eCellOrder {
        const eCluster::eEntry* entry;
        float distance;
    };

    void ReleaseClusters();
    eCluster& ClusterAt(int x, int y);
    // The per-frame preparation.
    void Prepare();
    // Empties every cell of the pattern; after its model failed.
    void DropPattern(int pattern);

    float cellSize_ = 1.0f;
    eCells cells_;
    eRect clusterBound_;
    std::vector<eCluster> clusters_;
    std::vector<eVisible> visible_;
    std::vector<const eCluster*> visibleOut_;
    std::vector<eCellOrder> cellOrder_;
    // The pattern whose model failed in the last cluster build; -1 for none.
    int failedPattern_ = -1;
    int32_t frame_ = -1;
    eGrassMaterial* material_ = nullptr;
};

// The grid rectangle of a box for a cell size: the 0.1 margin keeps a box
// ending on a cell border from gaining a column.
SCENE_API eRect CellRect(const eManager::eBox2& box, float cellSize);
// The cluster of a cell coordinate: the floor of cell / 20, for any int.
inline int ClusterOf(int cell)
{
    return cell >= 0 ? cell / eManager::kClusterSide : (cell + 1) / eManager::kClusterSide - 1;
}

}  // namespace xScene::xLand::xGrass
