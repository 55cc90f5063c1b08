// Fuzz target for the packed localization file, a mod's file: any bytes
// must be refused whole or loaded into texts that every lookup can walk.
// The first byte picks the input's form: 0 to 2 edit a valid file (an empty
// localizer's, three keys', one with a full bucket) with records of a 32-bit
// offset, a length byte and that many bytes; 3 takes the rest as the whole
// file. A refused file keeps the old texts.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "game/localization/internal/localization_records.h"
#include "game/localization/localization_file_system_interface.h"
#include "game/localization/localization_localizer_text.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "tests/game/support/fuzz_checks.h"

namespace {

// Serves one file's bytes under any name.
struct MemoryFiles : Localization::FileSystemInterface {
    bool IsFileExists(const string&) override { return true; }
    StdLib::IStreamIn* CreateInputStream(const string&) override
    {
        return new StdLib::MemoryStreamIn(int(bytes.size()), bytes.data());
    }
    std::string bytes;
};

// The file of the localizer's block, as SaveMemoryData writes it.
std::string FileOf(Localization::LocalizerText& localizer)
{
    Localization::LocalizationData& data = localizer.Data();
    data.pool.ClearUnusedTail();
    const uint32_t header[2] = {Localization::LocalizerText::kSignature, Localization::LocalizerText::kVersion};
    std::string bytes(reinterpret_cast<const char*>(header), sizeof header);
    bytes.append(reinterpret_cast<const char*>(&data), sizeof data);
    return bytes;
}

std::string BaseFile(int form)
{
    auto localizer = std::make_unique<Localization::LocalizerText>(nullptr);
    Localization::LocalizationData& data = localizer->Data();
    data.codePage = 1252;
    if (form == 1) {
        Localization::Internal::AppendRecord(data, "#Name", "Bob", "the hero", "Units");
        Localization::Internal::AppendRecord(data, "#gold", "100", "", "Units");
        Localization::Internal::AppendRecord(data, "#Exit", "#NAME", "", "Menu");
    } else if (form == 2) {
        // "Aa" and "BB" hash alike: seven texts of one bucket.
        for (int bits = 0; bits < 7; ++bits) {
            std::string text;
            for (int i = 0; i < 3; ++i)
                text += (bits >> i & 1) ? "BB" : "Aa";
            Localization::Internal::AppendRecord(data, "#K" + std::to_string(bits), text, "", "Bucket");
        }
    } else {
        data.codePage = 0;
    }
    return FileOf(*localizer);
}

// Every lookup the game makes, over whatever was loaded.
void Walk(Localization::LocalizerText& localizer)
{
    Localization::KeyList keys;
    localizer.GetAllKeys(keys);
    for (const string& key : keys) {
        string out;
        try {
            localizer.LocalizeKey(key.c_str(), uint32_t(key.size()), out);
            localizer.GetKeyComment(key);
            localizer.LocalizeText("<" + key + "> " + key, out);
        } catch (const std::runtime_error&) {
        }
    }
    keys.clear();
    localizer.GetSheetKeys("units", keys);
    localizer.PrintStatistics();
    localizer.DumpRecords();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    gameFuzz::QuietLogs();
    if (size == 0)
        return 0;
    static const std::string bases[3] = {BaseFile(0), BaseFile(1), BaseFile(2)};
    static MemoryFiles files;
    if (data[0] >= 3) {
        files.bytes.assign(reinterpret_cast<const char*>(data + 1), size - 1);
    } else {
        files.bytes = bases[data[0]];
        for (size_t at = 1; at + 5 <= size;) {
            uint32_t offset;
            std::memcpy(&offset, data + at, 4);
            const size_t length = data[at + 4];
            at += 5;
            for (size_t i = 0; i < length && at < size; ++i, ++at)
                files.bytes[(offset + i) % files.bytes.size()] = char(data[at]);
        }
    }
    static auto localizer = [] {
        auto made = std::make_unique<Localization::LocalizerText>(&files);
        made->SetThrowOnError(true);
        Localization::Internal::AppendRecord(made->Data(), "#kept", "kept", "", "Old");
        made->Data().codePage = 1252;
        return made;
    }();
    const bool keptBefore = localizer->HasKey("#kept", 5);
    try {
        localizer->LoadMemoryData("/locdata.md");
    } catch (const std::runtime_error&) {
        // Refused: the texts before stay whole.
        gameFuzz::Check(localizer->HasKey("#kept", 5) == keptBefore);
    }
    Walk(*localizer);
    return 0;
}

#endif
