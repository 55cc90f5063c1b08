// The game's file paths beside their peers, in one program: a 16 MiB
// archive member read through the deciphering stream beside OpenSSL's
// AES-128-ECB deciphering the same bytes in memory; BC1 and BC3 images of
// 2048 x 2048 decoded by the DDS loader beside libsquish's
// DecompressImage; the merge of two spells files of 1 MB together; and the
// merge of two versions of a file whose root holds only attributes, only
// values or only children, beside parsing the two versions, in one loop:
// "merged_per_parsed" is the merge's time over the two parses' time. A
// 256 x 256 minimap scaled from a 1024 x 1024 picture and written as a
// DXT1 file beside libsquish's CompressImage (DXT1, range fit) of the same
// scaled pixels, and the scaling alone (the floor the minimap stands on);
// "mean_error" is the mean difference per colour channel of the decoded
// image from the scaled pixels.
#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <squish.h>
#include <stdlib.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "game/filesystem/filesystem_crypt_keys.h"
#include "game/filesystem/filesystem_crypt_rijndael.h"
#include "game/filesystem/filesystem_crypt_stream.h"
#include "game/filesystem/filesystem_merge.h"
#include "game/filesystem/filesystem_xml_merger.h"
#include "game/saveload/saveload_minimap.h"
#include "game/stdlib/stdlib_dds_loader.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "game/utility/utility_engine_file_stream.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "io/buffer_stream.h"
#include "platform/image_blocks.h"
#include "platform/image_dds.h"
#include "platform/image_file.h"

namespace {

// 16 MiB is a whole number of 16-byte AES blocks, so the member can be enciphered and deciphered
// with no padding block.
constexpr int kMember = 16 << 20;
// Sixteen bytes select AES-128. The writer of the archive, the deciphering stream and OpenSSL all
// take this one key.
const uint8_t kKey[16] = {7, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};

// The seed is fixed, so a given size yields the same bytes on every run, and a shorter request
// yields a prefix of a longer one.
std::vector<uint8_t> RandomBytes(size_t size)
{
    std::mt19937 generator(5);
    std::vector<uint8_t> bytes(size);
    for (uint8_t& b : bytes)
        b = uint8_t(generator());
    return bytes;
}

// A folder of the program's own, removed when it ends.
struct TempFolder {
    TempFolder()
    {
        // mkdtemp replaces the six X characters in place, so the template has to end with them and
        // live in a writable string. Afterwards path holds the real name.
        path = (std::filesystem::temp_directory_path() / "game_files_XXXXXX").string();
        if (!mkdtemp(path.data()))
            std::abort();
    }
    ~TempFolder()
    {
        // With an error_code, a failed removal is reported there and not thrown, which matters in
        // a destructor that runs while the program ends.
        std::error_code error;
        std::filesystem::remove_all(path, error);
    }
    std::string path;
};

// The member enciphered on disk, written once.
const std::string& ArchiveFile()
{
    // Declared before the path so that the folder exists when the lambda below writes into it.
    // Both statics live until the program ends, and the folder takes the member with it.
    static TempFolder folder;
    static const std::string path = [] {
        const std::string& pattern = folder.path;
        std::vector<uint8_t> bytes = RandomBytes(kMember);
        FileSystem::Crypt::Rijndael cipher;
        cipher.SetKey(kKey, 16);
        // Enciphered in place: source and destination are the same buffer, and the plain bytes are
        // not kept.
        cipher.Encrypt(bytes.data(), bytes.data(), uint32_t(bytes.size()));
        const std::string file = pattern + "/member.pak";
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a caller can open the file by the returned path.
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), kMember);
        return file;
    }();
    return path;
}

void ArchiveMemberOurs(benchmark::State& state)
{
    FileSystem::Crypt::EncryptorSetKeyCrypters key(kKey);
    std::vector<uint8_t> out(1 << 16);
    for (auto _ : state) {
        // Opened anew in each iteration, since the reads below run to the member's end. The time
        // therefore includes opening the file as well as deciphering it.
        FileSystem::Crypt::FileRijndaelStream stream(ArchiveFile().c_str(), &key, xIo::eModeRead, 32768);
        // 16 MiB in pieces of 64 KiB makes 256 reads. The min would matter only for a member size
        // that is not a multiple of the buffer, where it shortens the last read.
        for (int left = kMember; left > 0; left -= int(out.size()))
            stream.Read(out.data(), std::min(left, int(out.size())));
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * kMember);
}

void ArchiveMemberOpenSSL(benchmark::State& state)
{
    // The input is random bytes, not the enciphered member: ECB without padding checks nothing, so
    // any whole blocks decipher with the same work. The output has one spare block of 16 bytes,
    // the room EVP_DecryptUpdate may ask for beyond the input length.
    std::vector<uint8_t> in = RandomBytes(kMember), out(kMember + 16);
    EVP_CIPHER_CTX* context = EVP_CIPHER_CTX_new();
    for (auto _ : state) {
        EVP_DecryptInit_ex(context, EVP_aes_128_ecb(), nullptr, kKey, nullptr);
        // With padding on, the update would hold back the last block until a final call, and none
        // is made here. With it off, all 16 MiB come out of the single update.
        EVP_CIPHER_CTX_set_padding(context, 0);
        int written = 0;
        EVP_DecryptUpdate(context, out.data(), &written, in.data(), kMember);
        benchmark::DoNotOptimize(out.data());
    }
    EVP_CIPHER_CTX_free(context);
    state.SetBytesProcessed(int64_t(state.iterations()) * kMember);
}

constexpr uint32_t kSide = 2048;

// An image's blocks: random endpoints and indices, alpha blocks too.
const std::vector<uint8_t>& Blocks(xPlatform::xImage::eBlockFormat format)
{
    // One slot per format, indexed by the enumerator's value, so a format with a value of 3 or
    // more needs a larger array. A slot is filled on first use and then shared, which gives our
    // decoder and squish identical blocks.
    static std::vector<uint8_t> blocks[3];
    std::vector<uint8_t>& bytes = blocks[int(format)];
    if (bytes.empty())
        bytes = RandomBytes(xPlatform::xImage::ImageBytes(format, kSide, kSide));
    return bytes;
}

// Builds a whole DDS file in memory (magic, header, blocks) and times only the loader on it. The
// format sizes the blocks and the kind names them in the header, so the two arguments must agree.
void DecodeOurs(benchmark::State& state, xPlatform::xImage::eBlockFormat format, xPlatform::xImage::eDdsKind kind)
{
    // Zeroed first, so the header fields not set below are written as 0.
    xPlatform::xImage::eDdsHeader header{};
    header.size = sizeof header;
    header.flags = xPlatform::xImage::ddsdRequired;
    header.width = header.height = kSide;
    header.format.size = sizeof header.format;
    header.format.flags = xPlatform::xImage::ddpfFourCC;
    // The code is four ASCII characters stored low byte first: 0x31545844 lies in the file as 44
    // 58 54 31, "DXT1", and the other value as "DXT5". A kind other than bc1 gets the second.
    header.format.fourCC = kind == xPlatform::xImage::eDdsKind::bc1 ? 0x31545844 : 0x35545844;
    header.caps = xPlatform::xImage::ddsCapsTexture;
    std::vector<uint8_t> file(4 + sizeof header);
    std::memcpy(file.data(), &xPlatform::xImage::ddsMagic, 4);
    std::memcpy(file.data() + 4, &header, sizeof header);
    const std::vector<uint8_t>& blocks = Blocks(format);
    file.insert(file.end(), blocks.begin(), blocks.end());
    StdLib::MemoryStreamIn in;
    in.Attach(file);
    StdLib::DDSLoader loader;
    StdLib::RAWBitmap bitmap;
    for (auto _ : state) {
        // The previous load has moved the stream forward, so it is rewound before each one.
        in.Seek(0, 0);
        if (!loader.Load(in, bitmap))
            state.SkipWithError("not loaded");
        benchmark::DoNotOptimize(bitmap.GetPixels());
    }
    // An item is a pixel, 4,194,304 an iteration, counted the same way in DecodeSquish so that the
    // two rates compare directly.
    state.SetItemsProcessed(int64_t(state.iterations()) * kSide * kSide);
}

// The flags must name the same compression as the format. BC1 takes 8 bytes per 4 x 4 block and
// BC3 takes 16, so kDxt5 over BC1 blocks would read twice the buffer's length.
void DecodeSquish(benchmark::State& state, xPlatform::xImage::eBlockFormat format, int flags)
{
    const std::vector<uint8_t>& blocks = Blocks(format);
    std::vector<uint8_t> rgba(size_t(kSide) * kSide * 4);
    for (auto _ : state) {
        squish::DecompressImage(rgba.data(), int(kSide), int(kSide), blocks.data(), flags);
        benchmark::DoNotOptimize(rgba.data());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kSide * kSide);
}

void Bc1Ours(benchmark::State& state)
{
    DecodeOurs(state, xPlatform::xImage::eBlockFormat::bc1, xPlatform::xImage::eDdsKind::bc1);
}
void Bc1Squish(benchmark::State& state)
{
    DecodeSquish(state, xPlatform::xImage::eBlockFormat::bc1, squish::kDxt1);
}
void Bc3Ours(benchmark::State& state)
{
    DecodeOurs(state, xPlatform::xImage::eBlockFormat::bc3, xPlatform::xImage::eDdsKind::bc3);
}
void Bc3Squish(benchmark::State& state)
{
    DecodeSquish(state, xPlatform::xImage::eBlockFormat::bc3, squish::kDxt5);
}

// Both sides shrink by four, so the box filter averages 16 picture texels into each minimap texel.
constexpr uint32_t kPicture = 1024;
constexpr uint32_t kMinimap = 256;

// A map seen from above: fields of colour with soft edges and grain.
const std::vector<uint32_t>& MapPicture()
{
    static const std::vector<uint32_t> texels = [] {
        std::vector<uint32_t> picture(size_t(kPicture) * kPicture);
        // Seeded with a constant and drawn row by row, one number per texel, so the picture is the
        // same in every run and the reported errors are repeatable.
        std::mt19937 random(11);
        for (uint32_t y = 0; y < kPicture; ++y)
            for (uint32_t x = 0; x < kPicture; ++x) {
                // One grain of 0 to 23 is added to all three channels, so it varies the brightness
                // more than the hue.
                const uint32_t grain = random() % 24;
                // The mask keeps the sum within eight bits: at x = 1023 the ramp gives 254, and a
                // grain of 23 makes 277, which wraps to 21.
                const uint32_t r = (x * 255 / kPicture + grain) & 0xFF;
                // A checkerboard of 128-texel squares. It needs no mask, as its peak is 170 + 23 =
                // 193.
                const uint32_t g = ((x / 128 + y / 128) % 2 ? 170 : 90) + grain;
                const uint32_t b = (y * 200 / kPicture + grain) & 0xFF;
                picture[size_t(y) * kPicture + x] = 0xFF000000u | (r << 16) | (g << 8) | b;
            }
        return picture;
    }();
    return texels;
}

const std::vector<uint32_t>& ScaledPicture()
{
    // Scaled once, with the same filter and sizes as in MinimapScaleOnly. It is both the input of
    // squish and the reference for both error figures.
    static const std::vector<uint32_t> scaled =
        ScaleTexels(MapPicture().data(), kPicture, kPicture, kMinimap, kMinimap, D3DX_FILTER_BOX);
    return scaled;
}

// The mean difference per colour channel of texels 0xAARRGGBB from the
// scaled picture.
double MeanError(const std::vector<uint32_t>& texels)
{
    // The loop runs over the scaled picture's 65,536 texels, so the argument must hold at least as
    // many.
    const std::vector<uint32_t>& scaled = ScaledPicture();
    double sum = 0;
    for (size_t i = 0; i < scaled.size(); ++i)
        for (int c = 0; c < 3; ++c)
            sum += std::abs(int((texels[i] >> (8 * c)) & 0xFF) - int((scaled[i] >> (8 * c)) & 0xFF));
    return sum / double(scaled.size() * 3);
}

// Times scaling and compression together, starting from the full picture.
void MinimapOurs(benchmark::State& state)
{
    const std::vector<uint32_t>& picture = MapPicture();
    // Kept outside the loop because the last iteration's file is decoded for the error once timing
    // is over.
    std::vector<uint8_t> file;
    for (auto _ : state) {
        file = Game::SaveLoad::MinimapImage(picture.data(), kPicture, kPicture, kMinimap);
        benchmark::DoNotOptimize(file.data());
    }
    std::vector<uint32_t> decoded(size_t(kMinimap) * kMinimap);
    // The blocks start after the 4 bytes of magic and the 124 bytes of DDS header. At 8 bytes per
    // 4 x 4 block, 256 x 256 texels take 32,768 bytes.
    xPlatform::xImage::DecodeDds(xPlatform::xImage::eDdsKind::bc1, file.data() + 4 + 124, kMinimap, kMinimap,
                                 decoded.data());
    state.counters["mean_error"] = MeanError(decoded);
}

void MinimapSquish(benchmark::State& state)
{
    const std::vector<uint32_t>& scaled = ScaledPicture();
    std::vector<uint8_t> rgba(scaled.size() * 4);
    for (size_t i = 0; i < scaled.size(); ++i) {
        // squish reads bytes in the order red, green, blue, alpha, whereas the texel is
        // 0xAARRGGBB: 0xFF804020 becomes 80 40 20 FF.
        rgba[i * 4 + 0] = uint8_t(scaled[i] >> 16);
        rgba[i * 4 + 1] = uint8_t(scaled[i] >> 8);
        rgba[i * 4 + 2] = uint8_t(scaled[i]);
        rgba[i * 4 + 3] = uint8_t(scaled[i] >> 24);
    }
    const int flags = squish::kDxt1 | squish::kColourRangeFit;
    std::vector<uint8_t> blocks(size_t(squish::GetStorageRequirements(int(kMinimap), int(kMinimap), flags)));
    for (auto _ : state) {
        squish::CompressImage(rgba.data(), int(kMinimap), int(kMinimap), blocks.data(), flags);
        benchmark::DoNotOptimize(blocks.data());
    }
    std::vector<uint8_t> back(rgba.size());
    squish::DecompressImage(back.data(), int(kMinimap), int(kMinimap), blocks.data(), flags);
    std::vector<uint32_t> decoded(scaled.size());
    for (size_t i = 0; i < decoded.size(); ++i)
        decoded[i] = 0xFF000000u | (uint32_t(back[i * 4]) << 16) | (uint32_t(back[i * 4 + 1]) << 8) | back[i * 4 + 2];
    state.counters["mean_error"] = MeanError(decoded);
}

// MinimapSquish starts from pixels that are already scaled, while MinimapOurs scales inside its
// loop. This time is the share to bear in mind when comparing those two.
void MinimapScaleOnly(benchmark::State& state)
{
    const std::vector<uint32_t>& picture = MapPicture();
    for (auto _ : state) {
        std::vector<uint32_t> scaled =
            ScaleTexels(picture.data(), kPicture, kPicture, kMinimap, kMinimap, D3DX_FILTER_BOX);
        benchmark::DoNotOptimize(scaled.data());
    }
}

// A spells file of about half a megabyte in its text form.
std::vector<uint8_t> SpellsFile(int seed)
{
    DXML::Node root("Spells");
    DXML::Node& spells = root.AddNode("spells");
    for (int i = 0; i < 2600; ++i) {
        DXML::Node& spell = spells.AddNode("Spell");
        // The seed is part of the id, so files made with different seeds have no spell id in
        // common: spell_1_0 beside spell_2_0.
        spell.SetOrAddAttr("id", "spell_" + std::to_string(seed) + "_" + std::to_string(i));
        spell.AddInt("mana", i % 50);
        spell.AddFloat("cooldown", 1.5f + float(i % 7));
        spell.AddString("effect", "effect_" + std::to_string(i % 40));
        spell.AddNode("Target").SetOrAddAttr("kind", i % 2 ? "enemy" : "ally");
    }
    std::vector<uint8_t> bytes;
    DXML::Node::SaveToXML(&root, bytes, DXML::SAVE_TEXT_UTF8);
    return bytes;
}

void SpellsMerge(benchmark::State& state)
{
    const std::vector<uint8_t> first = SpellsFile(1), second = SpellsFile(2);
    // The table entry is chosen by position, so this index has to follow any reordering of
    // g_MergeFileInfo. The cast is there because the merger takes its context as a plain void
    // pointer.
    void* context = const_cast<FileSystem::MergeFileInfo*>(&FileSystem::g_MergeFileInfo[12]);
    for (auto _ : state) {
        FileSystem::XMLFileMerger merger;
        // Fresh streams in each iteration, so every merge reads both files from their beginning.
        xIo::eBufferStream a(first.data(), first.size()), b(second.data(), second.size());
        benchmark::DoNotOptimize(merger.MergeFiles(&a, &b, context));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(first.size() + second.size()));
}

// What fills the root of a version.
enum class Bulk { attributes, values, children };

// A version of "/perks.xml" of items named from first on, so that two
// versions can share some names (the later one's content wins there).
std::vector<uint8_t> BulkVersion(Bulk bulk, int first, int items)
{
    DXML::Node root("Perks");
    for (int i = first; i < first + items; ++i) {
        const string name = "perk_" + std::to_string(i);
        // The text carries the version's first index, so a shared name has different content in
        // each version: with versions starting at 0 and 500, perk_500 holds value_0_500 in one and
        // value_500_500 in the other.
        const string text = "value_" + std::to_string(first) + "_" + std::to_string(i);
        switch (bulk) {
        case Bulk::attributes:
            root.AddAttrString(name, text);
            break;
        case Bulk::values:
            root.AddString(name, text);
            break;
        case Bulk::children:
            root.AddNode(name).SetOrAddAttr("id", text);
            break;
        }
    }
    std::vector<uint8_t> bytes;
    DXML::Node::SaveToXML(&root, bytes, DXML::SAVE_TEXT_UTF8);
    return bytes;
}

// The items that make a version of about the kilobytes in its text form.
int ItemsFor(Bulk bulk, int kilobytes)
{
    // Measures 1,000 items and scales up. If they took 50,000 bytes, 64 kilobytes would give
    // 65,536 * 1000 / 50,000 = 1310 items. The sample's names have six-digit numbers, longer than
    // those of the real versions, so the files come out somewhat under the size asked for.
    constexpr int sample = 1000;
    const size_t sampleBytes = BulkVersion(bulk, 100000, sample).size();
    // Multiplied in 64 bits, because kilobytes * 1024 * 1000 passes the range of an int a little
    // above 2,000 kilobytes.
    return int(int64_t(kilobytes) * 1024 * sample / int64_t(sampleBytes));
}

// The document is destroyed on return, so the time measured around a call includes freeing the
// tree as well as building it.
void ParseVersion(const std::vector<uint8_t>& bytes)
{
    xIo::eBufferStream stream(bytes.data(), bytes.size());
    Utility::EngineFileStreamInWrap in(&stream, nullptr);
    DXML::Document document;
    document.Load(in, DXML::LOAD_DETECT, nullptr);
    benchmark::DoNotOptimize(document.GetRootPtr());
}

// Both versions parsed, then merged as a mount merges them, each iteration.
void MergeBesideParse(benchmark::State& state, Bulk bulk)
{
    // The second version overrides half the first's items and adds as many.
    const int items = ItemsFor(bulk, int(state.range(0)));
    // With 1,000 items the first version holds perk_0 to perk_999 and the second perk_500 to
    // perk_1499: 500 shared names and 1,500 distinct ones.
    const std::vector<uint8_t> first = BulkVersion(bulk, 0, items), second = BulkVersion(bulk, items / 2, items);
    void* context = const_cast<FileSystem::MergeFileInfo*>(&FileSystem::g_MergeFileInfo[2]);
    using clock = std::chrono::steady_clock;
    // The braces start both sums at zero; a duration declared without them would hold an
    // indeterminate value.
    clock::duration parsed{}, merged{};
    for (auto _ : state) {
        // Parse and merge alternate within one iteration, so a change in the machine's speed
        // during the run falls on both and largely cancels in their ratio.
        const auto t0 = clock::now();
        ParseVersion(first);
        ParseVersion(second);
        const auto t1 = clock::now();
        FileSystem::XMLFileMerger merger;
        xIo::eBufferStream a(first.data(), first.size()), b(second.data(), second.size());
        xIo::eStream* result = merger.MergeFiles(&a, &b, context);
        // The clock is read right after the merge, before the result is checked and before the
        // merger and the streams are destroyed.
        merged += clock::now() - t1;
        parsed += t1 - t0;
        if (!result || result->Size() <= 0)
            state.SkipWithError("not merged");
    }
    const double parseSeconds = std::chrono::duration<double>(parsed).count();
    const double mergeSeconds = std::chrono::duration<double>(merged).count();
    state.counters["parsed_ms"] = parseSeconds * 1e3 / double(state.iterations());
    state.counters["merged_ms"] = mergeSeconds * 1e3 / double(state.iterations());
    // A ratio of the two sums, so it does not depend on the iteration count: 6 ms of parsing and 9
    // ms of merging give 1.5.
    state.counters["merged_per_parsed"] = mergeSeconds / parseSeconds;
    state.counters["items"] = items;
    // Each version's bytes are counted once, though an iteration both parses and merges them, so
    // this rate is for the two steps together.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(first.size() + second.size()));
}

void RootAttributesMerge(benchmark::State& state)
{
    MergeBesideParse(state, Bulk::attributes);
}
void RootValuesMerge(benchmark::State& state)
{
    MergeBesideParse(state, Bulk::values);
}
void RootChildrenMerge(benchmark::State& state)
{
    MergeBesideParse(state, Bulk::children);
}

} // namespace

BENCHMARK(ArchiveMemberOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(ArchiveMemberOpenSSL)->Unit(benchmark::kMillisecond);
BENCHMARK(Bc1Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(Bc1Squish)->Unit(benchmark::kMillisecond);
BENCHMARK(Bc3Ours)->Unit(benchmark::kMillisecond);
BENCHMARK(Bc3Squish)->Unit(benchmark::kMillisecond);
BENCHMARK(SpellsMerge)->Unit(benchmark::kMillisecond);
BENCHMARK(MinimapOurs)->Unit(benchmark::kMillisecond);
BENCHMARK(MinimapSquish)->Unit(benchmark::kMillisecond);
BENCHMARK(MinimapScaleOnly)->Unit(benchmark::kMillisecond);
// The argument reaches MergeBesideParse as state.range(0). Two sizes sixteen times apart show how
// the merge scales: if its cost grows faster than that of parsing, merged_per_parsed rises from
// the small size to the large one.
BENCHMARK(RootAttributesMerge)->Arg(64)->Arg(1024)->ArgName("kilobytes")->Unit(benchmark::kMillisecond);
BENCHMARK(RootValuesMerge)->Arg(64)->Arg(1024)->ArgName("kilobytes")->Unit(benchmark::kMillisecond);
BENCHMARK(RootChildrenMerge)->Arg(64)->Arg(1024)->ArgName("kilobytes")->Unit(benchmark::kMillisecond);
