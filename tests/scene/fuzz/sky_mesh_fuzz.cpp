// Fuzz target for the sky's mesh container, read through the render
// library's container reader: the input is the container's bytes; any input
// must end in a mesh, in none, or in an error on the error channel, never in
// a crash, a hang or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "io/repository.h"
#include "loombase/tag.h"
#include "render/mesh.h"
#include "render/mesh_container.h"
#include "tests/support/fuzz_input.h"

namespace {

// The container's file, mounted once as the sky folder's ".mesh" and
// rewritten for every input.
struct eFile {
    eFile()
        : path(std::filesystem::temp_directory_path() / ("sky_mesh_fuzz_" + std::to_string(getpid()) + ".mesh"))
    {
        Write("");
        xIo::xRepository::Mount(xIo::eFileName(path.string()), xIo::eResourceName("/interface/scene/sky/.mesh"), 0);
    }
    ~eFile() { std::filesystem::remove(path); }
    void Write(const std::string& bytes) const { std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes; }
    std::filesystem::path path;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    static eFile file;
    file.Write(std::string(reinterpret_cast<const char*>(data), size));
    try {
        // Read afresh each run: the loader's cache would keep the first.
        const xRender::xMesh::eMeshContainer container(xIo::eResourceName("/interface/scene/sky/.mesh"));
        xRender::xMesh::eMesh* mesh = container.Find("sky");
        ReleaseReference(mesh);
    } catch (const xFuzz::eFuzzError&) {
    }
    // The names the input brought are forgotten as the engine forgets them
    // when its scene ends.
    eTagCache::The().Optimize();
    return 0;
}

#endif
