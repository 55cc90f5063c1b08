// The style pairs of the localization compile.
#include "game/localization/localization_text_replace.h"

#include <memory>
#include <stdexcept>

#include "game/localization/internal/localization_workbook_rows.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/stdlib/stdlib_stream_file.h"

namespace Localization {

void TextReplace::LoadFile(const string& name, int keyColumn, int valueColumn)
{
    StdLib::FileStreamIn in(name.c_str());
    if (!in.IsOpen())
        throw std::runtime_error(StrUtils::Format("Cannot open stream '%s'", name.c_str()));
    Load(in, keyColumn, valueColumn);
    in.Close();
}

void TextReplace::Load(StdLib::IStreamIn& in, int keyColumn, int valueColumn)
{
    if (keyColumn < 0 || valueColumn < 0)
        return;
    for (const Internal::Sheet& sheet : Internal::ReadWorkbook(in)) {
        for (const std::vector<Internal::Cell>& row : sheet.rows) {
            if (size_t(keyColumn) >= row.size() || size_t(valueColumn) >= row.size() ||
                !row[size_t(keyColumn)].hasData || !row[size_t(valueColumn)].hasData)
                continue;
            if (pairs_.size() == size_t(kPairsMax))
                throw std::runtime_error(StrUtils::Format("StackArray<%d>: overflow %d", kPairsMax, kPairsMax + 1));
            pairs_.emplace_back(row[size_t(keyColumn)].text, row[size_t(valueColumn)].text);
        }
    }
}

void TextReplace::ReplaceAll(string& text) const
{
    if (!enabled_)
        return;
    for (const auto& [key, value] : pairs_) {
        if (key.empty())
            continue;
        for (size_t at = text.find(key); at != string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    }
}

}  // namespace Localization
