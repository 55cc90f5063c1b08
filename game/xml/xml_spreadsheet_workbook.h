#pragma once
// A spreadsheet workbook saved as XML: its worksheets by name, each a grid
// of cells, with the counted styles when asked for.
//
//     XMLNotes::Workbook book;
//     book.Load(stream, false);                                // std::runtime_error when it does not read
//     const TiXmlNode* data = book.GetCellData("Units", 0, 1); // ENotFound for a missing sheet
//     for (const XMLNotes::Sheet& sheet : book.Sheets()) ...   // in name order
//
// Cells point into the document the workbook owns: they live as long as the
// workbook, until its next load.
#include <memory>
#include <set>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/xml/xml_spreadsheet_sheet.h"

class TiXmlDocument;
class TiXmlElement;

namespace StdLib {
class IStreamIn;
}

namespace XMLNotes {

// Sheets ordered by name, looked up by name.
struct SheetOrder {
    using is_transparent = void;
    bool operator()(const Sheet& a, const Sheet& b) const { return a.name < b.name; }
    bool operator()(const Sheet& a, const string& b) const { return a.name < b; }
    bool operator()(const string& a, const Sheet& b) const { return a < b.name; }
};

class GAME_API Workbook {
public:
    using SheetSet = std::set<Sheet, SheetOrder>;

    // Row and column positions beyond these, or a merge past the sheet's
    // last row, are refused with EIvalidData; elements nested deeper than
    // kNestingMax refuse the file before it is parsed.
    static constexpr int kRowsMax = 65536;
    static constexpr int kColumnsMax = 256;
    static constexpr int kNestingMax = 256;

    Workbook();
    // Constructs, then LoadFile.
    Workbook(const string& fileName, bool readStyles);
    ~Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // Reads the named file ("\" taken as "/"); std::runtime_error
    // "Cannot load xml data from file \"<name>\"; please check it out." when it does not parse.
    void LoadFile(const string& fileName, bool readStyles);
    // Reads the whole stream, named as the stream, with the same errors.
    void Load(StdLib::IStreamIn& in, bool readStyles);

    // The sheet of that name, or Sheets().end().
    SheetSet::const_iterator FindSheet(const string& name) const;
    // The sheet of that name; ENotFound "Cannot find sheet \"<sheet>\" in \"<file>\"!" when absent.
    const Sheet& GetSheet(const string& name) const;
    // The data of the 0-based cell of the named sheet; null outside its grid.
    const TiXmlNode* GetCellData(const string& sheet, int row, int column) const;

    // The counted style the element's "ss:StyleID" names ("s" + integer >= 0), else the default.
    const Style* LookupStyle(const TiXmlElement* element, const Style* defaultStyle) const;

    const SheetSet& Sheets() const { return sheets_; }
    const std::vector<Style>& Styles() const { return styles_; }
    const string& FileName() const { return fileName_; }

private:
    void ParseText(const string& text, const string& name, bool readStyles);

    SheetSet sheets_;
    std::unique_ptr<TiXmlDocument> document_;
    string fileName_;
    std::vector<Style> styles_;
};

}  // namespace XMLNotes
