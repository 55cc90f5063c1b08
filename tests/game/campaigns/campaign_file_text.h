/*
 * Joins strings into campaign XML from the inside out: S and B wrap one value in a tag whose
 * prefix tells text from boolean, Level builds one level from them, and CampaignText sets finished
 * levels inside a whole campaign. Several levels are passed as one string, simply added together.
 * Values go in unescaped, so ready elements can be handed to the parameters that take markup,
 * while a plain value must hold no XML special characters.
 */
#pragma once
// Campaign description files as XML text, for the tests that write them: a
// level with one corpse and plain rules, and a campaign around its levels.
#include <string>
#include <vector>

namespace campaignText {

inline std::string S(const std::string& name, const std::string& value) { return "<s_" + name + ">" + value + "</s_" + name + ">"; }
inline std::string B(const std::string& name, bool value) { return "<b_" + name + ">" + (value ? "true" : "false") + "</b_" + name + ">"; }

// The extra text lands ahead of the corpses and the rules land inside OnLevelComplete, so a hidden
// flag belongs in the first and ShowLevels in the second.
inline std::string Level(const std::string& name, bool root, const std::string& extra = "",
                  const std::vector<std::string>& next = {}, const std::string& rules = "")
{
    std::string text = "<Level>" + S("name", name) + B("root", root) + S("image", "map_" + name) + extra +
                       "<CorpsesToPlay>" + S("useCorpse", "Army") + "</CorpsesToPlay>" +
                       "<OnLevelComplete>" + S("assignAllUnitsCorpse", "Army") + S("assignAllMoneyCorpse", "Army") +
                       S("assignAllArtefactsCorpse", "Army") + "<AssignUnits/><AssignArtefacts/>" + rules + "</OnLevelComplete>" +
                       "<NextLevelSet>";
    for (const std::string& level : next)
        text += S("nextLevel", level);
    return text + "</NextLevelSet></Level>";
}

// Each text from Level names Army in four places, so passing corpses without Army gives a campaign
// that uses a corpse it does not create.
inline std::string CampaignText(const std::string& levels, const std::string& extra = "",
                         const std::string& splashes = S("image", "splash_a"), const std::string& corpses = S("corpse", "Army"),
                                const std::string& name = "North")
{
    return "<Campaign>" + S("name", name) + "<i_version>2</i_version>" + S("locName", "#north") +
           S("locDescription", "#north_desc") + B("main", true) + S("selectPicture", "Sel_North") +
           B("hasDynamicPicture", false) + "<CreateCorpses>" + corpses + "</CreateCorpses><Levels>" + levels +
           "</Levels><CorpsesTransfer/><CampaignCompleteInfo>" + S("locDlgTitle", "#won") + S("locDlgText", "#won_text") +
           S("guiImageName", "Won") + "</CampaignCompleteInfo><GUISkin name=\"skin_North\"/><StrategicMapTexture/>" +
           "<SplashScreens>" + splashes + "</SplashScreens>" + extra + "</Campaign>";
}

} // namespace campaignText
