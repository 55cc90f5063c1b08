// Fuzz target for the shader cache files of the profile folder: the input
// is the pixel-shader cache of shader model 3.0, read at start-up by the
// recorder device and written again at release; any input must end in
// loaded records, refused records or an error on the error channel, never
// in a crash, a hang or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "io/folders.h"
#include "platform/file_system.h"
#include "render/device/render_device.h"
#include "render/material/shader.h"
#include "tests/support/fuzz_input.h"

namespace {

// A documents folder of this process for the profile.
std::string Documents()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "varn_fuzz_docs_XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr)
        setenv("XDG_DOCUMENTS_DIR", pattern.c_str(), 1);
    return pattern;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    static const std::string documents = Documents();
    xRender::eHeadlessDevice headless;
    try {
        // The first start-up writes the checksum of the (absent) sources.
        xRender::xShader::Init();
        xRender::xShader::Release();
        const std::string folder = xPlatform::ResolvePath(std::string(xIo::ProfilePath())) + "shader_cache/";
        std::ofstream(folder + "3_0.pixel", std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), std::streamsize(size));
        xRender::xShader::Init();
        IDirect3DPixelShader9* shader = xRender::xShader::CreatePixelShader("simple_ps", "PS", nullptr);
        if (shader != nullptr)
            shader->Release();
        xRender::xShader::Release();
    } catch (const xFuzz::eFuzzError&) {
    }
    return 0;
}

#endif
