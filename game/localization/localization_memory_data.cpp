// The packed localization file: signature, version, the code page and the
// texts, every word little-endian (or swapped for the other byte order).
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "game/localization/internal/localization_guarded.h"
#include "game/localization/localization_file_system_interface.h"
#include "game/localization/localization_localizer_text.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/stdlib/stdlib_stream.h"
#include "game/stdlib/stdlib_stream_file.h"

namespace Localization {
namespace {

// Bounds of a block that is read: records, and the bytes of one text.
constexpr uint32_t kRecordsMax = 15360;
constexpr uint32_t kTextMax = 65536;

uint32_t Swapped(uint32_t word)
{
    return (word >> 24) | ((word >> 8) & 0xFF00u) | ((word << 8) & 0xFF0000u) | (word << 24);
}

class BlockWriter {
public:
    explicit BlockWriter(bool bigEndian) : bigEndian_(bigEndian) {}
    void Word(uint32_t word)
    {
        const uint32_t stored = bigEndian_ ? Swapped(word) : word;
        for (int i = 0; i < 4; ++i)
            bytes_ += char(uint8_t(stored >> (8 * i)));
    }
    void Text(const string& text)
    {
        Word(uint32_t(text.size()));
        bytes_ += text;
    }
    const string& Bytes() const { return bytes_; }

private:
    bool bigEndian_;
    string bytes_;
};

class BlockReader {
public:
    BlockReader(StdLib::IStreamIn& in, const char* name) : in_(in), name_(name) {}
    uint32_t Word()
    {
        uint8_t bytes[4] = {};
        if (in_.Read(bytes, 4) != 4)
            Damaged();
        return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
    }
    string Text()
    {
        const uint32_t length = Word();
        if (length > kTextMax)
            Damaged();
        string text(length, '\0');
        if (length != 0 && in_.Read(text.data(), int(length)) != int(length))
            Damaged();
        return text;
    }
    [[noreturn]] void Damaged() const
    {
        throw std::runtime_error(StrUtils::Format("Damaged memory data file '%s'", name_));
    }

private:
    StdLib::IStreamIn& in_;
    const char* name_;
};

}  // namespace

void LocalizerText::SaveMemoryData(const char* fileName, bool bigEndian)
{
    const char* name = fileName ? fileName : "";
    Guarded([&] {
        BlockWriter block(bigEndian);
        block.Word(kSignature);
        block.Word(kVersion);
        block.Word(uint32_t(codePage_));
        block.Word(uint32_t(texts_.size()));
        for (const auto& [key, text] : texts_) {
            block.Text(key);
            block.Text(text);
        }
        // Written beside the name and renamed over it only when whole.
        StdLib::FileStreamOut out;
        const string& bytes = block.Bytes();
        if (!out.OpenAtomic(name) || out.Write(bytes.data(), int(bytes.size())) != int(bytes.size()) ||
            !out.Commit())
            throw std::runtime_error(StrUtils::Format("Cannot open file '%s' for writing", name));
    });
}

void LocalizerText::LoadMemoryData(const char* fileName)
{
    const char* name = fileName ? fileName : "";
    Guarded([&] {
        const std::unique_ptr<StdLib::IStreamIn> in(fileSystem_ ? fileSystem_->CreateInputStream(name) : nullptr);
        if (!in)
            throw std::runtime_error(StrUtils::Format("Cannot create input stream '%s'", name));
        BlockReader block(*in, name);
        const uint32_t signature = block.Word();
        if (signature != kSignature) {
            const auto c = [&](int i) { return char(uint8_t(signature >> (8 * i))); };
            throw std::runtime_error(StrUtils::Format(
                "Invalid memory data file '%s' - loaded signature '%c%c%c%c', but reader's signature is '%c%c%c%c'!",
                name, c(0), c(1), c(2), c(3), 'm', 'd', 'm', 'p'));
        }
        if (block.Word() != kVersion)
            throw std::runtime_error(
                StrUtils::Format("Wrong file data version in '%s'!\r\nTry to rebuild file and start again", name));
        const int32_t codePage = int32_t(block.Word());
        const uint32_t count = block.Word();
        if (count > kRecordsMax)
            block.Damaged();
        std::map<string, string, std::less<>> texts;
        for (uint32_t i = 0; i < count; ++i) {
            string key = block.Text();
            texts[key] = block.Text();
        }
        texts_ = std::move(texts);
        codePage_ = codePage;
    });
}

}  // namespace Localization
