#pragma once
// The grid of one worksheet of a spreadsheet workbook: rows of cells, each
// cell pointing at its data inside the workbook's parsed document, its value
// converted only when asked.
//
//     const XMLNotes::Sheet& sheet = book.GetSheet("Units");
//     for (size_t r = 0; r < sheet.rows.size(); ++r) {
//         sheet.RequireCells(int(r), 2);                 // EIvalidData when shorter
//         int hp = sheet.rows[r].cells[1].GetInt(0);
//     }
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"

class TiXmlNode;

namespace XMLNotes {

// A sheet the caller asked for is not in the workbook.
class GAME_API ENotFound : public std::runtime_error {
public:
    explicit ENotFound(const string& message) : std::runtime_error(message) {}
};

// A sheet's content is not what its reader expects.
class GAME_API EIvalidData : public std::runtime_error {
public:
    explicit EIvalidData(const string& message) : std::runtime_error(message) {}
};

// A counted style: the number behind "s" of its id and its interior colour
// 0xFFRRGGBB.
struct Style {
    int32_t id = 0;
    uint32_t colour = 0;
};

struct GAME_API Cell {
    const TiXmlNode* data = nullptr;   // first node inside the cell's Data; null for an empty cell
    const Style* style = nullptr;      // the cell's or its row's style, or null
    int32_t mergeDown = 0;             // rows merged below this one

    // Every text under the data, each followed by one blank, trailing blanks cut.
    string GetText() const;
    // The whole text as a signed decimal, else the default.
    int GetInt(int defaultValue) const;
    // A number at the text's start ("1.5a" gives 1.5), else the default.
    float GetFloat(float defaultValue) const;
    // True for "true", "yes" or "1" in any case.
    bool GetBool() const;
    // "a-b" or one integer, low <= high; false when neither reads.
    bool GetRange(int& low, int& high) const;
};

struct Row {
    std::vector<Cell> cells;   // index 0 is column 1
};

struct GAME_API Sheet {
    string name;
    string fileName;
    std::vector<Row> rows;   // index 0 is row 1

    // Throws EIvalidData "file \"<file>\", sheet \"<name>\": <text>".
    [[noreturn]] void Error(const char* format, ...) const __attribute__((format(printf, 2, 3)));
    // Throws EIvalidData "file \"<file>\", sheet \"<name>\" row #<row + 1>: <text>".
    [[noreturn]] void RowError(int row, const char* format, ...) const __attribute__((format(printf, 3, 4)));
    // The number of cells of the row; RowError when below minCount.
    int RequireCells(int row, int minCount) const;
};

}  // namespace XMLNotes
