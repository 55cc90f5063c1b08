/*
 * Builds the main window's title from the command line's edition and hands it to the window.
 */
#include "game/gamestates/gamestates_window_title.h"

#include "game/gamestates/gamestates_command_line.h"
#include "game/gamestates/gamestates_product.h"
#include "game/stdlib/stdlib_str_utils.h"
#include "platform/window.h"

namespace {

// The expansions' names, editions 1 to 3.
constexpr const char* expansionNames[] = {"Emberfall", "Frostmarch", "Thornvale"};

} // namespace

string GameWindowTitle(int edition)
{
    if (edition < 1 || edition > 3)
        return productName;
    // Editions count from 1 and the array from 0, so edition 2 takes index 1, "Frostmarch".
    return StrUtils::Format("%s %s", productName, expansionNames[edition - 1]);
}

void SetGameWindowTitle(xApp::xMsw::HWND window)
{
    if (window)
        window->SetTitle(GameWindowTitle(g_commandLine.edition));
}
