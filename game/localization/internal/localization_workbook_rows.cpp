// A reader of the spreadsheet workbook's worksheets, rows and cells.
#include "game/localization/internal/localization_workbook_rows.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "game/stdlib/stdlib_stream.h"

namespace Localization::Internal {
namespace {

// Turns a workbook's XML into sheets, rows and cells in one forward scan over its tags, without
// building a tree. ReadWorkbook loads the whole stream; each opening tag it knows then adds to the
// last sheet, row or cell made so far, and is passed over when there is none to hold it. Closing
// tags begin with '/' and so match no name. Opens and Attribute take a tag's text apart, and
// Decoded restores a cell's characters.
constexpr int kColumnsMax = 256;

// The value of the attribute in the tag's text, "" when absent.
string Attribute(const string& tag, const char* name)
{
    // The name is searched together with its equals sign and opening quote, so a value in single
    // quotes counts as absent. In the tag text Cell ss:Index="4", the name ss:Index gives "4".
    const string key = string(name) + "=\"";
    const size_t at = tag.find(key);
    if (at == string::npos)
        return "";
    const size_t begin = at + key.size();
    const size_t end = tag.find('"', begin);
    return end == string::npos ? "" : tag.substr(begin, end - begin);
}

// The text with the XML entities put back.
string Decoded(const string& text)
{
    // The output is not scanned again, so "&amp;lt;" becomes "&lt;" and not '<'. An entity outside
    // this table stays as written.
    static constexpr struct {
        const char* entity;
        char c;
    } entities[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''},
                    {"&#10;", '\n'}, {"&#13;", '\r'}};
    string out;
    for (size_t i = 0; i < text.size(); ++i) {
        bool replaced = false;
        for (const auto& e : entities)
            if (text.compare(i, std::char_traits<char>::length(e.entity), e.entity) == 0) {
                out += e.c;
                // One less than the entity's length, because the loop's own step passes its last
                // character.
                i += std::char_traits<char>::length(e.entity) - 1;
                replaced = true;
                break;
            }
        if (!replaced)
            out += text[i];
    }
    return out;
}

bool Opens(const string& tag, const char* name)
{
    // The name must end where the match ends: "Row" accepts "Row ss:Height" but not "Rows".
    const size_t length = std::char_traits<char>::length(name);
    return tag.compare(0, length, name) == 0 && (tag.size() == length || tag[length] == ' ' || tag[length] == '/' ||
                                                tag[length] == '\t' || tag[length] == '\r' || tag[length] == '\n');
}

}  // namespace

std::vector<Sheet> ReadWorkbook(StdLib::IStreamIn& in)
{
    // A negative size or read result counts as 0, so an unreadable stream ends in the exception
    // for a missing workbook. The second resize drops what was not filled.
    string text(size_t(std::max(in.GetSize(), 0)), '\0');
    text.resize(size_t(std::max(in.Read(text.data(), int(text.size())), 0)));
    if (text.find("<Workbook") == string::npos)
        throw std::runtime_error("Can't find workbook in file \"" + in.GetName() + "\".");
    std::vector<Sheet> sheets;
    for (size_t at = text.find('<'); at != string::npos; at = text.find('<', at + 1)) {
        const size_t close = text.find('>', at);
        if (close == string::npos)
            break;
        const string tag = text.substr(at + 1, close - at - 1);
        // A self-closing tag has no content; without this test the text after an empty Data tag
        // would become the cell's.
        const bool empty = !tag.empty() && tag.back() == '/';
        if (Opens(tag, "Worksheet") || Opens(tag, "ss:Worksheet")) {
            sheets.push_back({Attribute(tag, "ss:Name"), {}});
        } else if ((Opens(tag, "Row") || Opens(tag, "ss:Row")) && !sheets.empty()) {
            sheets.back().rows.emplace_back();
        } else if ((Opens(tag, "Cell") || Opens(tag, "ss:Cell")) && !sheets.empty() && !sheets.back().rows.empty()) {
            std::vector<Cell>& row = sheets.back().rows.back();
            // ss:Index is the 1-based column of the cell; the ones skipped
            // have no data.
            const int index = std::atoi(Attribute(tag, "ss:Index").c_str());
            // With one cell in the row, index 4 grows it to three cells and the new one becomes
            // the fourth. A missing index reads as 0 and the cell takes the next column, as does
            // one whose index lies above kColumnsMax, which keeps a huge number from growing the
            // row.
            if (index > int(row.size()) + 1 && index <= kColumnsMax)
                row.resize(size_t(index - 1));
            row.push_back({false, "", std::atoi(Attribute(tag, "ss:MergeDown").c_str())});
        } else if ((Opens(tag, "Data") || Opens(tag, "ss:Data")) && !empty && !sheets.empty() &&
                   !sheets.back().rows.empty() && !sheets.back().rows.back().empty()) {
            Cell& cell = sheets.back().rows.back().back();
            // The text ends at the next tag of any kind, so formatting tags inside the data cut it
            // there.
            const size_t end = text.find('<', close + 1);
            cell.hasData = true;
            cell.text = Decoded(text.substr(close + 1, (end == string::npos ? text.size() : end) - close - 1));
        }
        at = close;
    }
    // Stable, so worksheets of the same name keep their order in the file.
    std::stable_sort(sheets.begin(), sheets.end(), [](const Sheet& a, const Sheet& b) { return a.name < b.name; });
    return sheets;
}

}  // namespace Localization::Internal
