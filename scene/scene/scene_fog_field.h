#pragma once
// The revealed cells over the world's rectangle: every cell starts fogged
// and an area clears the cells whose sample points it holds.
//
//     xScene::xFog::eField field;
//     field.Prepare();                  // "g_fogFieldCellSize" cells
//     field.Update(sight);
//     field.Fogged(3, 4);
#include <cstdint>
#include <vector>

#include "geometry/vec4.h"
#include "scene/scene_api.h"

namespace xScene::xFog {

class eArea;

class SCENE_API eField {
public:
    // Over the common clipper's world rectangle.
    void Prepare();
    // Over the rectangle {min x, min y, max x, max y}, cells of about the
    // size; a size that is not positive counts as kMinCellSize.
    void Prepare(const Vec4& rect, float cellSize);
    // Clears the cells whose sample points the area holds.
    void Update(const eArea& area);

    // The smallest cell side used.
    static constexpr float kMinCellSize = 0.5f;

    bool Fogged(int32_t column, int32_t row) const { return bits_[size_t(row) * size_t(columns_) + size_t(column)]; }
    int32_t Columns() const { return columns_; }
    int32_t Rows() const { return rows_; }
    float CellWidth() const { return cellWidth_; }
    float CellHeight() const { return cellHeight_; }

private:
    Vec4 bounds_{0, 0, 0, 0};
    std::vector<bool> bits_;
    int32_t columns_ = 0;
    int32_t rows_ = 0;
    float cellWidth_ = 0;
    float cellHeight_ = 0;
};

}  // namespace xScene::xFog
