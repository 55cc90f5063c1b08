#pragma once
// The walk of a parsed spreadsheet document into styles and sheets.
//
//     XMLNotes::Internal::WalkedBook book = XMLNotes::Internal::WalkWorkbook(doc, "units.xml", false);
#include <vector>

#include "base/string.h"
#include "game/xml/xml_spreadsheet_workbook.h"

class TiXmlDocument;
class TiXmlElement;

namespace XMLNotes::Internal {

struct WalkedBook {
    std::vector<Style> styles;   // cells point at these: moved, never copied
    Workbook::SheetSet sheets;
};

// The document's styles (when asked for) and sheets; std::runtime_error
// without a workbook or a worksheet, EIvalidData for positions beyond the
// limits.
WalkedBook WalkWorkbook(const TiXmlDocument& document, const string& name, bool readStyles);

// The first style whose id the element's "ss:StyleID" gives, else the default.
const Style* LookupStyle(const std::vector<Style>& styles, const TiXmlElement* element, const Style* defaultStyle);

}  // namespace XMLNotes::Internal
