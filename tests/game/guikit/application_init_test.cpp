// The application's start-up: its timed steps in order and what stops it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/guikit/controls/guikit_platform.h"
#include "game/guikit/guikit_color_table.h"
#include "game/guikit/guikit_application.h"
#include "game/guikit/guikit_tagged_text_settings.h"
#include "memory_files.h"
#include "recording_drivers.h"
#include "tagged_text_file.h"
#include "tests/game/support/log_capture.h"

namespace {

// Defined ahead of initCursor, which uses it: within one source file globals are constructed in
// order of definition and destroyed in reverse.
GuiTest::Journal cursorJournal;
// The application keeps the cursor: it lives as long.
GuiTest::RecordingCursor initCursor(cursorJournal, "init");

class ApplicationInit : public ::testing::Test {
protected:
    // Puts in memory the files start-up reads, except /gui/settings.xml, which a test adds through
    // Settings or leaves out to see start-up stop.
    ApplicationInit()
    {
        platform.rootPath = "/gui/";
        platform.commonPath = "/gui/common/";
        GUI::Platform::SetCurrentPlatform(&platform);
        files.files["/gui/common/taggedText.xml"] = GuiTest::TaggedTextFile();
        files.files["/gui/common/colors.xml"] = "<colors/>";
        // The paths below follow from this text: root /gui/, skin folder skins/Default/ and
        // registry name Registry.xml give /gui/skins/Default/Registry.xml, and the templates
        // folder gives /gui/skins/Default/templates/.
        files.files["/gui/skins.xml"] =
            "<skins><default><s_folder>skins/Default/</s_folder><s_windows_dir>windows/</s_windows_dir>"
            "<s_templates_dir>templates/</s_templates_dir>"
            "<s_windows_registry_filename>Registry.xml</s_windows_registry_filename></default></skins>";
        files.files["/gui/skins/Default/Registry.xml"] = "<Windows/>";
        files.files["/gui/skins/Default/templates/templates.xml"] = "<templates/>";
    }
    ~ApplicationInit() override
    {
        // The platform object is a member of this fixture, so the pointer to it is taken back
        // before it is destroyed.
        GUI::Platform::SetCurrentPlatform(nullptr);
        // Start-up made the colour table: the next test makes its own.
        if (Dwcolors::ColorTable::Exists())
            Dwcolors::ColorTable::Destroy();
    }

    // The skin is always default; the mouse part is passed as raw XML so that a test can leave it
    // out or malform it.
    void Settings(const std::string& mouse)
    {
        files.files["/gui/settings.xml"] = "<settings><s_current_skin>default</s_current_skin>" + mouse + "</settings>";
    }
    // The texts of the start-up lines after their "[Startup][Init()] ".
    std::vector<std::string> StartupTexts() const
    {
        std::vector<std::string> texts;
        for (const std::string& line : log.Lines()) {
            const size_t at = line.find("[Startup][Init()] ");
            if (at == std::string::npos)
                continue;
            // 18 is the length of "[Startup][Init()] ": 9 for the first bracket, 8 for the second
            // and a space.
            std::string text = line.substr(at + 18);
            // The seconds vary: keep what comes before them.
            const size_t in = text.find(" started in ");
            // A line with a time is cut before " started in "; one without it loses its line end.
            // "    >> Load settings started in 0.01" becomes "    >> Load settings".
            texts.push_back(in == std::string::npos ? text.substr(0, text.find_last_not_of("\r\n") + 1)
                                                    : text.substr(0, in));
        }
        return texts;
    }

    GUI::Platform platform;
    GuiTest::MemoryFiles files;
    GUI::Application& app = GUI::GetApplication();
    LogCapture log{StdLib::LogManager::CHANNEL_STD};
    ReportRecorder reports;
};

TEST_F(ApplicationInit, TheStepsAreLoggedInOrderWithTheirIndents)
{
    Settings("<Mouse><f_inputCursorBlinkTime>0.5</f_inputCursorBlinkTime></Mouse>");
    ASSERT_TRUE(app.Init(true, true, &initCursor, &files)) << (reports.lines.empty() ? "" : reports.lines[0]);
    EXPECT_TRUE(reports.lines.empty());
    EXPECT_EQ(app.GetCursorDriver(), &initCursor);
    EXPECT_EQ(app.GetFileStreamProvider(), &files);
    EXPECT_FLOAT_EQ(GUI::Application::InputCursorBlinkTime(), 0.5f);
    // The steps between the two outer lines are indented by four spaces. The whole list is
    // compared, so a step added, dropped or moved in Init has to be changed here too.
    const std::vector<std::string> expected{
        ">>>> Application::Init starting...",
        "    >> Create TXML cache",
        "    >> Init cursor driver",
        "    >> Load settings",
        "    >> Apply settings",
        "    >> load PlainResourcesManager",
        "    >> load ColorTable",
        "    >> load PriorityKeyMap",
        "    >> load textures xml",
        "    >> load fonts",
        "    >> load texture units xml",
        "    >> load texture sets xml",
        "    >> load skins",
        "    >> init fabric",
        "    >> Set skin",
        "    >> init actions manager",
        "    >> Logic Windows Initialize",
        ">>>> Application::Init",
    };
    EXPECT_EQ(StartupTexts(), expected);
    // Searched among all lines because this message does not bear the "[Startup]" mark and
    // StartupTexts skips it.
    bool told = false;
    for (const std::string& line : log.Lines())
        told = told || line.find("[GUI][Init()] Creating GUI application from  text  files...") != std::string::npos;
    EXPECT_TRUE(told);
}

TEST_F(ApplicationInit, ASettingsFileWithoutItsMouseValueStopsStartUpReported)
{
    struct Case {
        const char* mouse;
        const char* why;
    };
    // No Mouse section, a section without the value, and a value stored as text, "slow", where a
    // float is wanted.
    for (const Case& c : {Case{"", "Mouse"}, Case{"<Mouse/>", "inputCursorBlinkTime"},
                          Case{"<Mouse><s_inputCursorBlinkTime>slow</s_inputCursorBlinkTime></Mouse>", "inputCursorBlinkTime"}}) {
        Settings(c.mouse);
        reports.lines.clear();
        log.Clear();
        EXPECT_FALSE(app.Init(true, true, &initCursor, &files)) << c.mouse;
        ASSERT_EQ(reports.lines.size(), 1u) << c.mouse;
        // rfind with position 0 matches at the start alone, so this checks the prefix; what
        // follows the colon may differ by case.
        EXPECT_EQ(reports.lines[0].rfind("GUI/Application::Init(0) : Cannot load file \"/gui/settings.xml\": ", 0), 0u)
            << reports.lines[0];
        // The rest is skipped.
        const std::vector<std::string> texts = StartupTexts();
        ASSERT_GE(texts.size(), 2u);
        // One line follows "Load settings" and it is the last, so "Apply settings" and the later
        // steps did not run.
        EXPECT_EQ(texts[texts.size() - 2], "    >> Load settings") << c.mouse;
    }
}

TEST_F(ApplicationInit, AMissingOrBrokenFileStopsStartUpReported)
{
    EXPECT_FALSE(app.Init(true, true, &initCursor, &files));
    // For the settings an absent file is reported as "Cannot find" and one that does not parse as
    // "Cannot load". The absent taggedText.xml further down is reported as "Cannot load" too.
    EXPECT_EQ(reports.lines, (std::vector<std::string>{"GUI/Application::Init(0) : Cannot find file \"/gui/settings.xml\""}));
    reports.lines.clear();
    files.files["/gui/settings.xml"] = "<settings";
    EXPECT_FALSE(app.Init(true, true, &initCursor, &files));
    ASSERT_FALSE(reports.lines.empty());
    EXPECT_EQ(reports.lines.back(), "GUI/Application::Init(0) : Cannot load file \"/gui/settings.xml\"");
    reports.lines.clear();
    Settings("<Mouse><f_inputCursorBlinkTime>0.25</f_inputCursorBlinkTime></Mouse>");
    files.files.erase("/gui/common/taggedText.xml");
    EXPECT_FALSE(app.Init(true, true, &initCursor, &files));
    EXPECT_EQ(reports.lines,
              (std::vector<std::string>{"GUI/Application::Init(0) : Cannot load file \"/gui/common/taggedText.xml\""}));
}

TEST_F(ApplicationInit, TheRichTextSettingsAreReadAndAFileLackingAPartStopsStartUp)
{
    Settings("<Mouse><f_inputCursorBlinkTime>0.25</f_inputCursorBlinkTime></Mouse>");
    // A copy, not a reference: the settings are global and Init overwrites them, so the old values
    // are put back at the end.
    const GUI::TaggedTextSettings kept = GUI::GetTaggedTextSettings();
    std::string file = GuiTest::TaggedTextFile();
    // 21 characters are "<i_maxTextLength>1024", so the closing tag stays in place. Were the text
    // not there, replace would throw out_of_range at npos.
    file.replace(file.find("<i_maxTextLength>1024"), 21, "<i_maxTextLength>300");
    files.files["/gui/common/taggedText.xml"] = file;
    EXPECT_TRUE(app.Init(true, true, &initCursor, &files));
    const GUI::TaggedTextSettings& settings = GUI::GetTaggedTextSettings();
    EXPECT_EQ(settings.defaultStyle.face, "Plain");
    EXPECT_EQ(settings.defaultParams.align, "TAL_WIDTH");  // when the file names none
    EXPECT_FLOAT_EQ(settings.defaultParams.lineInterval, 1.0f);
    EXPECT_EQ(settings.maxTextLength, 300);

    for (const char* part : {"<StandardText>", "<Defaults>"}) {
        std::string lacking = GuiTest::TaggedTextFile();
        const size_t at = lacking.find(part);
        // part + 1 skips the '<': "<Defaults>" gives "</Defaults>", and the erase takes the
        // section from its opening tag through that closing one.
        const std::string close = std::string("</") + (part + 1);
        lacking.erase(at, lacking.find(close) + close.size() - at);
        files.files["/gui/common/taggedText.xml"] = lacking;
        reports.lines.clear();
        EXPECT_FALSE(app.Init(true, true, &initCursor, &files)) << part;
        ASSERT_EQ(reports.lines.size(), 1u) << part;
        EXPECT_EQ(reports.lines[0].rfind("GUI/Application::Init(0) : Cannot load file \"/gui/common/taggedText.xml\": ", 0),
                  0u)
            << reports.lines[0];
    }
    GUI::GetTaggedTextSettings() = kept;
}

}  // namespace
