#pragma once
// The shape every item definition file shares: the root's children, up to
// the table's capacity, each one definition whose perk must be known.
#include <exception>
#include <string>

#include "game/magic/magic_perks_database.h"
#include "game/stdlib/stdlib_report.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "game/xml/xml_resource_document.h"
#include "io/repository.h"

namespace Game::xInternal {

// The texts one table reports.
struct DefinitionTexts {
    xDebug::eWhere where;
    const char* file;
    // The entry's name made into its redefinition and unknown-perk lines.
    string (*redefinition)(const string& name, const char* file);
    string (*unknownPerk)(const string& name, const string& perk, const char* file);
};

// A text as a tag; the empty text the empty tag.
inline eTag DefinitionTag(const string& text) { return text.empty() ? eTag() : eTag(text.c_str()); }

// Whether the perk is known; without a perks table none is.
GAME_API bool PerkKnown(const eTag& perk);

// Reads the first capacity children of the root: read(child) gives the
// definition (the XML library's error for a missing attribute is reported
// with the file and the entry, which is skipped), has(name) whether the table
// holds the name, add(definition) appends.
template <class Definition, class Read, class Has, class Add>
void ReadDefinitions(const DXML::Node& root, size_t capacity, const DefinitionTexts& texts, Read read, Has has,
                     Add add)
{
    const size_t count = std::min(size_t(root.GetNodeCount()), capacity);
    for (size_t i = 0; i < count; ++i) {
        Definition definition;
        try {
            definition = read(root.GetNode(int(i)));
        } catch (const std::exception& error) {
            ReportError(texts.where, string("\"") + texts.file + "\", entry " + std::to_string(i) + ": " +
                                         error.what() + "; skipped.");
            continue;
        }
        if (has(definition.name))
            ReportError(texts.where, texts.redefinition(definition.name.str(), texts.file));
        else if (!PerkKnown(definition.perk))
            ReportError(texts.where, texts.unknownPerk(definition.name.str(), definition.perk.str(), texts.file));
        else
            add(std::move(definition));
    }
}

}  // namespace Game::xInternal
