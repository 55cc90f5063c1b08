#pragma once
// The two files of the unit actions database, written by a test: an
// "Action" entry of the rules file with its required values (each can be
// replaced or left out) and an entry of the presentation file.
//
//     RulesEntry slash("Slash");
//     slash.values["type"] = "heal";                 // replaces the required "attack"
//     slash.effects = "<s_taunt>x</s_taunt>";
//     Write("res/GameData/Units/Unit_Actions.xml", ActionFile({slash.Xml()}));
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

struct RulesEntry {
    explicit RulesEntry(const std::string& name) { values["name"] = name; }

    // The string values by key; "ranged" is written as a bool.
    std::map<std::string, std::string> values{
        {"alignment", "harm"}, {"type", "attack"}, {"used_skill", "melee"}, {"location", "self"}};
    bool ranged = false;
    bool writeRanged = true;
    // Typed values of the entry itself, written as they are ("<f_cool_down>2</f_cool_down>").
    std::string extra;
    // The insides of "Effects"; writeEffects false leaves the node out.
    std::string effects;
    bool writeEffects = true;
    // The group names, one string value each; writeTarget false leaves "Target" out.
    std::vector<std::string> groups{"enemy_unit"};
    bool writeTarget = true;
    // Filter and units: null leaves the node out.
    const std::vector<std::string>* filter = nullptr;
    const std::vector<std::string>* units = nullptr;

    static std::string Strings(const std::vector<std::string>& texts)
    {
        std::string xml;
        for (const std::string& text : texts)
            xml += "<s_v>" + text + "</s_v>";
        return xml;
    }

    std::string Xml() const
    {
        std::string xml = "<Action>";
        for (const auto& [key, value] : values)
            xml += "<s_" + key + ">" + value + "</s_" + key + ">";
        if (writeRanged)
            xml += std::string("<b_ranged>") + (ranged ? "true" : "false") + "</b_ranged>";
        xml += extra;
        if (writeEffects)
            xml += "<Effects>" + effects + "</Effects>";
        if (writeTarget) {
            xml += "<Target><Group>" + Strings(groups) + "</Group>";
            if (filter)
                xml += "<Filter>" + Strings(*filter) + "</Filter>";
            xml += "</Target>";
        }
        if (units)
            xml += "<Units>" + Strings(*units) + "</Units>";
        return xml + "</Action>";
    }
};

// A presentation entry; the places' nodes are given whole, or made of event,
// effect and bone.
inline std::string FxPlace(const char* place, const char* event = "none", const char* effect = "",
                           const char* bone = "")
{
    return std::string("<") + place + "><s_event>" + event + "</s_event><s_effect>" + effect +
           "</s_effect><s_bone>" + bone + "</s_bone></" + place + ">";
}

inline std::string PresentationEntry(const std::string& name, const std::string& animation = "",
                                     const std::string& missileValue = "", const std::string& places = "")
{
    std::string xml = "<Action><s_name>" + name + "</s_name><s_animation>" + animation + "</s_animation>" +
                      missileValue;
    xml += places.empty() ? FxPlace("Self") + FxPlace("Weapon") + FxPlace("Target") + FxPlace("Arrow") : places;
    return xml + "</Action>";
}

inline std::string ActionFile(std::initializer_list<std::string> entries)
{
    std::string xml = "<root>";
    for (const std::string& entry : entries)
        xml += entry;
    return xml + "</root>";
}
