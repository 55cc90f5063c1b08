// Fuzz target for material libraries: the input is the ".material" library
// of a folder, and an entry of every registered material class is looked
// up in it and read with that class's description keys; any input must end
// in a material or in an error on the error channel, never in a crash, a
// hang or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <string>

#include "render/material/material.h"
#include "render/material/material_registry.h"
#include "tests/support/fuzz_default_handler.h"
#include "tests/support/fuzz_file.h"
#include "tests/support/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    static xFuzz::eInputFile file("/fuzz/.material");
    file.Write(data, size);
    file.Remount();
    for (const xRender::xMaterial::eStaticInfo& record : xRender::xMaterial::eStaticInfo::Instances()) {
        try {
            // Entries are named after the classes in the seeds.
            xRender::xMaterial::eMaterial* m =
                xRender::xMaterial::LoadFromLibrary((std::string("/fuzz/") + record.name).c_str());
            (void)m->TexCount();
            ReleaseReference(m);
        } catch (const xFuzz::eFuzzError&) {
        }
    }
    // As the program reads it, under the handler a program has when it
    // installs none: a damaged library gives vertex_color, the process goes on.
    xFuzz::OnceUnderDefaultHandler([] {
        for (const xRender::xMaterial::eStaticInfo& record : xRender::xMaterial::eStaticInfo::Instances()) {
            xRender::xMaterial::eMaterial* m =
                xRender::xMaterial::LoadFromLibrary((std::string("/fuzz/") + record.name).c_str());
            ReleaseReference(m);
        }
    });
    return 0;
}

#endif
