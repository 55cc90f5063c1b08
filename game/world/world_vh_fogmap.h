#pragma once
// A kingdom's memory of the ground it has explored: 512 x 512 cells over the
// world's rectangle (one byte each, 0 unexplored, 1 explored; the x index is
// the major one), with a counter of explored cells per block of 32 x 32 so
// that a reveal skips a fully explored block with one test. Every half
// second of a running game it opens the build areas of foreign buildings
// of which the kingdom has explored a piece. Stored one bit per cell.
//
//     Game::VhFogmap map;                        // the scene's world rectangle
//     map.RevealDisc(unit->Position().x, unit->Position().y, 12.0f);
//     if (map.IsExplored(point.x, point.y)) ...
//     map.StoreBits(stream);                     // 32768 bytes
#include <array>
#include <cstdint>
#include <vector>

#include "base/event.h"
#include "game/diplomacy/diplomacy_kingdom_descriptor.h"
#include "game/campaigns/campaigns_quant_timer.h"
#include "game/game_api.h"

namespace xIo {
class eStream;
}
namespace xEntity {
class eEntity;
}

namespace Game {

class GAME_API VhFogmap : public eEventable {
public:
    static constexpr int kSide = 512;
    static constexpr int kBlock = 32;
    static constexpr int kBlocks = kSide / kBlock;
    static constexpr int kBlockCells = kBlock * kBlock;
    static constexpr int kStoredBytes = kSide * kSide / 8;
    // Seconds between two reveal passes.
    static constexpr float kPassPeriod = 0.5f;

    // The bounds of the scene's common clipper; every cell unexplored.
    VhFogmap();
    // The bounds given (minX, minY, maxX, maxY).
    VhFogmap(float minX, float minY, float maxX, float maxY);
    ~VhFogmap() override;
    VhFogmap(const VhFogmap&) = delete;
    VhFogmap& operator=(const VhFogmap&) = delete;

    // Empties the pending list, every cell and counter to 0.
    void Reset();
    // The owning kingdom; its human flag decides whether the map restricts.
    void SetDescriptor(const KingdomDescriptor& descriptor) { descriptor_ = descriptor; }
    const KingdomDescriptor& Descriptor() const { return descriptor_; }

    // The cell of a world point, floored; false (and i, j untouched) outside.
    bool CellOf(float x, float y, int& i, int& j) const;
    // The point's cell is inside and explored.
    bool IsExplored(float x, float y) const;
    // The point is hidden from the kingdom: the map restricts and the
    // point's cell is not explored.
    bool IsFogged(float x, float y) const { return Restricts() && !IsExplored(x, y); }
    uint8_t Cell(int i, int j) const { return cells_[size_t(i * kSide + j)]; }
    uint32_t BlockCount(int bi, int bj) const { return blockCounts_[size_t(bi * kBlocks + bj)]; }

    // Explores the cells of the disc (see world_vh_fogmap_reveal.cpp for
    // the exact rule).
    void RevealDisc(float x, float y, float r);

    // 32768 bytes, cell k in bit 7 - k % 8 of byte k / 8.
    void StoreBits(xIo::eStream& stream) const;
    // 32768 bytes into the cells, highest bit first when set, else lowest
    // bit first; the counters recounted. A stream with fewer bytes left
    // changes nothing and answers false.
    bool LoadBits(xIo::eStream& stream, bool highestBitFirst);

    // Draws the map into the renderer's system-memory fog map, explored
    // cells white: a 512 x 512 image (pixel x = i, y = j) box-filtered to
    // half the fog map's size and from there into it, or straight into it
    // when the half-size image cannot be made. False, the fog map as it was,
    // when the first image cannot be made, when there is no fog map or when
    // a filtering fails.
    bool CopyToRenderFogMap() const;

    // 13064: the reveal pass every half second of a running game; 13031:
    // a deleted entity leaves the pending list.
    void HandleEvent(eEvent& event) override;
    const std::vector<xEntity::eEntity*>& Pending() const { return pending_; }

private:
    void RevealPass();
    // Whether the map restricts what this kingdom sees: a human's with the
    // scene's fog on.
    bool Restricts() const;
    void Recount();

    std::array<uint8_t, size_t(kSide) * kSide> cells_{};
    std::array<uint32_t, size_t(kBlocks) * kBlocks> blockCounts_{};
    // Per row, a bit per word of eight cells that may hold an explored
    // cell: none does where the bit is clear.
    std::array<uint64_t, kSide> touched_{};
    std::vector<xEntity::eEntity*> pending_;
    KingdomDescriptor descriptor_;
    QuantTimer revealTimer_;
    float minX_ = 0.0f;
    float minY_ = 0.0f;
    float maxX_ = 0.0f;
    float maxY_ = 0.0f;
    // Cells per world unit along x and y.
    float scaleX_ = 0.0f;
    float scaleY_ = 0.0f;
};

}  // namespace Game
