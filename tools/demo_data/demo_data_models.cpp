// Models read line by line: a model's head, its shapes, its end.
#include "tools/demo_data/demo_data_models.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "io/repository.h"
#include "render/bitmap/bitmap.h"
#include "tools/demo_data/demo_data_mesh.h"
#include "tools/demo_data/demo_data_noise.h"
#include "tools/demo_data/demo_data_shapes.h"

namespace DemoData {
namespace {

constexpr int kTextureSide = 64;

// Gathers what the lines between "model" and "end" say; Finish turns it into files.
struct Model {
    std::string name;
    uint8_t rgb[3] = {};
    std::vector<std::string> skin;
    Solid solid;
};

// A seed of the model's own from its name, the same every run.
uint32_t SeedOf(const std::string& name)
{
    // This is 32-bit FNV-1a. The cast to uint8_t gives letters beyond ASCII the same hash whether
    // char is signed or not, and the unsigned product wraps by definition.
    uint32_t h = 2166136261u;
    for (const char c : name)
        h = (h ^ uint8_t(c)) * 16777619u;
    return h;
}

void Finish(const Model& m, const FileSink& sink)
{
    // The model's name ties the files together: MeshContainer puts it on the sub-mesh, and the
    // material library defines a material of the same name. Sink names carry no leading slash, but
    // the texture's resource path does.
    const std::string folder = "models/demo/" + m.name + "/";
    const std::string texture = "/textures/demo/" + m.name + ".tga";
    sink(folder + ".mesh", MeshContainer(m.name, m.solid, m.skin));
    sink(folder + ".material", "{simple \"" + m.name + "\" {diffuse \"" + texture + "\"}}\n");
    const std::vector<uint8_t> texels = NoiseTexels(SeedOf(m.name), kTextureSide, m.rgb);
    if (!xRender::xBitmap::StoreImageTga(texture, kTextureSide, kTextureSide, 3, texels.data()))
        throw std::runtime_error("cannot store " + texture);
    // The repository forgets the file it made, so that another build
    // writes its own.
    xIo::xRepository::Items().erase(xIo::xRepository::Name(xIo::eResourceName(texture.c_str())));
}

}  // namespace

void MakeModels(const std::string& layout, const FileSink& sink)
{
    std::istringstream lines(layout);
    std::string line;
    Model model;
    // True between a "model" line and its "end". Each model is written at its "end", so an error
    // further down leaves the earlier models already handed over.
    bool open = false;
    for (int number = 1; std::getline(lines, line); ++number) {
        // Captures by reference, so it reports the current line; it always throws, and the code
        // after a call relies on that.
        const auto fail = [&](const char* why) {
            throw std::runtime_error("models.txt(" + std::to_string(number) + "): " + why + ": \"" + line + "\"");
        };
        std::istringstream words(line.substr(0, line.find('#')));
        std::string key;
        if (!(words >> key))
            continue;
        if (key == "model") {
            if (open)
                fail("model inside a model");
            // Starts afresh, or the previous model's vertices and skin would carry over.
            model = Model();
            int r = 0, g = 0, b = 0;
            if (!(words >> model.name >> r >> g >> b))
                fail("cannot read");
            model.rgb[0] = uint8_t(r), model.rgb[1] = uint8_t(g), model.rgb[2] = uint8_t(b);
            std::string word;
            // The skin is optional, and the word "skin" with no names after it gives an unskinned
            // mesh.
            if (words >> word) {
                if (word != "skin")
                    fail("expected skin");
                while (words >> word)
                    model.skin.push_back(word);
            }
            open = true;
        } else if (key == "end") {
            // An "end" straight after its "model" line is refused as well, so no model without
            // vertices reaches Finish.
            if (!open || model.solid.vertices.empty())
                fail("end of no model");
            Finish(model, sink);
            open = false;
        } else {
            Shape shape;
            shape.kind = key;
            int bone = 0;
            if (!open || !(words >> shape.base.x >> shape.base.y >> shape.base.z >> shape.size.x >> shape.size.y >>
                           shape.size.z))
                fail("cannot read");
            // The bone may be left out and is then 0. The max lets 0 pass for a model without a
            // skin; with three names, 0 to 2 pass.
            if (words >> bone && (bone < 0 || size_t(bone) >= std::max<size_t>(model.skin.size(), 1)))
                fail("no such bone");
            shape.bone = uint8_t(bone);
            if (!AddShape(model.solid, shape))
                fail("unknown shape");
            // Indices are 16 bits wide. The check follows each shape, and the largest, a cylinder,
            // adds 72 vertices (12 sides of 4 and two caps of 12), so the count never passes 60072
            // and no index wraps.
            if (model.solid.vertices.size() > 60000)
                fail("too many vertices");
        }
    }
    if (open)
        throw std::runtime_error("models.txt: the last model has no end");
}

}  // namespace DemoData
