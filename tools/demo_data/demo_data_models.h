#pragma once
// The demo's models from their text layout ("models.txt"): each model a
// mesh container, its material library and its noise texture, under
// "/models/demo/<name>/" and "/textures/demo/<name>.tga".
//
//     model hero_demo 60 90 200 skin root body head   # name, colour, bones
//     box 0 0 0 1 1 1.2 1                             # shape, base, size, bone
//     end
#include <functional>
#include <string>

namespace DemoData {

// Receives each file: its resource name (no leading "/") and bytes.
using FileSink = std::function<void(const std::string& name, const std::string& bytes)>;

// Makes every model of the layout; the textures are stored through the
// repository's resource path, the rest handed to the sink. A line it
// cannot read throws with the line's number.
void MakeModels(const std::string& layout, const FileSink& sink);

}  // namespace DemoData
