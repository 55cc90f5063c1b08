/*
 * Puts the XML files of a small GUI installation into an in-memory map before each test and points
 * the GUI platform at them. SetUp prepares files, paths and the platform but does not start the
 * application; that waits for StartUp, so a test can first replace entries of files.files.
 * Start-up reads the /Gui/ entries of the map, while the editor's saves go to a real temporary
 * folder, editorRoot. The application outlives the fixture, so TearDown has to undo what a test
 * left in it.
 */
#pragma once
// A GUI platform of two skins in memory, as the window loading tests read
// it: "Default" (a registry, a main menu built on the template ITEM, the
// credits, default values) and "Other" (a registry under another extension,
// its own main menu). Start-up runs on it in the fixture.
//
//     class Loading : public GuiTest::SkinFilesTest {};
//     TEST_F(Loading, X) { ASSERT_TRUE(StartUp()); app.GetVisualWindow("mainmenu"); }
#include <filesystem>
#include <string>

#include "game/guikit/controls/guikit_platform.h"
#include "game/guikit/guikit_color_table.h"
#include "game/guikit/guikit_loaded_windows.h"
#include "game/guikit/guikit_templates_manager.h"
#include "memory_files.h"
#include "recording_drivers.h"
#include "storage_classes.h"
#include "tagged_text_file.h"

namespace GuiTest {

// The folder must end in a slash because paths are joined plainly: the root /Gui/ with
// Skins/Other/ and Registry.bin gives /Gui/Skins/Other/Registry.bin, the key under which SetUp
// stores that registry.
inline std::string Skin(const char* name, const char* folder, const char* registry)
{
    return std::string("<") + name + "><s_folder>" + folder + "</s_folder><s_windows_dir>Windows/</s_windows_dir>" +
           "<s_templates_dir>Templates/</s_templates_dir><s_windows_registry_filename>" + registry +
           "</s_windows_registry_filename></" + name + ">";
}

// The one name is written both as name and as alias. Whatever is passed as inside is pasted in
// unchanged, so children must come already wrapped in a components element.
inline std::string Component(const char* className, const char* name, const std::string& inside = "")
{
    return std::string("<") + className + "><s_name>" + name + "</s_name><s_alias>" + name + "</s_alias>" + inside +
           "</" + className + ">";
}

// The application keeps its cursor: it lives as long.
inline Journal skinJournal;
inline RecordingCursor skinCursor{skinJournal, "skins"};

class SkinFilesTest : public StorageTest {
protected:
    void SetUp() override
    {
        StorageTest::SetUp();
        // The running test's name is part of the path, so tests of this fixture with different
        // names do not share a folder.
        editorRoot = std::filesystem::temp_directory_path() /
                     ("gui_skins_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A save fails when its folder is absent, so both skins get theirs here. They start empty,
        // and a file found in them later was written by the test.
        std::filesystem::create_directories(editorRoot / "Skins" / "Default" / "Windows");
        std::filesystem::create_directories(editorRoot / "Skins" / "Other" / "Windows");
        platform.rootPath = "/Gui/";
        platform.commonPath = "/Gui/Common/";
        platform.editorRootPath = editorRoot.string() + "/";
        GUI::Platform::SetCurrentPlatform(&platform);
        auto& f = files.files;
        f["/Gui/settings.xml"] = "<settings><s_current_skin>Default</s_current_skin><Mouse>"
                                 "<f_inputCursorBlinkTime>0.5</f_inputCursorBlinkTime></Mouse></settings>";
        f["/Gui/Common/taggedText.xml"] = TaggedTextFile();
        f["/Gui/Common/colors.xml"] = "<colors/>";
        f["/Gui/skins.xml"] = "<skins>" + Skin("Default", "Skins/Default/", "Registry.xml") +
                              Skin("Other", "Skins/Other/", "Registry.bin") + "</skins>";
        // TestBox is registered with a file that has no entry in the map, so start-up also meets a
        // registered window whose layout cannot be read.
        f["/Gui/Skins/Default/Registry.xml"] = "<Windows><s_MainMenu>MainMenu.xml</s_MainMenu>"
                                               "<s_Credits>Credits.xml</s_Credits><s_TestBox>NoFile.xml</s_TestBox>"
                                               "</Windows>";
        f["/Gui/Skins/Default/Templates/templates.xml"] =
            "<templates><ITEM>" +
            Component("TestBox", "button", "<components>" + Component("TestBox", "label") + "</components>") +
            "</ITEM></templates>";
        // PlayButton is an instance of the template ITEM. QuitButton is a plain TestBox without a
        // width of its own, which lets a test see the default width reach it.
        f["/Gui/Skins/Default/Windows/MainMenu.xml"] =
            "<Root>" +
            Component("TestClicky", "menu",
                      "<components><TestBox><s_name>PlayButton</s_name><s_alias>play</s_alias>"
                      "<s_template_name>ITEM</s_template_name><b_is_template_instance>true</b_is_template_instance>"
                      "</TestBox>" +
                          Component("TestBox", "QuitButton") + "</components>") +
            "</Root>";
        f["/Gui/Skins/Default/Windows/Credits.xml"] = "<Root>" + Component("TestBox", "credits") + "</Root>";
        // Classes are keyed in capitals here, although the layouts write TestBox.
        f["/Gui/Skins/Default/DefaultPropertyValues.xml"] =
            "<DefaultPropertyValues><TESTBOX><i_width>77</i_width><s_caption>Hi</s_caption></TESTBOX>"
            "</DefaultPropertyValues>";
        f["/Gui/Skins/Other/Registry.bin"] = "<Windows><s_MainMenu>Menu.xml</s_MainMenu></Windows>";
        f["/Gui/Skins/Other/Templates/templates.xml"] = "<templates/>";
        f["/Gui/Skins/Other/Windows/Menu.xml"] =
            "<Root>" + Component("TestBox", "menu2", "<components>" + Component("TestBox", "Back") + "</components>") +
            "</Root>";
    }
    void TearDown() override
    {
        app.UnloadWindows();
        GUI::TemplatesManager::GetTemplatesManager().Clear();
        // The platform is a member of the fixture, so its address must not stay registered after
        // the test.
        GUI::Platform::SetCurrentPlatform(nullptr);
        // Start-up made the colour table: the next test makes its own.
        if (Dwcolors::ColorTable::Exists())
            Dwcolors::ColorTable::Destroy();
        // With an error code remove_all does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ignored;
        std::filesystem::remove_all(editorRoot, ignored);
    }
    // The application gets the address of files, not fixed contents: an entry changed after
    // start-up is what a later reload finds.
    bool StartUp() { return app.Init(true, true, &skinCursor, &files); }

    GUI::Application& app = GUI::GetApplication();
    GUI::Platform platform;
    MemoryFiles files;
    std::filesystem::path editorRoot;
};

}  // namespace GuiTest
