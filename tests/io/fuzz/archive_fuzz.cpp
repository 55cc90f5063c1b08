// Fuzz target for mounting an archive: any bytes must mount as some members
// (read whole, inflated when opened and from the cached copy) or as nothing
// with a warning, never crash, hang, leak or take memory out of proportion.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

#include "base/debug.h"
#include "base/set.h"
#include "io/archive_factory.h"
#include "io/file_stream.h"
#include "io/repository.h"
#include "io/storage_zip.h"
#include "tests/support/fuzz_input.h"

namespace {

using xFuzz::eFuzzError;

// Every archive is the input itself, written to a file of this process
// (archives are opened as file streams).
struct eInputArchive : xIo::ICryptoStreamFactory {
    std::string path = (std::filesystem::temp_directory_path() /
                        ("varn_archive_fuzz_" + std::to_string(getpid()) + ".pak")).string();
    ~eInputArchive() override { std::remove(path.c_str()); }
    void Write(const uint8_t* data, size_t size) const
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                    std::streamsize(size));
    }
    xIo::eFileStream* CreateStream(const char*, int mode) override
    {
        auto* stream = new xIo::eFileStream();
        stream->Open(xIo::eName<xIo::eFileNameTag>(path), mode, 0x8000);
        return stream;
    }
};

eInputArchive input;

// Reads the stream to its end.
void Drain(xIo::eStream* opened)
{
    std::unique_ptr<xIo::eStream> stream(opened);
    uint8_t chunk[4096];
    while (stream && stream->Left() > 0 && !stream->Eos())
        stream->Read(chunk, std::min(stream->Left(), int(sizeof chunk)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool installed = [] {
        xFuzz::InstallHandler();
        xIo::xSystem::xFile::PurgeEmpty(&input);
        // Members stay small enough for many runs a second.
        auto* limit = static_cast<xSet::eSet<int>*>(xSet::Search("g_repositoryMaxMemberSize", &typeid(int)));
        limit->Value() = 1 << 20;
        return true;
    }();
    (void)installed;
    input.Write(data, size);

    using namespace xIo::xRepository;
    try {
        MountZip(xIo::eName<xIo::eFileNameTag>("fuzz.pak"), "/", 0);
        for (auto& item : Items()) {
            Drain(xIo::GetStream(item.first, xIo::eModeRead, 0x8000));
            if (auto* member = dynamic_cast<eZipStorage*>(item.second.get())) {
                member->Load();
                Drain(xIo::GetStream(item.first, xIo::eModeRead, 0x8000));
            }
        }
    } catch (const eFuzzError&) {
    }
    Clear();
    return 0;
}

#endif
