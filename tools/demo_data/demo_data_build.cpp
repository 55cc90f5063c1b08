// The set's steps in order, each writing into one staging folder that the
// package is made of at the end.
#include "tools/demo_data/demo_data_build.h"

#include <map>
#include <stdexcept>

#include "io/folders.h"
#include "io/name.h"
#include "tools/demo_data/demo_data_animations.h"
#include "tools/demo_data/demo_data_fonts.h"
#include "tools/demo_data/demo_data_gui_fonts.h"
#include "tools/demo_data/demo_data_gui_pictures.h"
#include "tools/demo_data/demo_data_ground.h"
#include "tools/demo_data/demo_data_land.h"
#include "tools/demo_data/demo_data_models.h"
#include "tools/demo_data/demo_data_pack.h"
#include "tools/demo_data/demo_data_splash.h"
#include "tools/demo_data/demo_data_tones.h"

namespace DemoData {

// Builds the data set by filling a staging folder under the output folder, packing it and removing
// it. The copied trees go in first and the generated models, animations, fonts, GUI files, tones
// and ground after them; whatever belongs in the package must be there before WritePackage runs.
// Models and ground are made while a ResourcePathGuard points the engine's resource path at the
// staging folder, and the other steps write through sinks. A build that throws leaves its staging
// folder behind, and the next one clears it at the start.
const char* const kPackagePath = "resource/resource.pak";
const char* const kSplashPath = "localization/texts/Trellis/Textures/splashscreen.bmp";

namespace {

namespace fs = std::filesystem;

// Every file of the folder under the target, in name order.
void CopyTree(const fs::path& from, const fs::path& to)
{
    // A missing source folder stops the build instead of counting as an empty one.
    if (!fs::is_directory(from))
        throw std::runtime_error("no folder " + from.string());
    // A directory iterator promises no order, so the map sorts the files by relative path. Folders
    // without files are not carried over.
    std::map<std::string, fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(from))
        if (entry.is_regular_file())
            files[entry.path().lexically_relative(from).generic_string()] = entry.path();
    for (const auto& [name, path] : files)
        WriteFile(to / name, ReadFile(path));
}

// The first word of the key file.
std::string KeyOf(const fs::path& file)
{
    std::string text = ReadFile(file);
    // Cutting at the first white space keeps a line break at the file's end out of the key; with
    // none the whole text is taken.
    const size_t end = text.find_first_of(" \t\r\n");
    return text.substr(0, end);
}

// The GUI's root folder in the set, as the skin's platform names it.
const char* const kGuiRoot = "interface/trellis/";

// The GUI's fonts and pictures with the two files naming them; the white
// picture the GUI fills with.
void MakeGuiResources(const BuildOptions& options, const FileSink& sink)
{
    const std::string root = kGuiRoot;
    // The layout's faces are looked for in the folder that holds the main face.
    std::vector<GuiResourceRow> rows =
        MakeGuiFonts(ReadFile(options.source / "gui_fonts.txt"), options.face.parent_path(), root, sink);
    // Written before the atlas row is added below, so fonts.xml lists the fonts alone, while
    // textures.xml lists the fonts' sheets and the atlas.
    sink(root + "fonts.xml", GuiResourceXml("fonts", rows, true));
    sink(root + "fonts/fonts-license.txt", ReadFile(options.source / "fonts-LICENSE"));
    const GuiFont atlas = GuiAtlas();
    sink(root + "textures/demo_gui.dds", SheetDds(atlas.sheet));
    sink(root + "textures/demo_gui.tuv", TuvText(atlas));
    // The zero baseline is never printed, as textures.xml is made without baselines.
    rows.push_back(GuiResourceRow{"DEMO_GUI", "textures/demo_gui.dds", "textures/demo_gui.tuv", 0});
    sink(root + "textures.xml", GuiResourceXml("textures", rows, false));
    Sheet white;
    white.width = white.height = 4;
    // Sixteen opaque white pixels for the 4 x 4 sheet. SheetDds writes as many pixels as the
    // vector holds, so the count must equal width times height.
    white.pixels.assign(16, 0xFFFFFFFFu);
    sink(root + "textures/system/_gui_white.dds", SheetDds(white));
}

// Restores the resource path when the build ends, however it ends.
class ResourcePathGuard {
public:
    // The old path is saved in the initialiser, before the body replaces it.
    explicit ResourcePathGuard(const fs::path& path) : saved_(xIo::ResourcePath())
    {
        xIo::ResourcePath(xIo::eName<xIo::eFileNameTag>((path.string() + "/").c_str()));
    }
    ~ResourcePathGuard() { xIo::ResourcePath(saved_); }
    // A copy would set the saved path a second time, at the end of its own life.
    ResourcePathGuard(const ResourcePathGuard&) = delete;
    ResourcePathGuard& operator=(const ResourcePathGuard&) = delete;

private:
    xIo::eName<xIo::eFileNameTag> saved_;
};

}  // namespace

void Build(const BuildOptions& options)
{
    const fs::path staging = options.out / "demo_data.staging";
    // Leftovers of a build that stopped halfway would otherwise be packed with the new files.
    fs::remove_all(staging);
    // MakeGround stores its textures in this folder through the engine's image writer, not through
    // WriteFile.
    fs::create_directories(staging / "textures/demo");
    CopyTree(options.source / "resource", staging);
    CopyTree(options.shaders, staging / "shader");
    {
        // The braces keep the staging path in force for MakeModels alone; it is restored even when
        // that throws.
        const ResourcePathGuard path(staging);
        MakeModels(ReadFile(options.source / "models.txt"),
                   [&staging](const std::string& name, const std::string& bytes) { WriteFile(staging / name, bytes); });
    }
    MakeAnimations(
        ReadFile(options.source / "animations.txt"),
        [&options](const std::string& type) {
            return ReadFile(options.source / "resource/entity/units" / (type + ".def"));
        },
        [&staging](const std::string& name, const std::string& bytes) { WriteFile(staging / name, bytes); });
    const FileSink sink = [&staging](const std::string& name, const std::string& bytes) {
        WriteFile(staging / name, bytes);
    };
    MakeFonts(ReadFile(options.source / "fonts.txt"), options.face, sink);
    MakeGuiResources(options, sink);
    WriteFile(staging / "interface/font/fonts-license.txt", ReadFile(options.source / "fonts-LICENSE"));
    MakeTones(ReadFile(options.source / "tones.txt"),
              [&staging](const std::string& name, const std::string& bytes) { WriteFile(staging / name, bytes); });
    {
        const ResourcePathGuard path(staging);
        const LandLayout land = ReadLandLayout(ReadFile(options.source / "land.txt"));
        const std::string heightmap = HeightmapOf(land);
        // MakeGround gets the very bytes stored here, so the ground mesh and the map's heightmap
        // agree.
        WriteFile(staging / "map/demo/.heightmap", heightmap);
        MakeGround(land, heightmap, "/map/demo/",
                   [&staging](const std::string& name, const std::string& bytes) { WriteFile(staging / name, bytes); });
    }
    // Takes the staging folder as it now stands; the splash below goes straight to the output
    // folder and stays outside the package.
    WritePackage(staging, options.out / kPackagePath, KeyOf(options.source / "archive_key.txt"));
    WriteFile(options.out / kSplashPath, SplashBitmap());
    fs::remove_all(staging);
}

}  // namespace DemoData
