#include "game/filesystem/filesystem_merge.h"

#include <functional>
#include <memory>
#include <string_view>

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

namespace {

// The first place of each name in one of a node's lists, kept up to date as
// the merge appends; empty names are never found, as by the node's look-ups.
// A flat table of hashes and places: a place's name is read from the list
// itself, so nothing is copied and nothing dangles as the list grows.
template <class Item, class NameOf>
class FirstPlaces {
public:
    // Room for the names of the list and of as many more as are merged in.
    FirstPlaces(const std::vector<Item>& list, size_t merged, NameOf nameOf) : list_(list), nameOf_(nameOf)
    {
        size_t size = 16;
        while (size < 2 * (list.size() + merged))
            size *= 2;
        slots_.assign(size, Slot{});
        for (size_t i = 0; i < list.size(); ++i)
            if (const string& name = nameOf_(list[i]); !name.empty())
                Find(name, static_cast<int>(i));
    }

    // The first place of the name, or -1 with the name noted at end, where
    // the caller appends it.
    int Find(std::string_view name, int end)
    {
        if (name.empty())
            return -1;
        const size_t hash = std::hash<std::string_view>()(name);
        const size_t mask = slots_.size() - 1;
        for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            Slot& at = slots_[slot];
            if (at.place < 0) {
                at = {hash, end};
                return -1;
            }
            if (at.hash == hash && std::string_view(nameOf_(list_[static_cast<size_t>(at.place)])) == name)
                return at.place;
        }
    }

private:
    struct Slot {
        size_t hash = 0;
        int place = -1;
    };
    const std::vector<Item>& list_;
    NameOf nameOf_;
    std::vector<Slot> slots_;
};

const string& AttributeName(const DXML::Attribute& attribute) { return attribute.name; }
const string& ValueName(const DXML::Value& value) { return value.GetName(); }

void MergeAttributes(DXML::Node& destination, const DXML::Node& source)
{
    FirstPlaces first(destination.Attributes(), source.Attributes().size(), &AttributeName);
    for (const DXML::Attribute& attribute : source.Attributes()) {
        // Set or added by the name as a C text: up to a zero byte in it.
        const char* name = attribute.name.c_str();
        const std::string_view key(name);
        if (key.empty()) {
            destination.SetOrAddAttr(name, attribute.value); // its error
            continue;
        }
        const int at = first.Find(key, destination.GetAttrCount());
        if (at >= 0)
            destination.SetAttrString(at, attribute.value);
        else
            destination.AddAttrString(key.size() == attribute.name.size() ? attribute.name : string(key),
                                      attribute.value);
    }
}

void MergeValues(DXML::Node& destination, const DXML::Node& source)
{
    FirstPlaces first(destination.Values(), source.Values().size(), &ValueName);
    for (const DXML::Value& value : source.Values())
        destination.SetValue(first.Find(value.GetName(), destination.ValueCount()), value);
}

} // namespace

void MergeXMLNode(DXML::Node& destination, const DXML::Node& source)
{
    // Each list's places by name are found once, so that the merge grows
    // with the lists, not with their product.
    MergeAttributes(destination, source);
    MergeValues(destination, source);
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
