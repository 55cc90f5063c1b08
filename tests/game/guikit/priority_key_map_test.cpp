// The priority key map and its "keymap" file.
#include <gtest/gtest.h>

#include <string>

#include "../support/log_capture.h"
#include "game/guikit/guikit_priority_key_map.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "game/stdlib/stdlib_stream_memory.h"
#include "memory_files.h"

namespace {

// A stream whose read stops halfway, or one that is not open.
class BrokenStream : public StdLib::MemoryStreamIn {
public:
    // The text is passed on as a pointer and a size. The string belongs to the file map, which
    // outlives the load.
    BrokenStream(const std::string& text, bool open) : MemoryStreamIn(static_cast<int>(text.size()), text.data()), open_(open) {}
    // Integer division: for the nine characters of "41 A 42 B" only four are read, "41 A", and the
    // number returned is short as well.
    int Read(void* buffer, int count) override { return MemoryStreamIn::Read(buffer, count / 2); }
    bool IsOpen() const override { return open_; }

private:
    bool open_;
};

class BrokenFiles : public GuiTest::MemoryFiles {
public:
    // An unknown name gives null, a known one a stream that may report itself as not open, so the
    // two failures can be tested apart. The new stream is handed to the caller.
    StdLib::IStreamIn* Open(const char* name) override
    {
        const auto found = files.find(name);
        return found == files.end() ? nullptr : new BrokenStream(found->second, open);
    }
    bool open = true;
};

TEST(PriorityKeyMap, PairsUpToTheFirstBadOneTheFirstOfAKeyWinningAndLoadsAppending)
{
    GuiTest::MemoryFiles files;
    // Keys are hexadecimal in either case, and spaces, tabs and both kinds of line end separate
    // the words. "1E c" repeats the key of "1e a" and loses to it.
    files.files["/loc/keymap"] = "1e a\n30\tb\r\n1E c";
    GUI::PriorityKeyMap map;
    map.Load(&files, "/loc/");
    EXPECT_EQ(map.Find(0x1E), "a");
    EXPECT_EQ(map.Find(0x30), "b");
    EXPECT_EQ(map.Find(0x31), "");
    // Compares addresses: a key that is not found gives a reference to the shared empty string,
    // not to a temporary.
    EXPECT_EQ(&map.Find(0x31), &StrUtils::EmptyString());

    // A 0x prefix is accepted. "1e z" does not replace the "a" of the first load, and "zz" is no
    // number, so reading stops there and "32 w" is never reached.
    files.files["/other/keymap"] = "0x31 x 1e z zz y 32 w";
    map.Load(&files, "/other/");
    EXPECT_EQ(map.Find(0x31), "x");
    EXPECT_EQ(map.Find(0x1E), "a");
    EXPECT_EQ(map.Find(0x32), "");  // after the bad pair

    struct Case {
        const char* text;
        uint32_t key;
        const char* found;
    };
    // "4g" is refused whole, not read as 4, and the pairs before it stay. A key without a value
    // adds nothing. 100000000 needs 33 bits; cut to 32 it would become 0, which is why key 0 is
    // looked up.
    for (const Case& c : {Case{"41 A 4g B 42 C", 0x42, ""}, Case{"41 A 4g B", 0x41, "A"}, Case{"41", 0x41, ""},
                          Case{"100000000 A", 0, ""}, Case{"ffffffff Z", 0xFFFFFFFF, "Z"}}) {
        GuiTest::MemoryFiles one;
        one.files["keymap"] = c.text;
        GUI::PriorityKeyMap fresh;
        fresh.Load(&one, "");
        EXPECT_EQ(fresh.Find(c.key), c.found) << c.text;
    }
}

TEST(PriorityKeyMap, MissingUnopenableShortAndOversizedFiles)
{
    ReportRecorder reports;
    GUI::PriorityKeyMap map;
    GuiTest::MemoryFiles none;
    // A missing file is not an error: nothing is reported.
    map.Load(&none, "/loc/");
    EXPECT_TRUE(reports.lines.empty());

    BrokenFiles files;
    files.files["/loc/keymap"] = "41 A 42 B";  // half arrives: "41 A"
    files.open = false;
    map.Load(&files, "/loc/");
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"StdControls/PriorityKeyMap(0) : Cannot open stream '/loc/keymap'"}));
    EXPECT_EQ(map.Find(0x41), "");

    files.open = true;
    {
        OutputFlagsGuard flags(Debug::OUTPUT_MESSAGEBOX | Debug::OUTPUT_LOG);
        LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
        // A short read raises an assertion, yet the part that did arrive is still parsed, so 41 is
        // found and 42 is not.
        map.Load(&files, "/loc/");
        bool asserted = false;
        for (const std::string& line : errors.Lines())
            asserted = asserted || line.find("readedCount == static_cast<int>(input.size())") != std::string::npos;
        EXPECT_TRUE(asserted);
    }
    EXPECT_EQ(map.Find(0x41), "A");
    EXPECT_EQ(map.Find(0x42), "");

    GuiTest::MemoryFiles big;
    // The pair at the front is good, so only the size, four bytes over 1 MiB, can keep key 43 out
    // of the map.
    big.files["keymap"] = "43 C" + std::string(1 << 20, ' ');
    reports.lines.clear();
    map.Load(&big, "");
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"StdControls/PriorityKeyMap(0) : File is too large: 'keymap'"}));
    EXPECT_EQ(map.Find(0x43), "");
}

TEST(PriorityKeyMap, TheProgramHasOne)
{
    EXPECT_EQ(&GUI::GetPriorityKeyMap(), &GUI::GetPriorityKeyMap());
}

}  // namespace
