#pragma once
// The application's perks for a game benchmark, built from perk nodes in
// the XML text form; an empty text empties the table again.
//
//     Perks("<p><s_name>haste</s_name><f_liveTime>100</f_liveTime></p>");
//     Perks("");
#include <string>

void Perks(const std::string& nodes);
