#pragma once
// The land type of a place: its path-planning class, then its
// interaction class, one byte each (16 bits together).
#include <cstdint>

namespace xScene::xLand {

// Path-planning class (the heightmap keeps 4 bits of it).
enum ePPEnum : uint8_t {};
// Interaction class (the heightmap keeps 7 bits of it).
enum eIIEnum : uint8_t {};

struct eType {
    constexpr eType() = default;
    constexpr eType(ePPEnum pp, eIIEnum ii) : pp(pp), ii(ii) {}

    friend constexpr bool operator==(const eType&, const eType&) = default;

    ePPEnum pp{};
    eIIEnum ii{};
};

}  // namespace xScene::xLand
