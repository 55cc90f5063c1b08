#pragma once
// A texture set: a grid of atlas frames that resizes like a nine-slice
// picture, its autosize rows and columns taking shares of the extra size and
// each cell stretched or tiled; and the table of sets read from
// "texture_sets.xml":
//
//     <TextureSets><Texture><s_name>Frame</s_name><s_file>Atlas</s_file>
//       <Structure><Row><i_height>8</i_height><b_autosize>0</b_autosize><f_autocoef>0</f_autocoef></Row>...
//         <Column><i_width>8</i_width>...</Column>...</Structure>
//       <Cells><Cell><i_tuv>0</i_tuv><s_mirror>MF_NONE</s_mirror><s_stretch>STM_TILING</s_stretch>
//         <b_filtering>0</b_filtering></Cell>...</Cells></Texture></TextureSets>
//
//     GUI::TexturesSet* frame = GUI::TexturesSetManager::Find("FRAME");
//     frame->SetSize({200, 120});
//     frame->Draw({0, 0}, white);   // one batch, split where filtering changes
#include <cstdint>
#include <vector>

#include "game/guikit/guikit_gui_texture.h"

namespace GUI {

class IFileStreamProvider;

class GAME_API TexturesSet : public GUITexture {
public:
    struct Line {
        uint32_t size = 0;      // current, pixels
        uint32_t baseSize = 0;  // as loaded
        bool autosize = false;
        float autocoef = 0.0f;
    };
    struct Cell {
        int tuv = -1;  // -1: empty
        int mirror = 0;
        int mode = STM_SIMPLE;
        bool filtering = false;
    };
    struct QuadRecord {
        Quad uv;
        Quad screen;
        bool skip = false;
        bool filtering = false;
    };

    // A set of the upper-cased names with no rows or columns yet.
    TexturesSet(const string& name, const string& file);
    // Appends a row or a column at its base size.
    void AddRow(const Line& row);
    void AddColumn(const Line& column);
    // rows x columns empty cells.
    void SizeCells();
    std::vector<Cell>& Cells() { return cells_; }
    // Looks the file up in the texture resources.
    void BindResource();
    const string& GetFile() const { return file_; }

    bool Draw(const Point& position, const Color& color) override;
    // At least the minimum size; the extra shared by the autosize rows and columns.
    void SetSize(const Point& size) override;
    Point GetSize() override { return Point{width_, height_}; }
    const string& GetName() const override { return name_; }

    // The quads of the last layout, for the size now set.
    const std::vector<QuadRecord>& Layout(const Point& position);
    const std::vector<Line>& Rows() const { return rows_; }
    const std::vector<Line>& Columns() const { return columns_; }

private:
    void LayoutCell(const Cell& cell, const Line& row, const Line& column, float x0, float y0);
    void Push(const Quad& uv, const Quad& screen, bool skip, bool filtering);

    string name_;
    string file_;
    int minWidth_ = 0, minHeight_ = 0;
    int width_ = 0, height_ = 0;
    std::vector<Cell> cells_;
    std::vector<Line> rows_, columns_;
    const TextureResourceRecord* resource_ = nullptr;
    // The layout cache: built for this position and size.
    bool cached_ = false;
    Point cachePosition_, cacheSize_;
    std::vector<QuadRecord> records_;  // cleared, not freed, by each layout
};

class GAME_API TexturesSetManager {
public:
    // Enters the file's sets, a repeated name replacing the earlier set;
    // false and logged when the file cannot be read, is empty or is not a
    // sets file; a set with a wrong cell count or a missing value is
    // logged and refused, the others entered.
    static bool LoadTexturesSetsFromXMLFile(const string& file, IFileStreamProvider* provider);
    // The set of the upper-case name, or null.
    static TexturesSet* Find(const string& name);
    static void Clear();
};

}  // namespace GUI
