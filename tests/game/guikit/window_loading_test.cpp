// Windows loaded by name from the skin's registry and files, the document
// cache, and what a missing or broken file does.
#include <gtest/gtest.h>

#include "game/guikit/guikit_logic_window.h"
#include "game/guikit/guikit_visual_window.h"
#include "game/guikit/guikit_window_registry.h"
#include "skin_files.h"

namespace {

class WindowLoading : public GuiTest::SkinFilesTest {
protected:
    // Looks for the text anywhere in a captured line, so a prefix put there by the log does not
    // matter.
    static bool Logged(const LogCapture& log, const std::string& text)
    {
        for (const std::string& line : log.Lines())
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }
};

// Follows one start-up through its results: the skin chosen, the windows with the parts their
// templates add, and the default values. The names "mainmenu" and "testBox" are written in another
// case than in the data on purpose, since both lookups ignore it.
TEST_F(WindowLoading, StartUpLoadsTheSkinsWindowsTemplatesAndDefaults)
{
    ReportRecorder reports;
    ASSERT_TRUE(StartUp()) << (reports.lines.empty() ? "" : reports.lines[0]);
    EXPECT_TRUE(reports.lines.empty());
    EXPECT_EQ(app.GetCurrentSkinName(), "Default");
    GUI::VisualWindow* menu = app.GetVisualWindow("mainmenu");
    ASSERT_NE(menu, nullptr);
    GUI::BaseComponent* root = menu->GetRoot();
    EXPECT_EQ(root->GetName(), "MainMenu");
    EXPECT_EQ(root->GetAlias(), "MainMenu");
    ASSERT_EQ(root->GetChildCount(), 2u);
    GUI::BaseComponent* play = root->GetChild(0);
    EXPECT_EQ(play->GetName(), "PlayButton");
    ASSERT_EQ(play->GetChildCount(), 1u);
    EXPECT_EQ(play->GetChild(0)->GetName(), "label");
    // The label did not come as an ordinary child: it is marked as a part of the button's
    // template.
    EXPECT_TRUE(play->GetChild(0)->IsTemplatePart());
    EXPECT_NE(app.GetVisualWindow("Credits"), nullptr);
    // A registry entry named like a class is no window.
    EXPECT_EQ(app.GetVisualWindow("TestBox"), nullptr);

    const std::vector<GUI::NamedValue>& box = app.GetDefaultPropertyValues("testBox");
    // Copied to a map to read the values by name. Its [] makes an empty entry for a name that is
    // not there, so an absent value shows as a wrong one and does not stop the test.
    std::map<string, GUI::PropertyValue> values(box.begin(), box.end());
    EXPECT_EQ(values["width"].intValue, 77);
    EXPECT_EQ(values["caption"].stringValue, "Hi");
    EXPECT_EQ(values["visible"].type, GUI::PT_BOOL);  // missing: the type's zero
    EXPECT_FALSE(values["visible"].boolValue);
    EXPECT_TRUE(app.GetDefaultPropertyValues("TestPair").empty());
    auto made = app.CreateComponent("TestBox");
    // The defaults are applied by a call of their own; the 77 from the list above then shows up on
    // the new component.
    made->ApplyDefaults();
    EXPECT_EQ(made->GetPropertyValue(GuiTest::Id("width")).intValue, 77);
}

TEST_F(WindowLoading, AWindowMissingFromTheRegistryOrItsFileIsLogged)
{
    ASSERT_TRUE(StartUp());
    EXPECT_TRUE(app.LoadWindow("MAINMENU"));  // loaded already: found whatever the case
    // Both captures begin after the start-up, so its lines are not in them.
    LogCapture errors(StdLib::LogManager::CHANNEL_ERROR);
    LogCapture log(StdLib::LogManager::CHANNEL_STD);
    EXPECT_FALSE(app.LoadWindow("Options"));
    EXPECT_TRUE(Logged(errors, "Window 'Options' not found in registry"));
    // Loading straight from a path goes round the registry, so here it is the file itself that is
    // missing.
    EXPECT_EQ(app.TXMLLoadWindowFromFile("/Gui/Skins/Default/Windows/Gone.xml"), nullptr);
    EXPECT_TRUE(Logged(errors, "Failed load window from file  /Gui/Skins/Default/Windows/Gone.xml"));
    // The files are a map from path to text, and a new entry can be read at once. A root element
    // without children also gives null, but its message goes to the standard channel and not to
    // the error one.
    files.files["/Gui/Skins/Default/Windows/Empty.xml"] = "<Root/>";
    EXPECT_EQ(app.TXMLLoadWindowFromFile("/Gui/Skins/Default/Windows/Empty.xml"), nullptr);
    EXPECT_TRUE(Logged(log, "Component not contains nodes"));
}

// A registry's missing file, a window of an unknown class and an unknown
// current skin are data: reported, where assertions ended the program.
TEST_F(WindowLoading, AMissingFileAnUnknownRootClassOrSkinIsReported)
{
    // The registry is replaced before the start-up reads it. The part of the key after s_ becomes
    // the window's name.
    files.files["/Gui/Skins/Default/Registry.xml"] = "<Windows><s_Gone>Gone.xml</s_Gone><s_Odd>Odd.xml</s_Odd></Windows>";
    files.files["/Gui/Skins/Default/Windows/Odd.xml"] = "<Root>" + GuiTest::Component("Widget", "w") + "</Root>";
    ReportRecorder reports;
    // Windows that fail to load do not fail the start-up, while LoadAllWindows returns false for
    // the same two.
    EXPECT_TRUE(StartUp());
    EXPECT_FALSE(app.LoadAllWindows(true));
    EXPECT_EQ(app.GetVisualWindow("Gone"), nullptr);
    EXPECT_EQ(app.GetVisualWindow("Odd"), nullptr);
    // Gone gives one line. Odd gives two: one for the class that is not registered and one for the
    // window that could not be made from it.
    const std::vector<std::string> once{
        "GUI/Application(0) : Cannot load window from file  /Gui/Skins/Default/Windows/Gone.xml",
        "GUI/Application(0) : component: the class Widget is not registered",
        "GUI/Application(0) : Cannot load window from file  /Gui/Skins/Default/Windows/Odd.xml"};
    std::vector<std::string> twice = once;
    // Failed windows are tried again and reported again, so the three lines come twice, six in
    // all.
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(reports.lines, twice);  // at start-up, then asked again

    reports.lines.clear();
    files.files["/Gui/settings.xml"] = "<settings><s_current_skin>Missing</s_current_skin><Mouse>"
                                       "<f_inputCursorBlinkTime>0.5</f_inputCursorBlinkTime></Mouse></settings>";
    EXPECT_TRUE(StartUp());
    // An unknown skin gives this one line and no window is tried, so none of the earlier lines
    // return.
    EXPECT_EQ(reports.lines, std::vector<std::string>{"GUI/DataSettings(0) : cannot find skin  Missing"});
    EXPECT_EQ(app.GetVisualWindow("MainMenu"), nullptr);
}

TEST_F(WindowLoading, AWindowFileLackingANameIsReportedAndNotLoaded)
{
    ASSERT_TRUE(StartUp());
    // The box has an alias but no name, and the alias does not stand in for it.
    files.files["/Gui/Skins/Default/Windows/Nameless.xml"] = "<Root><TestBox><s_alias>a</s_alias></TestBox></Root>";
    ReportRecorder reports;
    EXPECT_EQ(app.TXMLLoadWindowFromFile("/Gui/Skins/Default/Windows/Nameless.xml"), nullptr);
    ASSERT_EQ(reports.lines.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // what follows the colon is left open.
    EXPECT_EQ(reports.lines[0].rfind("GUI/Application(0) : Failed load window from file "
                                     "/Gui/Skins/Default/Windows/Nameless.xml: ",
                                     0),
              0u)
        << reports.lines[0];
}

TEST_F(WindowLoading, TheCacheKeepsFiveDocumentsAndReplacesTheLeastUsed)
{
    // Each document's root element has the name of its file, so GetName tells which one the cache
    // handed out.
    for (const char* name : {"a", "b", "c", "d", "e", "f"})
        files.files[std::string("/Bin/") + name] = std::string("<") + name + "/>";
    GUI::TXMLCache cache(&files);
    // Fills the slots in the order of first use, with the counts a 3, b 2, c 1, d 1 and e 1. Slots
    // 2, 3 and 4 tie for the least used, and the lowest of them, c's, is given to f.
    for (const char* name : {"a", "a", "a", "b", "b", "c", "d", "e"})
        cache.Get(std::string("/Bin/") + name);
    EXPECT_EQ(cache.GetUseCount(0), 3);
    // Changed behind the cache's back: an answer of "changed" would mean that the file was read
    // again.
    files.files["/Bin/a"] = "<changed/>";
    EXPECT_EQ(cache.Get("/Bin/a").GetName(), "a");  // asked again: not read again
    EXPECT_EQ(cache.Get("/Bin/f").GetName(), "f");
    EXPECT_EQ(cache.GetFileName(2), "/Bin/f");  // c's slot: the lowest of the least used
    // The count starts afresh with the new document and does not carry on from c.
    EXPECT_EQ(cache.GetUseCount(2), 1);
    EXPECT_EQ(cache.GetFileName(1), "/Bin/b");

    // An unreadable document used to end the program.
    ReportRecorder reports;
    EXPECT_EQ(cache.Get("/Bin/missing").GetNodeCount(), 0);
    EXPECT_EQ(reports.lines, std::vector<std::string>{"GUI/TXMLCache(0) : Cannot load windows from '/Bin/missing'"});
    EXPECT_EQ(cache.GetFileName(3), "/Bin/d");
}

// Unlike the window lookup of the application, the registry tells "Menu" from "menu", so they are
// two records. The second s_Menu overwrites the first, and i_Odd, which is not a string value,
// makes no record: four entries leave two.
TEST_F(WindowLoading, TheRegistryMapsNamesExactlyAndALaterValueWins)
{
    GUI::WindowRegistry registry;
    registry.LoadFromNode(*GuiTest::Parse("<Any><s_Menu>a.xml</s_Menu><s_menu>b.xml</s_menu><i_Odd>3</i_Odd>"
                                          "<s_Menu>c.xml</s_Menu></Any>"));
    ASSERT_NE(registry.Find("Menu"), nullptr);
    EXPECT_EQ(registry.Find("Menu")->fileName, "c.xml");
    EXPECT_EQ(registry.Find("menu")->fileName, "b.xml");
    EXPECT_EQ(registry.Find("MENU"), nullptr);
    EXPECT_EQ(registry.GetRecords().size(), 2u);
}

TEST_F(WindowLoading, InDesignModeLayoutsLoadWhenAskedFor)
{
    ASSERT_TRUE(StartUp());
    // Takes away what the start-up loaded, so that Credits is really without a layout at first.
    app.UnloadWindows();
    GUI::LogicWindow credits("Credits");
    EXPECT_EQ(credits.GetVisualWindow(), nullptr);
    app.SetEditMode(true);
    EXPECT_TRUE(credits.Open(2, 0));
    ASSERT_NE(credits.GetVisualWindow(), nullptr);
    EXPECT_EQ(credits.GetRootComponent()->GetName(), "Credits");
    // Only Credits was opened, yet MainMenu is there too: the load on demand brought back more
    // than the window asked for.
    EXPECT_NE(app.GetVisualWindow("MainMenu"), nullptr);
    GUI::LogicWindow options("Options");
    EXPECT_FALSE(options.Open(2, 0));  // not in the registry
    app.SetEditMode(false);
    credits.Close();
}

// The link is added to the prototype after the instances were made. They do not see it until
// UpdateTopWindowTemplates runs, and opening the window is not enough.
TEST_F(WindowLoading, TheTopWindowsInstancesTakeTheLinksTheirTemplateGained)
{
    ASSERT_TRUE(StartUp());
    GUI::TemplatesManager::GetTemplatesManager().FindTemplate("ITEM")->GetPrototype()->LinkProperty("caption", "label",
                                                                                                    "text");
    GUI::LogicWindow menu("MainMenu");
    ASSERT_TRUE(menu.Open(2, 0));
    GUI::BaseComponent* play = menu.GetRootComponent()->FindByName("PlayButton");
    ASSERT_NE(play, nullptr);
    EXPECT_TRUE(play->GetLinks().empty());
    app.UpdateTopWindowTemplates();
    ASSERT_EQ(play->GetLinks().size(), 1u);
    EXPECT_EQ(play->GetLinks().begin()->first, GuiTest::Id("caption"));
    // The link has to point at the label inside this button and not at the prototype's label it
    // was copied from.
    EXPECT_TRUE(play->GetLinks().begin()->second.RefersTo(play->FindByName("label")));
    menu.Close();
}

// The child element gives the window its name, and the root takes it over: the panel "p" ends up
// as "Extra". Broken holds a box instead of a panel and makes the result false, but Extra stays
// loaded.
TEST_F(WindowLoading, AWindowsNodeLoadsEachChildsPanelAndReportsOneWithout)
{
    ASSERT_TRUE(StartUp());
    ReportRecorder reports;
    EXPECT_FALSE(app.LoadWindowsFromNode(*GuiTest::Parse(
        "<Windows><Extra>" + GuiTest::Component("Panel", "p") + "</Extra><Broken><TestBox/></Broken></Windows>")));
    ASSERT_NE(app.GetVisualWindow("Extra"), nullptr);
    EXPECT_EQ(app.GetVisualWindow("Extra")->GetRoot()->GetName(), "Extra");
    EXPECT_EQ(app.GetVisualWindow("Broken"), nullptr);
    ASSERT_EQ(reports.lines.size(), 1u);
    EXPECT_EQ(reports.lines[0].rfind("GUI/Application(0) : Failed load window Broken: ", 0), 0u) << reports.lines[0];
}

// The root gets the window's name in place of its own, so the box "h" becomes "Hint", and "root"
// as its alias. Taken names are compared without regard to case, so "hint" is refused after
// "Hint"; an empty name and a null root are refused too.
TEST_F(WindowLoading, AddWindowAliasesItsRootAndRefusesATakenName)
{
    ASSERT_TRUE(StartUp());
    EXPECT_TRUE(app.AddWindow("Hint", MakeBox("h")));
    EXPECT_EQ(app.GetVisualWindow("HINT")->GetRoot()->GetAlias(), "root");
    EXPECT_EQ(app.GetVisualWindow("HINT")->GetRoot()->GetName(), "Hint");
    EXPECT_FALSE(app.AddWindow("hint", MakeBox("h2")));
    EXPECT_FALSE(app.AddWindow("", MakeBox("h3")));
    EXPECT_FALSE(app.AddWindow("Other", nullptr));
}

}  // namespace
