// Fuzz target for the designers' spreadsheet tables, outside data: any bytes
// are read whole or refused with an exception, and every getter of every
// cell of a read workbook answers. The first byte picks the mode: even
// reads the rest as a workbook (with styles when bit 1 is set), odd feeds
// the rest as a report file to the key checker.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>

#include "game/localization/localization_loc_checker.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "game/xml/xml_spreadsheet_workbook.h"
#include "tests/game/support/fuzz_checks.h"

namespace {

void ReadWorkbook(const uint8_t* data, size_t size, bool styles)
{
    StdLib::MemoryStreamIn in(int(size), data);
    XMLNotes::Workbook book;
    try {
        book.Load(in, styles);
    } catch (const std::runtime_error&) {
        return;
    }
    for (const XMLNotes::Sheet& sheet : book.Sheets()) {
        gameFuzz::Check(sheet.rows.size() <= size_t(XMLNotes::Workbook::kRowsMax));
        for (size_t r = 0; r < sheet.rows.size(); ++r) {
            const XMLNotes::Row& row = sheet.rows[r];
            for (size_t c = 0; c < row.cells.size(); ++c) {
                const XMLNotes::Cell& cell = row.cells[c];
                gameFuzz::Check(r + size_t(cell.mergeDown) < sheet.rows.size());
                (void)cell.GetText();
                (void)cell.GetInt(0);
                (void)cell.GetFloat(0);
                (void)cell.GetBool();
                int low = 0, high = 0;
                if (cell.GetRange(low, high))
                    gameFuzz::Check(low <= high);
                gameFuzz::Check(book.GetCellData(sheet.name, int(r), int(c)) == cell.data);
            }
            try {
                sheet.RequireCells(int(r), 3);
            } catch (const XMLNotes::EIvalidData&) {
            }
        }
    }
}

void ReadReport(const uint8_t* data, size_t size)
{
    static const std::string path = "/tmp/spreadsheet_fuzz_" + std::to_string(getpid()) + ".csv";
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), std::streamsize(size));
    Localization::LocChecker checker;
    checker.SetEnabled(true);
    checker.AddKey("#known", "Sheet", "file.xml", "text");
    try {
        checker.LoadReport(path, true);
    } catch (const std::runtime_error&) {
    }
    gameFuzz::Check(!checker.Keys().empty() && checker.Keys()[0].key == "#known");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    gameFuzz::QuietLogs();
    if (size == 0)
        return 0;
    if (data[0] & 1)
        ReadReport(data + 1, size - 1);
    else
        ReadWorkbook(data + 1, size - 1, (data[0] & 2) != 0);
    return 0;
}

#endif
