#pragma once
// One node of the terrain grid, 32 bits: the altitude in hundredths of a
// unit in the low half, the type word above it (the land type's two
// classes, the slope class and the no-normals flag).
//
//     xScene::xLand::eCell cell(bits);
//     profile.TerrainPenalty(cell);   // by cell.PPClass()
//     cell.SetAltitude(12.5f);        // stored as 1250
#include <cstdint>

namespace xScene::xLand {

class eCell {
public:
    constexpr eCell() = default;
    constexpr explicit eCell(uint32_t bits) : bits_(bits) {}
    // A node of the altitude in hundredths and the type word.
    constexpr eCell(int16_t value, uint16_t typeWord) : bits_(uint32_t(uint16_t(value)) | uint32_t(typeWord) << 16) {}

    constexpr uint32_t Bits() const { return bits_; }

    // The altitude in hundredths of a unit (bits 0-15, signed).
    constexpr int16_t Value() const { return int16_t(uint16_t(bits_ & 0xFFFF)); }
    constexpr void SetValue(int16_t value) { bits_ = (bits_ & 0xFFFF0000u) | uint16_t(value); }
    // The altitude in units.
    constexpr float Altitude() const { return float(Value()) * 0.01f; }
    // Stores trunc(altitude × 100), held to the 16 bits of the field.
    constexpr void SetAltitude(float altitude) { SetValue(ValueOf(altitude)); }

    // The upper 16 bits.
    constexpr uint16_t TypeWord() const { return uint16_t(bits_ >> 16); }
    constexpr void SetTypeWord(uint16_t word) { bits_ = (bits_ & 0xFFFFu) | uint32_t(word) << 16; }

    // The path-planning class of the node's land type, 0 to 15 (bits 16-19).
    constexpr int PPClass() const { return int((bits_ >> 16) & 0xF); }
    constexpr void SetPPClass(int pp) { Put(16, 0xF, uint32_t(pp)); }
    // The interaction class of the node's land type, 0 to 127 (bits 20-26).
    constexpr int IIClass() const { return int((bits_ >> 20) & 0x7F); }
    constexpr void SetIIClass(int ii) { Put(20, 0x7F, uint32_t(ii)); }
    // The slope class, 0 to 15, in steps of 90/16 degrees (bits 27-30).
    constexpr int SlopeClass() const { return int((bits_ >> 27) & 0xF); }
    constexpr void SetSlopeClass(int slope) { Put(27, 0xF, uint32_t(slope)); }
    // The node takes no part in slope fitting (bit 31).
    constexpr bool NoNormals() const { return (bits_ >> 31) != 0; }
    constexpr void SetNoNormals(bool on) { Put(31, 1, on ? 1u : 0u); }

    // trunc(altitude × 100) held to -32768..32767 (an altitude beyond the
    // field, or not a number, would otherwise wrap into another height).
    static constexpr int16_t ValueOf(float altitude)
    {
        const float v = altitude * 100.0f;
        if (!(v > -32768.0f))
            return v < 0.0f ? int16_t(-32768) : int16_t(0);
        return v >= 32767.0f ? int16_t(32767) : int16_t(v);
    }

    friend constexpr bool operator==(const eCell&, const eCell&) = default;

private:
    constexpr void Put(int shift, uint32_t mask, uint32_t value)
    {
        bits_ = (bits_ & ~(mask << shift)) | (value & mask) << shift;
    }

    uint32_t bits_ = 0;
};

}  // namespace xScene::xLand
