// The GUI log line, its console echo, and the colour table.
#include <gtest/gtest.h>

#include "../support/log_capture.h"
#include "game/guikit/controls/guikit_platform.h"
#include "game/guikit/guikit_color_table.h"
#include "game/guikit/guikit_gui_log.h"
#include "game/xml/xml_document.h"
#include "memory_files.h"
#include "tests/support/console_capture.h"

namespace {

TEST(GuiLog, OneLineWholeAndItsConsoleEcho)
{
    LogCapture log(StdLib::LogManager::CHANNEL_STD);
    xTest::eConsoleCapture console;
    // The log call must stay on the line directly below this one, since `__LINE__ + 1` is what the
    // expected text is built from. A line put between them makes the comparison fail.
    const int line = __LINE__ + 1;
    GUI_LOG(StdLib::LogManager::StdLog(), "ready ");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0], std::string(__FILE__) + "(" + std::to_string(line) + "):   [GUI][TestBody()] ready \r\n");
    // Emptied so that the next message is again the only line and sits at index 0.
    log.Clear();
    GUIConsole::WriteLog("%s %d", "ready", 3);
    ASSERT_EQ(log.Lines().size(), 1u);
    // The search starts at the bracket that closes the line number, because the path and number
    // here belong to the place inside the GUI code that writes the log, not to this test.
    EXPECT_NE(log.Lines()[0].find("):   [GUI][__WriteLog()] ready 3\r\n"), std::string::npos) << log.Lines()[0];
    EXPECT_NE(console.Text().find("GUI: ready 3"), std::string::npos) << console.Text();
}

// "Red" and "red" collide once case is ignored, and "gold" and "amber" hold one value in different
// letter case, so the table has to settle both a repeated name and a repeated value.
const char* const kColors = R"(<colors>
  <color name="Red" value="0xFFFF0000"/>
  <color name="red" value="0xFF00FF00"/>
  <color name="short" value="FFF"/>
  <color name="small" value="0x0F"/>
  <color name="white" value="0XFFFFFFFF"/>
  <color name="gold" value="00ABCDEF"/>
  <color name="amber" value="00abcdef"/>
  <color name="broken" value="0xFFGG"/>
  <color value="0x1234"/>
</colors>)";

class ColorTableTest : public ::testing::Test {
protected:
    ColorTableTest() : table(&files) { files.files["/common/colors.xml"] = kColors; }

    // Declared before the table, so it is constructed before its address is passed on and
    // destroyed after the table.
    GuiTest::MemoryFiles files;
    Dwcolors::ColorTable table;
};

TEST_F(ColorTableTest, NamesAndLiterals)
{
    ASSERT_TRUE(table.Load("/common/colors.xml", true));
    for (const char* name : {"red", "RED", "Red"})
        EXPECT_EQ(table.GetColor(name), static_cast<int32_t>(0xFFFF0000)) << name;
    // -2 is the answer when no colour can be given: here for an entry whose text does not parse,
    // below for "blue", which is neither an entry nor a literal.
    EXPECT_EQ(table.GetColor("short"), -2);
    EXPECT_EQ(table.GetColor("small"), 15);
    // Colours are signed 32-bit numbers, so 0xFFFFFFFF comes back as -1.
    EXPECT_EQ(table.GetColor("white"), -1);
    EXPECT_EQ(table.GetColor("broken"), -2);
    EXPECT_EQ(table.GetColor(""), 0x1234);  // a nameless entry is held under ""
    // No entry has this name, so the name itself is read as a hex literal.
    EXPECT_EQ(table.GetColor("ff00ff"), 0xFF00FF);
    EXPECT_EQ(table.GetColor("blue"), -2);
    EXPECT_EQ(table.GetNameByValue(0x00ABCDEF), "amber");
    EXPECT_EQ(table.GetNameByValue(42), "");
    EXPECT_TRUE(table.ContainsValue(15));
    EXPECT_FALSE(table.ContainsValue(16));
}

TEST_F(ColorTableTest, LoadingAgainAddsOnlyNewNames)
{
    ASSERT_TRUE(table.Load("/common/colors.xml", true));
    files.files["/common/colors.xml"] = R"(<colors><color name="red" value="0x1111"/><color name="new" value="0x2222"/></colors>)";
    ASSERT_TRUE(table.Load("/common/colors.xml", false));
    EXPECT_EQ(table.GetColor("new"), -2);  // the same file unforced: nothing read
    ASSERT_TRUE(table.Load("/common/colors.xml", true));
    EXPECT_EQ(table.GetColor("new"), 0x2222);
    // The forced load did read the new text, but a name already held keeps its first value, so
    // 0x1111 is dropped.
    EXPECT_EQ(table.GetColor("red"), static_cast<int32_t>(0xFFFF0000));
}

TEST_F(ColorTableTest, AnUnreadableFileIsReportedAndTheTableKept)
{
    ASSERT_TRUE(table.Load("/common/colors.xml", true));
    ReportRecorder reports;
    EXPECT_FALSE(table.Load("/common/missing.xml", true));
    files.files["/common/bad.xml"] = "<colors><color";
    EXPECT_FALSE(table.Load("/common/bad.xml", true));
    // Broken XML may produce further reports before the table's own, so only a minimum is required
    // and the last line is compared.
    ASSERT_GE(reports.lines.size(), 2u);
    EXPECT_EQ(reports.lines[0], "GUI/ColorTable(0) : Cannot open stream '/common/missing.xml'");
    EXPECT_EQ(reports.lines.back(), "GUI/ColorTable(0) : Cannot open stream '/common/bad.xml'");
    EXPECT_EQ(table.GetColor("red"), static_cast<int32_t>(0xFFFF0000));
}

TEST(ColorTable, HexTexts)
{
    EXPECT_EQ(Dwcolors::ColorTable::ToHexString(255), "ff");
    // Negative values are printed by their 32-bit pattern, and 255 and 0 show that no leading
    // zeros are added.
    EXPECT_EQ(Dwcolors::ColorTable::ToHexString(-1), "ffffffff");
    EXPECT_EQ(Dwcolors::ColorTable::ToHexString(0), "0");
    EXPECT_EQ(Dwcolors::ColorTable::ParseColor("-0x10"), -2);  // the prefix only leads
    EXPECT_EQ(Dwcolors::ColorTable::ParseColor("-010"), -16);
}

TEST(ColorTable, TheOneTableIsMadeFromAFile)
{
    GuiTest::MemoryFiles files;
    files.files["/c.xml"] = R"(<colors><color name="Sky" value="0xFF0000FF"/></colors>)";
    Dwcolors::ColorTable::Create("/c.xml", &files);
    EXPECT_EQ(Dwcolors::ColorTable::Instance().GetColor("sky"), static_cast<int32_t>(0xFF0000FF));
    Dwcolors::ColorTable::Destroy();
    EXPECT_FALSE(Dwcolors::ColorTable::Exists());
}

TEST(GuiPlatform, FoldersComeFromTheGuiNode)
{
    DXML::Document settings;
    DXML::Node& gui = settings.CreateRoot("GUI", true);
    gui.AddString("rootPath", "/interface/");
    gui.AddString("commonPath", "/interface/common/");
    const GUI::Platform platform = GUI::Platform::FromNode(gui);
    GUI::Platform::SetCurrentPlatform(&platform);
    // Folder and file name are simply joined, so the configured path must end in a slash.
    EXPECT_EQ(GUI::Platform::GetCurrentPlatform()->rootPath + "settings.xml", "/interface/settings.xml");
    EXPECT_EQ(GUI::Platform::GetCurrentPlatform()->commonPath, "/interface/common/");
    EXPECT_EQ(GUI::Platform::GetCurrentPlatform()->fontsPath, "");
    // The current platform is held as a pointer to the local above, so it is cleared before that
    // local goes out of scope.
    GUI::Platform::SetCurrentPlatform(nullptr);
}

TEST(GuiFiles, OpeningADocumentFailsWithoutAFileOrOnBrokenText)
{
    GuiTest::MemoryFiles files;
    DXML::Document document;
    EXPECT_FALSE(files.OpenTXML(document, "/none.xml", DXML::LOAD_DETECT));
    files.files["/ok.xml"] = "<root><a/></root>";
    EXPECT_TRUE(files.OpenTXML(document, "/ok.xml", DXML::LOAD_TEXT));
    EXPECT_EQ(document.GetRoot().GetNodeCount(), 1);
    files.files["/bad.xml"] = "<root";
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    EXPECT_FALSE(files.OpenTXML(document, "/bad.xml", DXML::LOAD_DETECT));
}

}  // namespace
