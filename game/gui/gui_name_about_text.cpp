// The name-and-about hint text.
#include "game/gui/gui_name_about_text.h"

namespace Game::Ui {

string MakeNameAboutText(const string& key) { return "name{#" + key + "_name}about{#" + key + "_desc}"; }

}  // namespace Game::Ui
