#pragma once
// The cells of a spreadsheet workbook in the XML form the designers save:
// per worksheet its name and rows, per row its cells in column order (a
// skipped column is a cell without data), per cell its first text and how
// many rows it is merged down over.
//
//     for (const Localization::Internal::Sheet& sheet : Localization::Internal::ReadWorkbook(in)) ...
#include <vector>

#include "base/string.h"

namespace StdLib {
class IStreamIn;
}

namespace Localization::Internal {

struct Cell {
    bool hasData = false;
    string text;
    int mergeDown = 0;
};

struct Sheet {
    string name;
    std::vector<std::vector<Cell>> rows;
};

// The sheets in name order; a stream that holds no workbook throws
// std::runtime_error "Can't find workbook in file \"<name>\".".
std::vector<Sheet> ReadWorkbook(StdLib::IStreamIn& in);

}  // namespace Localization::Internal
