#pragma once
// How a reflection tree editor is shown: its view flags, its three column
// widths, its row height and a second byte of flags.
//
//     xRix::xEditor::eInfo info;
//     info.viewFlags = 13;
//     info.widths[2] = 90;
//     auto* tree = new xUi::eRIXEditor(group, info);
#include <cstdint>

namespace xRix::xEditor {

struct eInfo {
    uint8_t viewFlags = 14;
    int widths[3] = {350, 300, 150};
    int rowHeight = 16;
    uint8_t flags2 = 0;
};

}  // namespace xRix::xEditor
