// The flow's windows.
#include "game/gui/gui_flow_windows.h"

#include "game/gui/gui_menu_windows.h"
#include "game/guikit/guikit_window_registrator.h"

namespace Game::Ui {
namespace {

// Set by Show and cleared by the destructor; it does not own the window.
MissionLoadWindow* currentSaveWindow = nullptr;

}  // namespace

void FlowWindow::Open() { LogicWindow::Open(kMenuLayer, 0); }

void SingleMenuWindow::Open(bool continueEnabled, bool loadEnabled)
{
    // The flags are stored before opening, so a query made while the window opens already gets the
    // new answers.
    continue_ = continueEnabled;
    load_ = loadEnabled;
    FlowWindow::Open();
}

bool SingleMenuWindow::IsButtonEnabled(const string& button) const
{
    if (button == "but_continue")
        return continue_;
    if (button == "but_load_mission")
        return load_;
    return false;
}

MissionLoadWindow::~MissionLoadWindow()
{
    // Only the current window clears the pointer; if another was shown since, that one stays
    // current.
    if (currentSaveWindow == this)
        currentSaveWindow = nullptr;
}

void MissionLoadWindow::Show(int32_t mode, bool singleMission)
{
    mode_ = mode;
    single_ = singleMission;
    currentSaveWindow = this;
    FlowWindow::Open();
    // The menu is looked up by name and may be absent; it closes only after this window has
    // opened.
    if (GUI::LogicWindow* menu = GUI::LogicWindow::Find(SingleMenuWindow::kWindowName))
        menu->Close();
}

MissionLoadWindow* MissionLoadWindow::GetCurrent() { return currentSaveWindow; }

void ProfilesWindow::Show(bool newCampaign)
{
    newCampaign_ = newCampaign;
    FlowWindow::Open();
}

void StrategicMapWindow::Show(std::vector<string> available, std::vector<string> completed,
                              std::vector<string> remaining)
{
    available_ = std::move(available);
    completed_ = std::move(completed);
    remaining_ = std::move(remaining);
    // An earlier showing's focus is dropped, so Focus has to follow Show to have effect.
    focused_.clear();
    ++shows_;
    FlowWindow::Open();
}

}  // namespace Game::Ui
