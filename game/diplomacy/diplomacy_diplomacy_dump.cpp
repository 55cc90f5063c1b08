// The relations as an HTML table.
#include "game/diplomacy/diplomacy_diplomacy.h"

namespace Game {

void Diplomacy::DumpHtml(std::ostream& stream) const
{
    stream << "<html>\n<body>\n<br>\n<table border=1 cellpadding = 8>\n<tr>\n";
    // The header row, which no "</tr>" closes.
    stream << "<td>Kingdom / Kingdom</td>";
    for (size_t index = 0; index < count_; ++index)
        stream << "<td><b>" << kingdoms_[index].Name() << "</b></td>";
    stream << '\n';
    // Each pair once, above the diagonal: row r, column c > r.
    for (size_t r = 0; r + 1 < count_; ++r) {
        stream << "<tr>\n";
        stream << "<td><b>" << kingdoms_[r].Name() << "</b></td><td><b></b></td>";
        for (size_t c = 1; c < count_; ++c) {
            stream << "<td><p><center>";
            if (r < c)
                stream << int(rows_[c][r]);
            stream << "<center></p></td>";
        }
        stream << "</tr>\n";
    }
    stream << "</table>\n<br>\n</body>\n</html>\n";
}

}  // namespace Game
