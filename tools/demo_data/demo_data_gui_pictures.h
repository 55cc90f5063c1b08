#pragma once
// The GUI's pictures of the demo set, drawn in code into one atlas: the
// button's four looks (normal, highlight, down, disabled; 64 x 24 each) and
// the nine 8 x 8 cells of a window frame (corners, edges and the inside),
// with the table of their frames.
//
//     DemoData::GuiFont atlas = DemoData::GuiAtlas();   // sheet and cells; no glyphs
//     sink("interface/trellis/textures/demo_gui.dds", DemoData::SheetDds(atlas.sheet));
#include "tools/demo_data/demo_data_gui_fonts.h"

namespace DemoData {

// The frames in order: 0 normal, 1 highlight, 2 down, 3 disabled, then the
// frame's cells row by row from the top left (4 to 12).
GuiFont GuiAtlas();

}  // namespace DemoData
