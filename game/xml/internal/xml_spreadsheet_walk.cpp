// Worksheets, rows and cells as the spreadsheet's XML lays them out.
#include "game/xml/internal/xml_spreadsheet_walk.h"

#include <tinyxml.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <stdexcept>

#include "game/stdlib/stdlib_str_utils.h"

namespace XMLNotes::Internal {
namespace {

// An attribute of an element; absent on any other node.
const char* Attribute(const TiXmlNode* node, const char* name)
{
    const TiXmlElement* element = node ? node->ToElement() : nullptr;
    return element ? element->Attribute(name) : nullptr;
}

bool NonEmpty(const char* text)
{
    return text && *text;
}

// The leading integer as atoi reads it, held within int.
int LeadingInt(const char* text)
{
    const long value = std::strtol(text, nullptr, 10);
    return int(std::clamp<long>(value, INT_MIN, INT_MAX));
}

// The number behind a leading "s" when it is an integer of 0 or more.
bool StyleNumber(const char* id, int& number)
{
    return id && id[0] == 's' && StrUtils::StrToInt(id + 1, int(std::char_traits<char>::length(id + 1)), number) &&
           number >= 0;
}

// A hex digit as the tables write them: '0'-'9' and 'A'-'F'; a character
// past the colour's end reads as 0.
unsigned Digit(const char* colour, size_t at, size_t length)
{
    if (at >= length)
        return 0;
    const unsigned code = static_cast<unsigned char>(colour[at]);
    return code <= '9' ? code - 48 : code - 55;
}

uint32_t Colour(const char* text)
{
    const size_t length = std::char_traits<char>::length(text);
    uint32_t colour = 0xFF000000u;
    for (size_t channel = 0; channel < 3; ++channel) {
        const size_t at = 1 + channel * 2;
        const unsigned byte = (Digit(text, at, length) * 16 + Digit(text, at + 1, length)) % 256;
        colour |= uint32_t(byte) << (16 - 8 * channel);
    }
    return colour;
}

std::vector<Style> ReadStyles(const TiXmlNode& workbook)
{
    std::vector<Style> styles;
    const TiXmlNode* list = workbook.FirstChild("Styles");
    for (const TiXmlNode* style = list ? list->FirstChild("Style") : nullptr; style;
         style = style->NextSibling("Style")) {
        int id = 0;
        if (!StyleNumber(Attribute(style, "ss:ID"), id))
            continue;
        const char* colour = Attribute(style->FirstChild("Interior"), "ss:Color");
        if (colour && colour[0] == '#')
            styles.push_back({id, Colour(colour)});
    }
    return styles;
}

const TiXmlNode* DataOf(const TiXmlNode& cell)
{
    const TiXmlNode* data = cell.FirstChild("Data");
    return data ? data : cell.FirstChild("ss:Data");
}

void ReadCells(const Sheet& sheet, const TiXmlNode& rowNode, const std::vector<Style>* styles,
               const Style* rowStyle, Row& row)
{
    std::vector<Cell>& cells = row.cells;
    const int rowAt = int(sheet.rows.size());
    for (const TiXmlNode* node = rowNode.FirstChild("Cell"); node; node = node->NextSibling()) {
        const Style* style = styles ? LookupStyle(*styles, node->ToElement(), rowStyle) : nullptr;
        const char* merge = Attribute(node, "ss:MergeDown");
        const int mergeDown = NonEmpty(merge) ? LeadingInt(merge) : 0;
        const char* index = Attribute(node, "ss:Index");
        const int column = index ? LeadingInt(index) : 0;
        if (column > Workbook::kColumnsMax)
            sheet.RowError(rowAt, "cell index %d is above %d", column, Workbook::kColumnsMax);
        const TiXmlNode* data = DataOf(*node);
        size_t until;
        if (data) {
            until = NonEmpty(index) ? size_t(std::max(column - 1, 0)) : 0;
        } else {
            // A cell without data takes one place, at its index when that lies further on.
            int to = int(cells.size()) + 2;
            if (index)
                to = std::max(to, column + 1);
            until = size_t(to - 1);
        }
        while (cells.size() < until)
            cells.push_back({nullptr, style, 0});
        if (data)
            cells.push_back({data->FirstChild(), style, mergeDown});
    }
}

// Every merge ends on one of the sheet's rows.
void CheckMerges(const Sheet& sheet)
{
    for (size_t r = 0; r < sheet.rows.size(); ++r)
        for (const Cell& cell : sheet.rows[r].cells)
            if (cell.mergeDown < 0 || size_t(cell.mergeDown) >= sheet.rows.size() - r)
                sheet.RowError(int(r), "merge down %d goes past the last row %d", cell.mergeDown,
                               int(sheet.rows.size()));
}

void ReadSheet(const TiXmlNode& worksheet, const string& name, const std::vector<Style>* styles,
               Workbook::SheetSet& sheets)
{
    const TiXmlNode* table = worksheet.FirstChild("Table");
    const TiXmlNode* first = table ? table->FirstChild("Row") : nullptr;
    if (!first)
        return;
    const char* sheetName = Attribute(&worksheet, "ss:Name");
    Sheet sheet{sheetName ? sheetName : "", name, {}};
    for (const TiXmlNode* node = first; node; node = node->NextSibling()) {
        const Style* rowStyle = styles ? LookupStyle(*styles, node->ToElement(), nullptr) : nullptr;
        const char* index = Attribute(node, "ss:Index");
        if (NonEmpty(index)) {
            const int at = LeadingInt(index);
            if (at > Workbook::kRowsMax)
                sheet.RowError(int(sheet.rows.size()), "row index %d is above %d", at, Workbook::kRowsMax);
            if (at - 1 > int(sheet.rows.size()))
                sheet.rows.resize(size_t(at - 1));
        }
        Row row;
        ReadCells(sheet, *node, styles, rowStyle, row);
        sheet.rows.push_back(std::move(row));
    }
    CheckMerges(sheet);
    sheets.insert(std::move(sheet));   // the first sheet of a name stays
}

}  // namespace

const Style* LookupStyle(const std::vector<Style>& styles, const TiXmlElement* element, const Style* defaultStyle)
{
    int id = 0;
    if (!element || !StyleNumber(element->Attribute("ss:StyleID"), id))
        return defaultStyle;
    for (const Style& style : styles)
        if (style.id == id)
            return &style;
    return defaultStyle;
}

WalkedBook WalkWorkbook(const TiXmlDocument& document, const string& name, bool readStyles)
{
    const TiXmlNode* workbook = document.FirstChild("Workbook");
    if (!workbook)
        throw std::runtime_error("Can't find workbook in file \"" + name + "\".");
    WalkedBook book;
    if (readStyles)
        book.styles = ReadStyles(*workbook);
    const TiXmlNode* first = workbook->FirstChild("Worksheet");
    if (!first)
        throw std::runtime_error("File \"" + name + "\" is empty.");
    for (const TiXmlNode* node = first; node; node = node->NextSibling())
        ReadSheet(*node, name, readStyles ? &book.styles : nullptr, book.sheets);
    return book;
}

}  // namespace XMLNotes::Internal
