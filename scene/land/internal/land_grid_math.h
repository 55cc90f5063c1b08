#pragma once
// Grid arithmetic the heightmap's files share: float coordinates to node
// indices without overflow, and indices held inside a grid.
#include <algorithm>

namespace xScene::xLand::xInternal {

// Node indices stay within this so that index + 1 and differences of two
// indices never overflow.
constexpr int maxNodeIndex = 1 << 29;

// t truncated toward zero, held to ±maxNodeIndex; not a number gives 0.
// (A far point or a broken offset would otherwise make the conversion
// undefined.)
inline int TruncToNode(float t)
{
    if (!(t > -float(maxNodeIndex)))
        return t < 0 ? -maxNodeIndex : 0;
    if (t >= float(maxNodeIndex))
        return maxNodeIndex;
    return int(t);
}

// v held to 0..size − 1 (size > 0).
inline int ClampNode(int v, int size) { return std::clamp(v, 0, size - 1); }

}  // namespace xScene::xLand::xInternal
