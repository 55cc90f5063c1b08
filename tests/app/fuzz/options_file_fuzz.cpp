// Fuzz target for the options file of the profile folder: any bytes as the
// file must be read or refused with the defaults kept, never crash or end
// the run with an error that OptionsInit let through.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/options_all.h"
#include "tests/support/fuzz_input.h"

namespace {

// A profile folder of the run's own, made once.
const std::filesystem::path& ProfileFile()
{
    static const std::filesystem::path file = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "varn_OptFuzz_XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr)
            __builtin_trap();
        setenv("XDG_DOCUMENTS_DIR", pattern.c_str(), 1);
        std::filesystem::create_directories(std::filesystem::path(pattern) / "profile");
        return std::filesystem::path(pattern) / "profile" / "fuzz_options.set";
    }();
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    {
        std::ofstream out(ProfileFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    // Errors of a bad file stay inside: one reaching here is a finding.
    xApp::OptionsInit("fuzz_options.set", false);
    return 0;
}

#endif
