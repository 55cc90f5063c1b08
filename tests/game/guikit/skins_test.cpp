// Skins: their descriptions, the change of skin with the logic windows it
// leaves, and the editor's saving of windows and default values.
#include <gtest/gtest.h>

#include "game/guikit/guikit_logic_window.h"
#include "game/guikit/guikit_visual_window.h"
#include "game/xml/xml_document.h"
#include "skin_files.h"

namespace {

using GuiTest::Component;

class Skins : public GuiTest::SkinFilesTest {
protected:
    // A failed load is recorded with EXPECT because ASSERT cannot be used in a function that
    // returns a value. The document is returned even then, so the caller's checks still run and
    // may fail as well.
    std::unique_ptr<DXML::Document> Written(const std::filesystem::path& path)
    {
        auto document = std::make_unique<DXML::Document>();
        EXPECT_TRUE(document->Load(path.string(), DXML::LOAD_DETECT, false)) << path;
        return document;
    }
};

TEST_F(Skins, AFifthSkinOrADuplicateIsRefusedAndPathsAreJoinedPlainly)
{
    // A settings object of its own, without start-up: the paths need only the platform that SetUp
    // registered.
    GUI::DataSettings settings;
    ReportRecorder reports;
    for (const char* name : {"A", "B", "C", "D"})
        EXPECT_TRUE(settings.AddSkinInfo(name, std::string("Skins/") + name + "/", "Win/", "Tpl/", "Reg.xml"));
    // The fifth skin is refused by returning false and reporting the size it would have needed, 5.
    // The four already held stay as they were.
    EXPECT_FALSE(settings.AddSkinInfo("E", "Skins/E/", "Win/", "Tpl/", "Reg.xml"));
    EXPECT_EQ(reports.lines, std::vector<std::string>{"GUI/DataSettings(0) : StackArray<4>: overflow 5"});
    EXPECT_EQ(settings.GetSkinCount(), 4);
    // Skins are indexed from 0 in the order they were added, so 1 is B.
    const GUI::SkinInfo& b = settings.GetSkin(1);
    EXPECT_EQ(b.registryPath, "/Gui/Skins/B/Reg.xml");
    EXPECT_EQ(b.windowsPath, "/Gui/Skins/B/Win/");
    EXPECT_EQ(b.templatesPath, "/Gui/Skins/B/Tpl/");
    // The editor's path starts from the temporary folder instead of /Gui/, with the same skin and
    // windows folders after it.
    EXPECT_EQ(b.editorWindowsPath, editorRoot.string() + "/Skins/B/Win/");

    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    // A second, nearly empty object makes sure that the repeated A is refused for its name and not
    // for lack of room.
    GUI::DataSettings other;
    other.AddSkinInfo("A", "a/", "w/", "t/", "r.xml");
    EXPECT_FALSE(other.AddSkinInfo("A", "b/", "w/", "t/", "r.xml"));
    EXPECT_FALSE(other.SetCurrentSkin("a"));  // exact names
    bool duplicate = false;
    bool unknown = false;
    // Both messages are looked for anywhere in the log, so other error lines do no harm.
    for (const std::string& line : errors.Lines()) {
        duplicate = duplicate || line.find("duplicate skin = A") != std::string::npos;
        unknown = unknown || line.find("cannot find skin  a") != std::string::npos;
    }
    EXPECT_TRUE(duplicate);
    EXPECT_TRUE(unknown);
}

TEST_F(Skins, FiveSkinsInTheFileLoadTheFirstFour)
{
    std::string skins = "<skins>";
    // All five entries share the folder of Default, whose files exist in the map. Only the number
    // of skins is unusual.
    for (const char* name : {"Default", "S2", "S3", "S4", "S5"})
        skins += GuiTest::Skin(name, "Skins/Default/", "Registry.xml");
    files.files["/Gui/skins.xml"] = skins + "</skins>";
    ReportRecorder reports;
    // A skin too many does not make start-up fail: it is reported and left out.
    EXPECT_TRUE(StartUp());
    EXPECT_EQ(reports.lines, std::vector<std::string>{"GUI/DataSettings(0) : StackArray<4>: overflow 5"});
    EXPECT_EQ(app.GetDataSettings().GetSkinCount(), 4);
}

TEST_F(Skins, TheSkinInForceOrAlreadyPendingIsNotSetAgain)
{
    ASSERT_TRUE(StartUp());
    // The capture begins after start-up, whose own lines would otherwise spoil the check for an
    // empty log.
    LogCapture log(StdLib::LogManager::CHANNEL_STD);
    app.SetSkin("Default", false, true);
    app.SetSkinDeferred("Default");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(app.GetPendingSkinName(), "");

    app.SetSkinDeferred("Other");
    EXPECT_EQ(app.GetPendingSkinName(), "Other");
    // The first request for Other may have logged something. Clearing the log leaves only what the
    // repeated request writes, which must be nothing.
    log.Clear();
    app.SetSkinDeferred("Other");
    EXPECT_TRUE(log.Lines().empty());
    // A deferred change only notes the name. The skin in force stays until the next Update, which
    // makes the change and empties the pending name.
    EXPECT_EQ(app.GetCurrentSkinName(), "Default");
    app.Update(0.0f);
    EXPECT_EQ(app.GetCurrentSkinName(), "Other");
    EXPECT_EQ(app.GetPendingSkinName(), "");
    // Other registers its Menu.xml under the same key MainMenu, so the lookup by that name works
    // in both skins.
    EXPECT_NE(app.GetVisualWindow("MainMenu"), nullptr);
}

// A change of skin at run time left logic windows on deleted windows.
TEST_F(Skins, AfterAChangeOfSkinEveryLogicWindowFindsItsLayoutAgainOrNone)
{
    ASSERT_TRUE(StartUp());
    GUI::LogicWindow menu("MainMenu");
    GUI::LogicWindow credits("Credits");
    ASSERT_NE(credits.GetVisualWindow(), nullptr);
    // Only the menu is opened, so the change of skin meets one open and one closed logic window.
    ASSERT_TRUE(menu.Open(2, 0));
    LogCapture log(StdLib::LogManager::CHANNEL_STD);
    app.SetSkin("Other", false, true);
    ASSERT_NE(menu.GetVisualWindow(), nullptr);
    // Back is the first child in Other's layout, where Default's menu has PlayButton. The name
    // therefore proves that the window was bound to the new layout.
    EXPECT_EQ(menu.GetRootComponent()->GetChild(0)->GetName(), "Back");
    // Other's registry has no Credits entry, so this logic window must end with a null layout and
    // not with the deleted one.
    EXPECT_EQ(credits.GetVisualWindow(), nullptr);
    EXPECT_TRUE(menu.IsOpened());
    std::vector<std::string> steps;
    for (const std::string& line : log.Lines()) {
        const size_t at = line.find("[Startup][SetSkin()] ");
        // The marker is 21 characters long. In a line made of the marker and ">>>> SetSkin start",
        // " start" is found at 33, and 33 - 0 - 21 leaves the 12 characters of ">>>> SetSkin". If
        // " start" is not found, the length becomes huge and substr takes the rest of the line.
        if (at != std::string::npos)
            steps.push_back(line.substr(at + 21, line.find(" start", at) - at - 21));
    }
    // The order matters: windows are closed before they are unloaded, the registry, defaults and
    // templates are loaded before the windows that use them, and the stack is restored once the
    // new windows exist.
    EXPECT_EQ(steps, (std::vector<std::string>{">>>> SetSkin", "    >> Close windows", "    >> Unload windows",
                                               "    >> Load windows registry",
                                               "    >> Load default runtime properties", "    >> Load templates",
                                               "    >> Load all windows", "    >> Restore windows stack",
                                               ">>>> SetSkin"}));
    menu.Close();
}

TEST_F(Skins, SavingAWindowWritesItAndEntersItInANewRegistry)
{
    ASSERT_TRUE(StartUp());
    app.SetSkin("Other", false, true);
    // Neither skin has a window called Options. The save is refused, and the next check shows that
    // no registry is created on the way.
    EXPECT_FALSE(app.SaveWindowAs("Options", "Options.xml", false));
    EXPECT_FALSE(std::filesystem::exists(editorRoot / "Skins" / "Other" / "Registry.xml"));

    ASSERT_TRUE(app.SaveWindowAs("MainMenu", "Saved.xml", false));
    // Other was read from Registry.bin, yet the entry is saved in Registry.xml. That file is new,
    // so the saved window is its only value.
    std::unique_ptr<DXML::Document> registry = Written(editorRoot / "Skins" / "Other" / "Registry.xml");
    EXPECT_EQ(registry->GetRoot().GetName(), "Windows");
    ASSERT_EQ(registry->GetRoot().ValueCount(), 1);
    EXPECT_EQ(registry->GetRoot().GetString("MainMenu"), "Saved.xml");
    std::unique_ptr<DXML::Document> window = Written(editorRoot / "Skins" / "Other" / "Windows" / "Saved.xml");
    EXPECT_EQ(window->GetRoot().GetName(), "Root");
    ASSERT_EQ(window->GetRoot().GetNodeCount(), 1);
    // The root component is saved as MainMenu, the window's name, although Menu.xml calls it
    // menu2.
    EXPECT_EQ(window->GetRoot().GetNode(0).GetString("name"), "MainMenu");

    // Without the editor's folder the write fails: reported, not answered true.
    std::filesystem::remove_all(editorRoot / "Skins" / "Other");
    ReportRecorder reports;
    EXPECT_FALSE(app.SaveWindowAs("MainMenu", "Saved.xml", false));
    EXPECT_FALSE(reports.lines.empty());
}

TEST_F(Skins, SavingTheDefaultValuesWritesEveryClassByItsKey)
{
    ASSERT_TRUE(StartUp());
    app.SaveDefaultPropertyValues();
    std::unique_ptr<DXML::Document> values = Written(editorRoot / "Skins" / "Default" / "DefaultPropertyValues.xml");
    EXPECT_EQ(values->GetRoot().GetName(), "DefaultPropertyValues");
    const DXML::Node& box = values->GetRoot().GetNode("TESTBOX");
    // The file read at start-up gives TESTBOX a width of 77 and the caption Hi. What is saved is
    // 30 and "caption", so the values of that file are not simply written back.
    EXPECT_EQ(box.GetInt("width"), 30);
    EXPECT_EQ(box.GetString("caption"), "caption");
    EXPECT_FALSE(values->GetRoot().GetNode("TESTCLICKY").HasValue("note"));
    // Declared properties only: the pair's link comes with its children.
    EXPECT_TRUE(values->GetRoot().HasNode("TESTPAIR"));
    EXPECT_FALSE(values->GetRoot().GetNode("TESTPAIR").HasValue("label"));
}

TEST_F(Skins, InDesignModeTheListedDefaultsAreTakenByNameWhateverTheCase)
{
    // The list supplies names, not values: width comes out as 77 and not 0, and the caption as Hi
    // and not empty, both from DefaultPropertyValues.xml. The entry nothing yields no result,
    // which leaves two.
    files.files["/Gui/Skins/Default/DefaultPropertyList.xml"] =
        "<List><TESTBOX><i_WIDTH>0</i_WIDTH><s_Caption/><b_nothing>true</b_nothing></TESTBOX></List>";
    ASSERT_TRUE(StartUp());
    EXPECT_TRUE(app.GetDefaultPropertyList("TestBox").empty());  // design mode only
    app.SetEditMode(true);
    // Start-up ran with edit mode off and left the list empty, so the defaults are read again now
    // that it is on.
    app.InitDefaultRuntimePropertiesFromFile();
    const std::vector<GUI::NamedValue>& listed = app.GetDefaultPropertyList("testbox");
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].first, "width");
    EXPECT_EQ(listed[0].second.intValue, 77);
    EXPECT_EQ(listed[1].first, "caption");
    EXPECT_EQ(listed[1].second.stringValue, "Hi");

    // The top window takes the values of the file as it is now.
    GUI::LogicWindow menu("MainMenu");
    // The menu has to be open before the reload, since it is the top window that receives the new
    // values.
    ASSERT_TRUE(menu.Open(2, 0));
    files.files["/Gui/Skins/Default/DefaultPropertyValues.xml"] =
        "<DefaultPropertyValues><TESTBOX><i_width>88</i_width></TESTBOX></DefaultPropertyValues>";
    app.ReloadDefaultRuntimeProperties();
    // QuitButton sets no width in its layout, so it shows the reloaded default of 88.
    EXPECT_EQ(menu.GetRootComponent()->FindByName("QuitButton")->GetPropertyValue(GuiTest::Id("width")).intValue, 88);
    // The application is shared with later tests, so edit mode must not stay on.
    app.SetEditMode(false);
    menu.Close();
}

// A stashed window that was destroyed used to be opened again from the stash.
TEST_F(Skins, AStashedWindowThatWentAwayIsNotOpenedAgain)
{
    ASSERT_TRUE(StartUp());
    {
        GUI::LogicWindow credits("Credits");
        ASSERT_TRUE(credits.Open(2, 0));
        // The stack is saved while credits is still open, so that the stash has an entry for it.
        ASSERT_TRUE(app.SaveWindowsStack());
        credits.Close();
    }
    // The inner block has ended and credits no longer exists. Restoring must skip its entry and
    // leave no window open.
    app.RestoreWindowsStack();
    EXPECT_TRUE(app.GetWindows().empty());
}

}  // namespace
