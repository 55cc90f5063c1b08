// The workbook's load: the document parsed, styles and worksheets walked.
#include "game/xml/xml_spreadsheet_workbook.h"

#include <tinyxml.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "game/stdlib/stdlib_str_utils.h"
#include "game/stdlib/stdlib_stream.h"
#include "game/xml/internal/xml_spreadsheet_walk.h"
#include "game/xml/internal/xml_tiny_document.h"

namespace XMLNotes {
namespace {

[[noreturn]] void CannotLoad(const string& name)
{
    throw std::runtime_error("Cannot load xml data from file \"" + name + "\"; please check it out.");
}

}  // namespace

Workbook::Workbook() = default;

Workbook::Workbook(const string& fileName, bool readStyles)
{
    LoadFile(fileName, readStyles);
}

Workbook::~Workbook() = default;

void Workbook::LoadFile(const string& fileName, bool readStyles)
{
    // The slashes change only in the copy used for opening; messages and FileName() keep the name
    // as given.
    string path = fileName;
    std::replace(path.begin(), path.end(), '\\', '/');
    // Binary mode hands the parser the bytes as stored, with no line-end translation.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        CannotLoad(fileName);
    const string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (file.bad())
        CannotLoad(fileName);
    ParseText(text, fileName, readStyles);
}

void Workbook::Load(StdLib::IStreamIn& in, bool readStyles)
{
    string text(size_t(std::max(in.GetSize(), 0)), '\0');
    // Cut to what Read reports: a stream sized 100 that yields 60 bytes leaves 60, without 40
    // trailing zeros. A negative result counts as 0.
    text.resize(size_t(std::max(in.Read(text.data(), int(text.size())), 0)));
    ParseText(text, in.GetName(), readStyles);
}

void Workbook::ParseText(const string& text, const string& name, bool readStyles)
{
    std::unique_ptr<TiXmlDocument> document = Internal::ParseTinyDocument(text, kNestingMax);
    if (!document)
        CannotLoad(name);
    // Built aside and taken whole, so that a refused file keeps the old content.
    Internal::WalkedBook book = Internal::WalkWorkbook(*document, name, readStyles);
    // Moving the unique_ptr, the vector and the set leaves their contents at the same addresses,
    // so the cells' pointers into the new document stay good. The previous document is destroyed
    // here, and with it the cell data handed out earlier.
    document_ = std::move(document);
    styles_ = std::move(book.styles);
    sheets_ = std::move(book.sheets);
    fileName_ = name;
}

Workbook::SheetSet::const_iterator Workbook::FindSheet(const string& name) const
{
    // SheetOrder compares a Sheet with a plain string, so no temporary Sheet is built for the
    // lookup.
    return sheets_.find(name);
}

const Sheet& Workbook::GetSheet(const string& name) const
{
    const auto it = sheets_.find(name);
    if (it == sheets_.end())
        throw ENotFound(StrUtils::Format("Cannot find sheet \"%s\" in \"%s\"!", name.c_str(), fileName_.c_str()));
    return *it;
}

const TiXmlNode* Workbook::GetCellData(const string& sheet, int row, int column) const
{
    const Sheet& found = GetSheet(sheet);
    if (row < 0 || size_t(row) >= found.rows.size())
        return nullptr;
    const std::vector<Cell>& cells = found.rows[size_t(row)].cells;
    // Rows may differ in length, so the column is checked against this row alone. An empty cell
    // gives null too, so null does not tell it from a position outside the grid.
    if (column < 0 || size_t(column) >= cells.size())
        return nullptr;
    return cells[size_t(column)].data;
}

const Style* Workbook::LookupStyle(const TiXmlElement* element, const Style* defaultStyle) const
{
    return Internal::LookupStyle(styles_, element, defaultStyle);
}

}  // namespace XMLNotes
