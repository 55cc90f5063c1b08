/*
 * Checks the table of localized texts: loading it from .lng files, looking keys up, walking a
 * prefix, editing, writing groups back, and showing times. The fixture mounts a folder and reloads
 * eItems, which all tests share, so each test starts from the texts on disk. The storing tests
 * write to a temporary folder, mount it instead and compare the keys then listed. The time test
 * depends on the order of its steps, because month names stay once they are accepted.
 */
#include "loombase/text_local.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "io/repository.h"
#include "io/sdl_writer.h"
#include "support/throwing_handler.h"
#include "tests/support/console_capture.h"
#include "tests/support/sdl_text.h"
#include "tests/support/temp_folder.h"
#include "test_paths.h"

using xText::xLocal::eItems;
using xText::xLocal::eSelect;

namespace {

// The table loaded from the texts under data/text/.
class LocalTexts : public testing::Test {
protected:
    LocalTexts() { Mount(VARN_TEST_DATA "/text/"); }
    ~LocalTexts() override
    {
        xIo::xRepository::Clear();
        GlobalDestroy("mod");
    }
    static void Mount(const std::string& folder)
    {
        // Cleared first, so a second Mount within a test replaces the folder of the first instead
        // of adding to it.
        xIo::xRepository::Clear();
        xIo::xRepository::Mount(xIo::eFileName(folder), "/", 0);
        // Reading the files anew also drops whatever a test inserted, so what is listed afterwards
        // came from the mounted folder.
        eItems::Get().Reload();
    }
    // Gives "key=text" in the order of the walk, so comparing the result checks the order too.
    static std::vector<std::string> Keys(const string& prefix)
    {
        std::vector<std::string> keys;
        for (eSelect s(prefix); s.Valid(); s.Next())
            keys.push_back(s.Key() + "=" + s.Value());
        return keys;
    }

    // As a member it is in place before the constructor body loads the texts, and it stays until
    // the destructor body has run.
    xTest::eThrowingHandlerGuard guard;
};

TEST_F(LocalTexts, KeysComeFromFolderNameAndGroups)
{
    // Lookup ignores the case of the key. The key "uix" begins like "ui/" but lacks the slash, so
    // a walk of that prefix must pass it by.
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"menu/start", "Begin"},
        {"Menu/Start", "Begin"},
        {"MENU/QUIT", "Leave"},
        {"menu/sub/deep", "Down"},
        {"ui/options/title", "Options"},
        {"ui/options/video/gamma", "Gamma"},
        {"ui/options/video/mode/full", "Full screen"},
        {"ui/a", "A"},
        {"uix", "not below ui/"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(_LT(c.key), c.text) << c.key;
}

TEST_F(LocalTexts, AFileReadLaterWins)
{
    // "#main.lng" sorts before "ui/#shared.lng", which gives ui/ok again.
    EXPECT_STREQ(_LT("ui/ok"), "OK");
}

TEST_F(LocalTexts, UnknownKeysAreAnsweredAsGiven)
{
    // _LT answers an unknown key with the caller's own spelling, capitals included, while
    // LocalString answers null, by which a caller can tell that the text is missing.
    EXPECT_STREQ(_LT("Menu/Missing"), "Menu/Missing");
    EXPECT_STREQ(_LT(nullptr), "");
    EXPECT_EQ(xText::LocalString("menu/missing"), nullptr);
    EXPECT_EQ(xText::LocalString(nullptr), nullptr);
    EXPECT_EQ(eItems::Get().Find("menu"), nullptr);  // a group is no text
    EXPECT_EQ(eItems::Get().Find("ui/readme/ignored"), nullptr);
}

TEST_F(LocalTexts, SelectWalksOnePrefixInKeyOrder)
{
    EXPECT_EQ(Keys("UI/"), (std::vector<std::string>{"ui/a=A", "ui/b=B", "ui/ok=OK", "ui/options/title=Options",
                                                      "ui/options/video/gamma=Gamma",
                                                      "ui/options/video/mode/full=Full screen"}));
    // A prefix is compared as plain text and need not end at a slash: "menu/s" takes in both
    // "menu/start" and the group "menu/sub".
    EXPECT_EQ(Keys("menu/s"), (std::vector<std::string>{"menu/start=Begin", "menu/sub/deep=Down"}));
    EXPECT_TRUE(Keys("zzz").empty());
    EXPECT_EQ(Keys("").size(), eItems::Get().Items().size());
}

TEST_F(LocalTexts, EditsKeepKeysLowerCase)
{
    eItems& items = eItems::Get();
    items.Insert("New/Key", "fresh");
    EXPECT_STREQ(items.Find("new/key"), "fresh");
    // A null text empties the entry but does not remove it: Find then gives "" and not null.
    items.Insert("new/key", nullptr);
    EXPECT_STREQ(items.Find("NEW/KEY"), "");
    items.Rename("NEW/key", "Moved/Key");
    EXPECT_EQ(items.Find("new/key"), nullptr);
    EXPECT_STREQ(items.Find("moved/key"), "");
    // Renaming a key that does not exist must leave the text already at the new key alone.
    items.Rename("absent", "menu/start");
    EXPECT_STREQ(items.Find("menu/start"), "Begin");
    items.Erase("MOVED/KEY");
    items.Erase("absent");
    EXPECT_EQ(items.Find("moved/key"), nullptr);
}

TEST_F(LocalTexts, StoreWritesGroupsThatReadBack)
{
    // The keys are written without the prefix, because the folder the text is read from supplies
    // it again.
    const string text = xTest::Written([](xIo::xSdl::eWriter& w) { eItems::Get().Store(w, "UI/Options/"); });
    // Line ends and the blanks between values are the writer's.
    std::string groups = text;
    // Searching from the start each time removes a run of blanks after a tab one by one.
    for (size_t at; (at = groups.find("\t ")) != std::string::npos;)
        groups.erase(at + 1, 1);
    EXPECT_EQ(groups,
              "{\"title\" \"Options\"}\r\n"
              "{\"video\"\r\n"
              "\t{\"gamma\" \"Gamma\"}\r\n"
              "\t{\"mode\"\r\n"
              "\t\t{\"full\" \"Full screen\"}\r\n"
              "\t}\r\n"
              "}\r\n");

    // Read back from a file that gives the same prefix.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("h17_text_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "interface/text/ui/options");
    // The stream is a temporary, so the file is closed and complete before Mount reads it. The
    // folder gives "ui/options/", and the name "#stored" adds nothing to the keys.
    std::ofstream(folder / "interface/text/ui/options/#stored.lng") << text;
    Mount(folder.string() + "/");
    // The texts are in the table by now, so the files are no longer needed.
    std::filesystem::remove_all(folder);
    EXPECT_EQ(Keys(""), (std::vector<std::string>{"ui/options/title=Options", "ui/options/video/gamma=Gamma",
                                                  "ui/options/video/mode/full=Full screen"}));
}

TEST_F(LocalTexts, StoredKeysWithEmptyComponentsReadBackApart)
{
    // The prefix comes back in three ways: from the folder, from the file's name, or not at all
    // for "#main.lng". The keys differ only in empty components, so "a//b", "a///b" and "a/b"
    // would fall together if a single empty group were lost.
    const struct {
        const char* prefix;  // of the keys, as Store is given it
        const char* file;    // below the text folder
        std::vector<std::string> keys;
    } cases[] = {
        {"UI/Options/", "ui/options/#stored.lng",
         {"a//b", "a///b", "a/b", "/c", "//c", "c", "d/", "d//", "e/f//g/h", "e/f/g", "e//"}},
        {"ui/options", "ui/options.lng", {"a//b", "a///b", "a/b", "/c", "//c", "c", "d/", "d//", "e/f//g/h"}},
        {"", "#main.lng", {"/top", "//top", "top", "a//b", "a/b", "x/", "x//y"}},
    };
    for (const auto& c : cases) {
        // The second case gives Store its prefix without the closing slash, but the keys in the
        // table have it all the same.
        const std::string below = c.prefix[0] ? "ui/options/" : "";
        // Emptied so that the stored text holds this case's keys alone.
        eItems::Get().Items().clear();
        std::map<std::string, std::string> texts;  // in key order, as Keys lists them
        for (const std::string& key : c.keys) {
            texts[below + key] = "text of " + key;
            eItems::Get().Insert((below + key).c_str(), texts[below + key].c_str());
        }
        std::vector<std::string> expected;
        for (const auto& [key, text] : texts)
            expected.push_back(key + "=" + text);
        const string stored = xTest::Written([&](xIo::xSdl::eWriter& w) { eItems::Get().Store(w, c.prefix); });
        TempFolder folder;
        WriteFileBytes(folder / ("interface/text/" + std::string(c.file)), stored);
        Mount(folder.Path());
        EXPECT_EQ(Keys(""), expected) << c.prefix << "\n" << stored;
    }
}

// The C library keeps the year as an int counted from 1900, so the last year is 2147483647 + 1900
// = 2147485547 and the first is -2147483648 + 1900 = -2147481748.
constexpr int64_t lastTime = 67768036191676799;    // in UTC
constexpr int64_t firstTime = -67768040609740800;

// Times beyond the calendar give no text and a warning, whatever form
// would show them.
void ExpectNoDate()
{
    for (int64_t time : {lastTime + 1, firstTime - 1, std::numeric_limits<int64_t>::max(),
                         std::numeric_limits<int64_t>::min()}) {
        // A new capture for each time, so that each text holds one warning only.
        xTest::eConsoleCapture capture;
        EXPECT_EQ(xText::TimeToString(time), "") << time;
        EXPECT_EQ(capture.Text(), "Invalid time " + std::to_string(time) + " (text_local, 52)\n");
    }
}

TEST_F(LocalTexts, TimesFollowTheMonthNamesAndTheFormat)
{
    const char* zone = std::getenv("TZ");
    // Copied because setenv may invalidate what getenv returned. The pointer itself is later only
    // compared with null, which tells an unset variable from an empty one.
    const string saved = zone ? zone : "";
    ::setenv("TZ", "UTC", 1);
    ::tzset();
    const int64_t time = 741476948;  // 30 June 1993, 21:49:08 UTC

    // The fixed English form is checked first, since it is no longer given once twelve month names
    // have been accepted.
    EXPECT_EQ(xText::TimeToString(time), "Wed Jun 30 21:49:08 1993");
    EXPECT_EQ(xText::TimeToString(int64_t(0)), "Thu Jan  1 00:00:00 1970");
    // The first and last seconds whose year an int holds.
    EXPECT_EQ(xText::TimeToString(lastTime), "Wed Dec 31 23:59:59 2147485547");
    EXPECT_EQ(xText::TimeToString(firstTime), "Thu Jan  1 00:00:00 -2147481748");
    ExpectNoDate();

    // Eleven names, with "dec" left out. The failed attempt keeps nothing, so the full list below
    // is still read.
    eItems::Get().Insert("time/month", "jan feb mar apr may jun jul aug sep oct nov");
    EXPECT_EQ(xTest::ErrorTextOf([&] { xText::TimeToString(time); }),
              "Must be 12 months in localization \"time/month\" (text_local, 38)\n");

    // Twelve names are kept for the rest of the run.
    eItems::Get().Insert("time/month", " jan feb mar apr may\tjun jul aug sep oct nov dec ");
    // "time/format" has no text yet, so the lookup answers with the key itself, which holds no
    // placeholder to fill.
    EXPECT_EQ(xText::TimeToString(time), "time/format");
    eItems::Get().Insert("time/format", "%1%-%2%-%3% %4%:%5%:%6%");
    // The placeholders 1 to 6 stand for year, month name, day, hour, minute and second. Numbers
    // are not padded, so 8 seconds show as "8".
    EXPECT_EQ(xText::TimeToString(time), "1993-jun-30 21:49:8");
    EXPECT_EQ(xText::TimeToString(lastTime), "2147485547-dec-31 23:59:59");
    // Repeated because times are now shown through the month names and the format, and the limits
    // must hold there as well.
    ExpectNoDate();
    eItems::Get().Erase("time/month");
    EXPECT_EQ(xText::TimeToString(time), "1993-jun-30 21:49:8");

    if (zone)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

}  // namespace
