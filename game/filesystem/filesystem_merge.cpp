#include "game/filesystem/filesystem_merge.h"

#include <memory>

#include "game/stdlib/stdlib_str_utils.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"

namespace FileSystem {

const MergeFileInfo g_MergeFileInfo[kMergeFileCount] = {
    {"/action_effects.xml", MergeXMLRoots, {}},
    {"/ask.xml", MergeXMLSections, {"UnitsAskList"}},
    {"/perks.xml", MergeXMLRoots, {}},
    {"/rpg_params.xml", MergeXMLSections, {"Heroes", "Citizens", "Monsters", "Buildings"}},
    {"/unit_actions.xml", MergeXMLRoots, {}},
    {"/unit_artefacts.xml", MergeXMLRoots, {}},
    {"/unit_decour.xml", MergeXMLSections, {"Weapons", "Units"}},
    {"/unit_elixirs.xml", MergeXMLRoots, {}},
    {"/unit_emotions.xml", MergeXMLRoots, {}},
    {"/unit_enchants.xml", MergeXMLRoots, {}},
    {"/snd_effect.xml", MergeXMLRoots, {}},
    {"/snd_playlists.xml", MergeXMLRoots, {}},
    {"/spells.xml", MergeXMLSections, {"spells"}},
};

int FindMergeFileRow(const char* name)
{
    for (int i = 0; i < kMergeFileCount; ++i)
        if (StrUtils::EndsWith(name, g_MergeFileInfo[i].suffix, true))
            return i;
    return -1;
}

void MergeXMLNode(DXML::Node& destination, const DXML::Node& source)
{
    for (const DXML::Attribute& attribute : source.Attributes())
        destination.SetOrAddAttr(attribute.name.c_str(), attribute.value);
    for (const DXML::Value& value : source.Values())
        destination.SetValue(value);
    for (int i = 0; i < source.GetNodeCount(); ++i) {
        auto copy = std::make_unique<DXML::Node>(source.GetNode(i));
        if (destination.AddNode(copy.get()))
            copy.release();
    }
}

void MergeXMLRoots(DXML::Document& destination, const DXML::Document& source, const MergeFileInfo&)
{
    if (DXML::Node* root = destination.GetRootPtr())
        MergeXMLNode(*root, source.GetRoot());
}

void MergeXMLSections(DXML::Document& destination, const DXML::Document& source, const MergeFileInfo& row)
{
    DXML::Node* root = destination.GetRootPtr();
    for (const char* section : row.sections)
        if (root != nullptr && section != nullptr)
            MergeXMLNode(root->GetOrAddNode(section), source.GetRoot().GetNode(section));
}

} // namespace FileSystem
