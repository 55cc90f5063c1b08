// The console's localization compile.
#include "game/localization/localization_compile.h"

#include <exception>
#include <iostream>

#include "base/console.h"
#include "game/localization/internal/localization_compile_folders.h"
#include "game/localization/localization_localizer_text.h"
#include "game/localization/localization_std_loc_file_system.h"
#include "game/localization/localization_text_replace.h"
#include "game/stdlib/stdlib_file_utils.h"

namespace Localization {
namespace {

// Packs the localization sources into one file, then loads that file again, with progress on the
// console. The public CompileLocalization chooses the folders; the internal one loads the style
// replacements, has its own localizer build the texts with them, saves the block and reads it
// back. A std::exception from these steps becomes console lines and does not reach the caller.
constexpr const char* kSourceFolder = "resource.src/localization";
constexpr const char* kStyleFile = "Styles/style.xml";
// The style table's columns, key then value.
constexpr int kStyleKeyColumn = 0;
constexpr int kStyleValueColumn = 1;

void Line(const string& text) { xConsole::eWriter(0) << text << xConsole::endl; }

}  // namespace

void CompileLocalization()
{
    string source = kSourceFolder;
    // File names are appended directly to the folder, so it must end in a separator.
    if (source.back() != '/' && source.back() != '\\')
        source += '/';
    Internal::CompileLocalization(source, FileUtils::GetExecutableFolder() + "/localization");
}

namespace Internal {

void CompileLocalization(const string& sourceFolder, const string& destination)
{
    const string texts = destination + "/texts/";
    const string packed = texts + "locdata.md";
    Line("Source directory [" + sourceFolder + "]");
    Line("Endian switch [OFF]");
    Line("Encoding...");
    try {
        // Order matters: the localizer holds on to the disk and the styles to the localizer by
        // address, and destruction runs in reverse.
        xConsole::STDLocFileSystem disk;
        ::Localization::LocalizerText localizer(&disk);
        ::Localization::TextReplace styles(&localizer, true);
        styles.LoadFile(sourceFolder + kStyleFile, kStyleKeyColumn, kStyleValueColumn);
        // From here a localizer error is thrown instead of just reported, so a failing table skips
        // the save.
        localizer.SetThrowOnError(true);
        localizer.UseLocalizedTexts(sourceFolder, &styles, texts);
        Line("Platform [" + localizer.GetPlatform() + "]");
        localizer.SaveMemoryData(packed.c_str(), false);
        std::cout << "loading encoded..." << std::endl;
        // An exception from the reload reaches the catch before "Done!" is printed.
        localizer.LoadMemoryData(packed.c_str());
        Line("Done!");
        Line("Localization reloaded.");
    } catch (const std::exception& error) {
        Line(string("ERROR: ") + error.what());
        Line("ERROR.");
    }
}

}  // namespace Internal
}  // namespace Localization
