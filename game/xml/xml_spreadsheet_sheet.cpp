// A worksheet's error reports.
#include "game/xml/xml_spreadsheet_sheet.h"

#include <cstdarg>

#include "game/stdlib/stdlib_str_utils.h"

namespace XMLNotes {

void Sheet::Error(const char* format, ...) const
{
    va_list args;
    va_start(args, format);
    // The caller's text is formatted on its own first, so a percent sign in the result is not read
    // as a format again when the file and sheet names are added.
    const string text = StrUtils::FormatV(format, args);
    va_end(args);
    throw EIvalidData(StrUtils::Format("file \"%s\", sheet \"%s\": %s", fileName.c_str(), name.c_str(), text.c_str()));
}

void Sheet::RowError(int row, const char* format, ...) const
{
    va_list args;
    va_start(args, format);
    const string text = StrUtils::FormatV(format, args);
    va_end(args);
    throw EIvalidData(StrUtils::Format("file \"%s\", sheet \"%s\" row #%d: %s", fileName.c_str(), name.c_str(),
                                       row + 1, text.c_str()));
}

int Sheet::RequireCells(int row, int minCount) const
{
    // A position outside the rows holds no cells.
    const int count = row >= 0 && size_t(row) < rows.size() ? int(rows[size_t(row)].cells.size()) : 0;
    // With minCount 0 a row outside the sheet passes and returns 0. Row 7 with 1 cell and minCount
    // 2 is reported as row #8.
    if (count < minCount)
        RowError(row, "expected at least %d cells, but found %d", minCount, count);
    return count;
}

}  // namespace XMLNotes
