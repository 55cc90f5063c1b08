#pragma once
// The text of a spreadsheet workbook in its XML form: one worksheet of that
// name from rows of cells, an empty cell written without data.
//
//     Mount("GameData/Music/Ducking.xml", gameTest::WorkbookText("ducking", {{"", "log"}, {"log", "0.5"}}));
#include <string>
#include <vector>

namespace gameTest {

inline std::string WorkbookText(const std::string& sheet, const std::vector<std::vector<std::string>>& rows)
{
    std::string book = "<?xml version=\"1.0\"?>\n<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                       "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">"
                       "<Worksheet ss:Name=\"" + sheet + "\"><Table>";
    for (const auto& row : rows) {
        book += "<Row>";
        for (const std::string& cell : row)
            book += cell.empty() ? "<Cell/>" : "<Cell><Data ss:Type=\"String\">" + cell + "</Data></Cell>";
        book += "</Row>";
    }
    return book + "</Table></Worksheet></Workbook>";
}

}  // namespace gameTest
