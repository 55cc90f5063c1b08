// A cell's value, read from its data nodes when asked.
#include <tinyxml.h>

#include <cstdio>
#include <utility>

#include "game/stdlib/stdlib_str_utils.h"
#include "game/xml/xml_spreadsheet_sheet.h"

namespace XMLNotes {
namespace {

// Every text node from this one over its siblings, each one's children
// after it, in document order. The parse refused deep nesting, so the
// recursion is bounded.
void AppendTexts(const TiXmlNode* node, string& out)
{
    for (; node; node = node->NextSibling()) {
        if (node->Type() == TiXmlNode::TINYXML_TEXT) {
            out += node->Value();
            out += ' ';
        }
        AppendTexts(node->FirstChild(), out);
    }
}

}  // namespace

string Cell::GetText() const
{
    string text;
    if (!data)
        return text;
    AppendTexts(data, text);
    StrUtils::TrimRight(text, " ");
    return text;
}

int Cell::GetInt(int defaultValue) const
{
    const string text = GetText();
    int value = 0;
    return StrUtils::StrToInt(text.c_str(), int(text.size()), value) ? value : defaultValue;
}

float Cell::GetFloat(float defaultValue) const
{
    const string text = GetText();
    float value = 0;
    return StrUtils::StrToFloat(text.c_str(), int(text.size()), value) ? value : defaultValue;
}

bool Cell::GetBool() const
{
    const string text = GetText();
    return StrUtils::StrToBool(text.c_str(), int(text.size()));
}

bool Cell::GetRange(int& low, int& high) const
{
    const string text = GetText();
    if (std::sscanf(text.c_str(), "%d-%d", &low, &high) != 2) {
        int value = 0;
        if (!StrUtils::StrToInt(text.c_str(), int(text.size()), value))
            return false;
        low = high = value;
    }
    if (low > high)
        std::swap(low, high);
    return true;
}

}  // namespace XMLNotes
