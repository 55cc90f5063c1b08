// Texture sets: sizing the rows and columns, and drawing the layout in one batch.
#include "game/guikit/guikit_textures_set.h"

#include <algorithm>

#include "game/guikit/guikit_drivers_registry.h"
#include "game/guikit/guikit_plain_resource.h"
#include "game/guikit/guikit_render_interface.h"
#include "game/guikit/guikit_texture_resource_manager.h"
#include "game/guikit/internal/guikit_text_words.h"

namespace GUI {
namespace {

// Shares the extra size among the autosize lines in order, each taking its
// coefficient of what is left of the whole.
void Share(std::vector<TexturesSet::Line>& lines, int extra)
{
    // The part of the extra size not yet given out, 1 being all of it. Coefficients are taken of
    // the whole extra: with 100 pixels and coefficients 0.75 and 0.5, the first line gets 75 and
    // the second is cut to the remaining 0.25, which is 25.
    float left = 1.0f;
    for (TexturesSet::Line& line : lines) {
        if (!line.autosize)
            continue;
        const float share = std::min(line.autocoef, left);
        left -= line.autocoef;
        // Shares are cut to whole pixels: 101 split by two coefficients of 0.5 gives 50 and 50,
        // and one pixel goes to no line.
        line.size += static_cast<uint32_t>(static_cast<int>(static_cast<float>(extra) * share));
    }
}

}  // namespace

TexturesSet::TexturesSet(const string& name, const string& file)
    : name_(Internal::Upper(name)), file_(Internal::Upper(file))
{
}

// Rows go in before SetSize, since adding one puts the height back to the sum of the base sizes.
void TexturesSet::AddRow(const Line& row)
{
    rows_.push_back(row);
    rows_.back().size = row.baseSize;
    minHeight_ += static_cast<int>(row.baseSize);
    height_ = minHeight_;
}

void TexturesSet::AddColumn(const Line& column)
{
    columns_.push_back(column);
    columns_.back().size = column.baseSize;
    minWidth_ += static_cast<int>(column.baseSize);
    width_ = minWidth_;
}

// Call this after the last AddRow and AddColumn, because Layout indexes rows times columns entries
// without a check. Cells already filled in are wiped.
void TexturesSet::SizeCells() { cells_.assign(rows_.size() * columns_.size(), Cell{}); }

void TexturesSet::BindResource() { resource_ = TextureResourceManager::Instance().FindResource(file_); }

// Columns of 8, 16 and 8 with only the middle one autosized, at 1, have a minimum of 32; a width
// of 200 then leaves 168 to share, and the middle column grows to 184.
void TexturesSet::SetSize(const Point& size)
{
    const int w = std::max(size.x, minWidth_);
    const int h = std::max(size.y, minHeight_);
    // Lines return to their base sizes first; otherwise each call would add its extra on top of
    // the last one's.
    for (Line& row : rows_)
        row.size = row.baseSize;
    for (Line& column : columns_)
        column.size = column.baseSize;
    if (h != minHeight_ && !rows_.empty())
        Share(rows_, h - minHeight_);
    if (w != minWidth_ && !columns_.empty())
        Share(columns_, w - minWidth_);
    if (w != 0)
        width_ = w;
    if (h != 0)
        height_ = h;
}

// Having nothing to draw counts as success: no records, no atlas and no texture all return true.
bool TexturesSet::Draw(const Point& position, const Color& color)
{
    Layout(position);
    if (records_.empty() || !resource_)
        return true;
    TextureInterface* texture = Bind(resource_->texFile);
    if (!texture)
        return true;
    RenderInterface& render = DriversRegistry::Instance().GetRender();
    const float x = static_cast<float>(cachePosition_.x), y = static_cast<float>(cachePosition_.y);
    const float right = x + static_cast<float>(cacheSize_.x), bottom = y + static_cast<float>(cacheSize_.y);
    const Quad bounds{{x, y}, {right, y}, {x, bottom}, {right, bottom}};
    // The first record picks the opening filter, even if it is skipped. Drawn quads with filtering
    // 0, 0, 1, 0 take three batches.
    bool filtering = records_.front().filtering;
    render.BeginBatch(texture, color, bounds, filtering);
    for (const QuadRecord& record : records_) {
        if (record.skip)
            continue;
        if (record.filtering != filtering) {
            filtering = record.filtering;
            render.EndBatch();
            render.BeginBatch(texture, color, bounds, filtering);
        }
        render.BatchQuad(record.uv, record.screen);
    }
    render.EndBatch();
    return true;
}

}  // namespace GUI
