// The packed file: its bytes, the round trip, the other byte order, the
// statistics, and every damaged form refused with the old texts kept.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "../support/log_capture.h"
#include "../support/test_localizer.h"
#include "game/localization/localization_localizer_text.h"
#include "game/localization/localization_std_loc_file_system.h"
#include "tests/support/temp_folder.h"

namespace {

// File offsets of the stored fields.
constexpr size_t kCount = 12;
// The signature, version, code page and record count take 4 bytes each. The records follow, each
// 36 bytes long and starting with its key and value references. A reference is 8 bytes, the
// string's code and then its pool.
constexpr size_t kRecords = 16;
// 15360 records of 36 bytes are 552960 bytes, and 16 + 552960 = 552976. The table is written at
// full size whatever the record count.
constexpr size_t kPool = 552976;
// The pool starts with its bucket count, and the buckets follow. A bucket is 88 bytes: a 4-byte
// count and 7 entries of 12.
constexpr size_t kBuckets = kPool + 4;
// 552980 + 19200 * 88 = 2242580, the end of the buckets.
constexpr size_t kUsed = 2242580;
constexpr size_t kChars = 2242584;
// The character storage is 1028096 bytes: 2242584 + 1028096 = 3270680.
constexpr size_t kSheetCount = 3270680;
constexpr size_t kSheets = 3270684;
// 256 sheet references of 8 bytes end the file: 3270684 + 2048 = 3272732. A change to any table
// size moves these offsets.
constexpr size_t kFileSize = 3272732;

// Copies the bytes because the offset need not be aligned, and reads them in the host's byte
// order. The caller must keep at + 4 within the string.
uint32_t Get32(const std::string& bytes, size_t at)
{
    uint32_t word;
    std::memcpy(&word, bytes.data() + at, 4);
    return word;
}
void Set32(std::string& bytes, size_t at, uint32_t word) { std::memcpy(bytes.data() + at, &word, 4); }

std::string Thrown(const std::function<void()>& call)
{
    try {
        call();
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

// `three` is the source of the files, and `kept` is the target whose single old text shows whether
// a load replaced the data or left it alone.
struct MemoryDataTest : testing::Test {
    MemoryDataTest()
    {
        three.Set("#Name", "Bob", "Units", "the hero");
        three.Set("#gold", "100", "Units");
        three.Set("#Exit", "Quit", "Menu");
        kept.Set("#kept", "kept");
    }
    // The key's text in the localizer.
    static std::string Text(Localization::LocalizerText& localizer, const char* key)
    {
        string out;
        localizer.LocalizeKey(key, uint32_t(std::strlen(key)), out);
        return out;
    }
    std::string Save(TestLocalizer& from, const char* name, bool bigEndian = false)
    {
        from->SaveMemoryData((folder / name).c_str(), bigEndian);
        return ReadFileBytes(folder / name);
    }
    // The report of loading the bytes into `kept`.
    std::string Load(const std::string& bytes)
    {
        WriteFileBytes(folder / "load.md", bytes);
        return Thrown([&] { kept->LoadMemoryData((folder / "load.md").c_str()); });
    }

    TempFolder folder;
    // Both localizers hold a pointer to it, so it must be declared before them and outlive them.
    xConsole::STDLocFileSystem disk;
    TestLocalizer three{TestLocalizer::kOwn, 1252, &disk};
    TestLocalizer kept{TestLocalizer::kOwn, 1252, &disk};
};

TEST_F(MemoryDataTest, TheFileIsTheHeaderAndTheBlockWithItsTailZeroed)
{
    TestLocalizer pooled;
    pooled->Data().pool.AddString("abc", 3);
    pooled->Data().pool.AddString("de", 2);
    pooled->Data().pool.chars[100] = 'z';   // past the used bytes: written as zero
    const std::string bytes = Save(pooled, "pooled.md");
    ASSERT_EQ(bytes.size(), kFileSize);
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x6D\x64\x6D\x70\x07\xFA\x0F\x00", 8));
    EXPECT_EQ(Get32(bytes, 8), 1252u);
    EXPECT_EQ(Get32(bytes, kPool), 19200u);
    // "abc" and "de" each take a closing zero: 4 + 3 = 7 bytes used.
    EXPECT_EQ(Get32(bytes, kUsed), 7u);
    EXPECT_EQ(bytes.substr(kChars, 7), std::string("abc\0de\0", 7));
    // Zeros to the end of the storage and the sheet count; the first empty
    // sheet reference follows.
    EXPECT_EQ(bytes.find_first_not_of('\0', kChars + 7), kSheets);
}

TEST_F(MemoryDataTest, ALoadedFileGivesTheSameLookupsAndTheSavedLocalizerGoesOn)
{
    Save(three, "three.md");
    EXPECT_EQ(Text(*three, "#name"), "Bob");
    const std::string swapped = Save(three, "swapped.md", true);
    // The other byte order came from a copy.
    EXPECT_EQ(Text(*three, "#GOLD"), "100");
    EXPECT_EQ(swapped.substr(0, 8), std::string("pmdm\x00\x0F\xFA\x07", 8));
    // A count of 3 with its bytes reversed, as a little-endian host reads it.
    EXPECT_EQ(Get32(swapped, kCount), 0x03000000u);
    // Only numbers change their byte order; the characters are written as they stand.
    EXPECT_EQ(swapped.substr(kChars, 6), std::string("#NAME\0", 6));

    LogCapture log(StdLib::LogManager::CHANNEL_STD);
    kept->LoadMemoryData((folder / "three.md").c_str());
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines().back().find("Loaded and converted memory dump. size=3 poolSize="), std::string::npos);
    for (const char* key : {"#NAME", "#Gold", "#exit"})
        EXPECT_EQ(Text(*kept, key), Text(*three, key)) << key;
    // Loading replaces the whole data and does not merge, so the target's own key is gone.
    EXPECT_FALSE(kept->HasKey("#kept", 5));
    EXPECT_EQ(kept->GetKeyComment("#name"), "the hero");
    Localization::KeyList menu;
    kept->GetSheetKeys("MENU", menu);
    ASSERT_EQ(menu.size(), 1u);
    EXPECT_EQ(menu[0], "#EXIT");
    string out;
    kept->LocalizeText("#name: #gold", out);
    EXPECT_EQ(out, "Bob: 100");
}

TEST_F(MemoryDataTest, AForeignSignatureOrVersionIsRefusedAndTheMissingFileIsNotCounted)
{
    const std::string good = Save(three, "three.md");
    const std::string swapped = Save(three, "swapped.md", true);
    const std::string name = folder / "load.md";
    // The version is reversed in this file as well, but the signature is checked first and gives
    // the report.
    EXPECT_EQ(Load(swapped), "Invalid memory data file '" + name +
                                 "' - loaded signature 'pmdm', but reader's signature is 'mdmp'!");
    std::string old = good;
    // Only the version at offset 4 changes, to one less than the value written by the save.
    Set32(old, 4, 0x000FFA06);
    EXPECT_EQ(Load(old), "Wrong file data version in '" + name + "'!\r\nTry to rebuild file and start again");
    const int32_t errors = Localization::LocalizerText::GetErrorCount();
    EXPECT_EQ(Thrown([&] { kept->LoadMemoryData((folder / "none.md").c_str()); }),
              "Cannot create input stream '" + folder / "none.md" + "'");
    // A null name is reported as an empty one and, like the missing file, adds no localization
    // error.
    EXPECT_EQ(Thrown([&] { kept->LoadMemoryData(nullptr); }), "Cannot create input stream ''");
    EXPECT_EQ(Localization::LocalizerText::GetErrorCount(), errors);
    EXPECT_EQ(Text(*kept, "#kept"), "kept");
}

TEST_F(MemoryDataTest, EveryDamagedFileIsRefusedAndTheOldTextsStayWhole)
{
    const std::string good = Save(three, "three.md");
    // A string's code holds its place: code % 19200 is the bucket and code / 19200 the entry in
    // it. Code 19205 would mean bucket 5, entry 1.
    const uint32_t keyCode = Get32(good, kRecords);   // record 0's key
    const size_t bucket = kBuckets + (keyCode % 19200) * 88;
    // Skips the bucket's count and the entries before this one. For bucket 5, entry 1 that is
    // 552980 + 5 * 88 + 4 + 12 = 553436.
    const size_t entry = bucket + 4 + (keyCode / 19200) * 12;
    // An entry's first word is the string's offset from the pool's start, where the characters
    // begin at 2242584 - 552976 = 1689608. The second word is its length and the third its value
    // index.
    const size_t keyChars = kChars + (Get32(good, entry) - 1689608);
    // Each case breaks one rule, mostly by the smallest step: one past a limit, or one before the
    // storage. Valid value indexes are 0 to 2 for three records, so 3 is refused. 0xFFFFFFFF marks
    // an empty index or reference. The unused slot is entry 6, the last of the key's own bucket,
    // so only the bucket's count can show that it holds nothing.
    const struct {
        const char* what;
        std::function<void(std::string&)> damage;
    } cases[] = {
        {"empty", [](std::string& b) { b.clear(); }},
        {"header only", [](std::string& b) { b.resize(8); }},
        {"one byte short", [](std::string& b) { b.pop_back(); }},
        {"one byte more", [](std::string& b) { b += '\0'; }},
        {"records past the table", [](std::string& b) { Set32(b, kCount, 15361); }},
        {"sheets past the table", [](std::string& b) { Set32(b, kSheetCount, 257); }},
        {"bucket count", [](std::string& b) { Set32(b, kPool, 19199); }},
        {"used past the storage", [](std::string& b) { Set32(b, kUsed, 1028097); }},
        {"eight entries", [&](std::string& b) { Set32(b, bucket, 8); }},
        {"offset before the storage", [&](std::string& b) { Set32(b, entry, 1689607); }},
        {"string past used", [&](std::string& b) { Set32(b, entry + 4, Get32(b, kUsed)); }},
        {"no zero after the string", [&](std::string& b) { b[keyChars + 5] = 'x'; }},
        {"zero inside the string", [&](std::string& b) { b[keyChars + 2] = '\0'; }},
        {"value index past the records", [&](std::string& b) { Set32(b, entry + 8, 3); }},
        {"key without its record", [&](std::string& b) { Set32(b, entry + 8, 0xFFFFFFFF); }},
        {"reference to an unused slot", [&](std::string& b) { Set32(b, kRecords + 8, 6 * 19200 + keyCode % 19200); }},
        {"reference to another pool", [&](std::string& b) { Set32(b, kRecords + 4, 1); }},
        {"empty value reference", [&](std::string& b) { Set32(b, kRecords + 8, 0xFFFFFFFF); }},
        {"empty sheet reference", [&](std::string& b) { Set32(b, kSheets, 0xFFFFFFFF); }},
    };
    const std::string message = "Damaged memory data file '" + folder / "load.md" + "'";
    for (const auto& c : cases) {
        // Starts from the good bytes each time, so the damages do not add up.
        std::string bytes = good;
        c.damage(bytes);
        EXPECT_EQ(Load(bytes), message) << c.what;
        // The old data must survive each refusal, so nothing may be taken over before the whole
        // file has been checked.
        EXPECT_EQ(Text(*kept, "#kept"), "kept") << c.what;
        EXPECT_EQ(kept->Data().recordCount, 1u) << c.what;
    }
    // The undamaged bytes load through the same path, which shows that the refusals came from the
    // damage alone.
    EXPECT_EQ(Load(good), "");
}

TEST_F(MemoryDataTest, WithoutThrowingADamagedFileIsReportedAndTheGameGoesOn)
{
    kept->SetThrowOnError(false);
    ReportRecorder reports;
    // Four bytes with the right signature, so the refusal is for the size. Nothing is thrown, and
    // the report goes to the recorder instead.
    EXPECT_EQ(Load("mdmp"), "");
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_NE(reports.lines[0].find("Damaged memory data file '" + folder / "load.md" + "'"), std::string::npos);
    EXPECT_EQ(Text(*kept, "#kept"), "kept");
}

TEST_F(MemoryDataTest, TheStatisticsAreLoggedWhenAFileIsWrittenAndAnEmptyLocalizerWritesAValidFile)
{
    LogCapture log(StdLib::LogManager::CHANNEL_STD);
    Save(three, "three.md");
    // Ten strings: 3 keys, 3 values, the comment "the hero", "", "Units", "Menu".
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Distribution:\r\n", "1=10\r\n", "2=0\r\n", "3=0\r\n", "4=0\r\n",
                                                  "5=0\r\n", "6=0\r\n", "7=0\r\n", "0=19190\r\n",
                                                  "conds=10 average=3.33333\r\n", "poolSize=52\r\n", "dataSize=3\r\n"}));

    TestLocalizer empty(TestLocalizer::kOwn, 0, &disk);
    // Building the empty localizer writes to this channel too, so its lines are dropped before the
    // save.
    log.Clear();
    Save(empty, "empty.md");
    ASSERT_EQ(log.Lines().size(), 12u);
    // No strings divided by no records gives nan, and the save goes on.
    EXPECT_EQ(log.Lines()[9], "conds=0 average=nan\r\n");
    EXPECT_EQ(Load(ReadFileBytes(folder / "empty.md")), "");
    // The code page comes from the file, so a valid empty file also takes the target back to 0.
    EXPECT_EQ(kept->Data().codePage, 0);
    EXPECT_FALSE(kept->HasKey("#kept", 5));
}

TEST_F(MemoryDataTest, ARecordWhoseKeyLostItsIndexOrAnUnwritableFileIsNotWritten)
{
    Localization::LocalizationData& data = three->Data();
    // Record 1 is "#GOLD", and its entry must lead back to index 1. With three records, 7 is out
    // of range.
    data.pool.GetEntry(data.records[1].key).valueIdx = 7;
    EXPECT_EQ(Thrown([&] { three->SaveMemoryData((folder / "bad.md").c_str(), false); }),
              "Something wrong with keys: #GOLD has too big value index 7");
    // The records are checked before the file is opened, so a refused save leaves no file behind.
    EXPECT_FALSE(FileExists(folder / "bad.md"));
    // Mended so that the next save gets past the check and fails only on opening its file.
    data.pool.GetEntry(data.records[1].key).valueIdx = 1;
    const std::string inFolder = folder / "no/such/folder/x.md";
    EXPECT_EQ(Thrown([&] { three->SaveMemoryData(inFolder.c_str(), false); }),
              "Cannot open file '" + inFolder + "' for writing");
}

}  // namespace
