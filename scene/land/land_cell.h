#pragma once
// One node of the terrain grid, 32 bits: the altitude in the low half, the
// land type classes and the slope class in the type word above it.
//
//     xScene::xLand::eCell cell(bits);
//     profile.TerrainPenalty(cell);   // by cell.PPClass()
#include <cstdint>

namespace xScene::xLand {

class eCell {
public:
    constexpr eCell() = default;
    constexpr explicit eCell(uint32_t bits) : bits_(bits) {}

    constexpr uint32_t Bits() const { return bits_; }
    // The path-planning class of the node's land type, 0 to 15 (bits 16-19).
    constexpr int PPClass() const { return int((bits_ >> 16) & 0xF); }
    // The slope class, 0 to 15, in steps of 90/16 degrees (bits 27-30).
    constexpr int SlopeClass() const { return int((bits_ >> 27) & 0xF); }

    friend constexpr bool operator==(const eCell&, const eCell&) = default;

private:
    uint32_t bits_ = 0;
};

}  // namespace xScene::xLand
