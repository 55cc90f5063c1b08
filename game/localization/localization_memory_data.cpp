// The packed localization file: signature, version, then the data block as
// it stands in memory. A file is read into a block of its own and taken only
// when it passes every check.
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "game/localization/internal/localization_byte_order.h"
#include "game/localization/internal/localization_data_check.h"
#include "game/localization/internal/localization_guarded.h"
#include "game/localization/localization_file_system_interface.h"
#include "game/localization/localization_localizer_text.h"
#include "game/stdlib/stdlib_log.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/stdlib/stdlib_stream.h"
#include "game/stdlib/stdlib_stream_file.h"

namespace Localization {
namespace {

// Keeps the localizer's whole data block on disk as one raw memory image behind a header of two
// words, signature and version. Loading goes through ReadBlock, which either hands back a checked
// block or throws, so data_ is replaced only on success. Saving checks that the records' keys
// point back into the records, prints statistics, clears the pool's tail and writes header and
// block, swapped in a copy when the other byte order is asked for. Both public methods do their
// work in a lambda passed to Guarded.
[[noreturn]] void Damaged(const char* name)
{
    throw std::runtime_error(StrUtils::Format("Damaged memory data file '%s'", name));
}

// The next word in the file's byte order, which is the reader's.
uint32_t ReadWord(StdLib::IStreamIn& in, const char* name)
{
    uint32_t word = 0;
    // A short read counts as damage, so a file that ends inside the header is refused before a
    // block is allocated.
    if (in.Read(&word, 4) != 4)
        Damaged(name);
    return word;
}

std::unique_ptr<LocalizationData> ReadBlock(StdLib::IStreamIn& in, const char* name)
{
    const uint32_t signature = ReadWord(in, name);
    if (signature != LocalizerText::kSignature) {
        // c(0) is the lowest byte of the word and c(3) the highest, which on a little-endian
        // machine is the order of the bytes in the file.
        const auto c = [&](int i) { return char(uint8_t(signature >> (8 * i))); };
        throw std::runtime_error(StrUtils::Format(
            "Invalid memory data file '%s' - loaded signature '%c%c%c%c', but reader's signature is '%c%c%c%c'!",
            name, c(0), c(1), c(2), c(3), 'm', 'd', 'm', 'p'));
    }
    if (ReadWord(in, name) != LocalizerText::kVersion)
        throw std::runtime_error(
            StrUtils::Format("Wrong file data version in '%s'!\r\nTry to rebuild file and start again", name));
    // The block goes on the heap because its string pool alone takes 2717704 bytes; the unique_ptr
    // frees it when a check below throws.
    auto block = std::make_unique<LocalizationData>();
    char past = 0;
    // The order matters: IsSound looks only at a block that was read whole. The one-byte read must
    // find nothing, so a file that is even one byte longer than header plus block is refused.
    if (in.Read(block.get(), int(LocalizationData::kBlockSize)) != int(LocalizationData::kBlockSize) ||
        in.Read(&past, 1) != 0 || !Internal::IsSound(*block))
        Damaged(name);
    return block;
}

}  // namespace

void LocalizerText::LoadMemoryData(const char* fileName)
{
    const char* name = fileName ? fileName : "";
    Guarded([&] {
        // A localizer without a file system and a stream that was not created both end as null
        // here and give the same error.
        const std::unique_ptr<StdLib::IStreamIn> in(fileSystem_ ? fileSystem_->CreateInputStream(name) : nullptr);
        if (!in)
            throw std::runtime_error(StrUtils::Format("Cannot create input stream '%s'", name));
        // ReadBlock throws before the assignment, so after a failed load the old data stays in
        // use.
        data_ = ReadBlock(*in, name);
        StdLib::LogManager::StdLog() << "Loaded and converted memory dump. size=" << data_->recordCount
                                     << " poolSize=" << data_->pool.used << std::endl;
    });
}

void LocalizerText::SaveMemoryData(const char* fileName, bool bigEndian)
{
    const char* name = fileName ? fileName : "";
    Guarded([&] {
        const StringPool& pool = data_->pool;
        for (uint32_t i = 0; i < data_->recordCount; ++i) {
            const KeyRefString& key = pool.GetEntry(data_->records[i].key);
            // The cast turns any other negative index into a huge one, so one comparison covers
            // both ends. With 10 records, 9 passes while 10 and -5 fail.
            if (key.valueIdx == KeyRefString::noValue || uint32_t(key.valueIdx) >= data_->recordCount)
                throw std::runtime_error(StrUtils::Format("Something wrong with keys: %s has too big value index %d",
                                                          pool.CharsAt(key.ptr), key.valueIdx));
        }
        PrintStatistics();
        // Bytes past the used part would otherwise go into the file as they are. This comes before
        // the copy below, so the swapped block is cleared as well.
        data_->pool.ClearUnusedTail();
        uint32_t header[2] = {kSignature, kVersion};
        const LocalizationData* block = data_.get();
        // The other byte order is written from a copy: this localizer goes on
        // with its own.
        std::unique_ptr<LocalizationData> swapped;
        if (bigEndian) {
            swapped = std::make_unique<LocalizationData>(*data_);
            swapped->SwapBytes();
            block = swapped.get();
            for (uint32_t& word : header)
                Internal::Swap(word);
        }
        // Written beside the name and renamed over it only when whole.
        StdLib::FileStreamOut out;
        // Each step runs only when the one before it succeeded, and Commit comes last, so a short
        // write never replaces the file under the name.
        if (!out.OpenAtomic(name) || out.Write(header, int(sizeof header)) != int(sizeof header) ||
            out.Write(block, int(LocalizationData::kBlockSize)) != int(LocalizationData::kBlockSize) || !out.Commit())
            throw std::runtime_error(StrUtils::Format("Cannot open file '%s' for writing", name));
    });
}

void LocalizerText::PrintStatistics() const
{
    int32_t distribution[StringPool::kSlots];
    data_->pool.GetDistribution(distribution);
    std::ostream& log = StdLib::LogManager::StdLog();
    log << "Distribution:" << std::endl;
    int32_t filled = 0;
    int32_t strings = 0;
    // Bucket counts are stored one lower than their meaning: distribution[k - 1] is the number of
    // buckets that hold k strings. With 5 buckets of one string and 2 of two, filled is 7 and
    // strings is 5 + 4 = 9.
    for (uint32_t k = 1; k <= StringPool::kSlots; ++k) {
        log << k << "=" << distribution[k - 1] << std::endl;
        filled += distribution[k - 1];
        strings += int32_t(k) * distribution[k - 1];
    }
    // GetDistribution leaves empty buckets out, so their number is what remains of kBuckets.
    log << "0=" << int32_t(StringPool::kBuckets) - filled << std::endl;
    const float average = float(strings) / float(data_->recordCount);
    // 0 / 0 has its sign bit set on this machine; it reads "nan" all the same.
    log << "conds=" << strings << " average=" << (std::isnan(average) ? string("nan") : StrUtils::Format("%g", average))
        << std::endl;
    log << "poolSize=" << data_->pool.used << std::endl;
    log << "dataSize=" << data_->recordCount << std::endl;
}

}  // namespace Localization
