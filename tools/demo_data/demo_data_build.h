#pragma once
// The demo data set built from its text sources: the sources' resource
// tree, the shaders under "/shader", the models, the heightmap, all zipped
// into "resource/resource.pak" and enciphered under the set's archive key,
// and the splash picture beside it. The same sources give the same bytes.
//
//     DemoData::BuildOptions options{"data/demo", "data/shader", "build/bin", "/usr/share/.../DejaVuSans.ttf"};
//     DemoData::Build(options);     // build/bin/resource/resource.pak, ...
#include <filesystem>
#include <string>

namespace DemoData {

struct BuildOptions {
    std::filesystem::path source;   // data/demo
    std::filesystem::path shaders;  // data/shader
    std::filesystem::path out;      // the program's folder
    std::filesystem::path face;     // DejaVuSans.ttf, the fonts' face
};

// The package's path under the program's folder, and the splash's.
extern const char* const kPackagePath;
extern const char* const kSplashPath;

// Builds the set; a source it cannot read throws with a line naming it.
// The archive key is the source's "archive_key.txt"; the setting
// "fs_archiveKey" holds it while the package is enciphered.
void Build(const BuildOptions& options);

}  // namespace DemoData
