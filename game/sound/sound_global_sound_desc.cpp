// The global sound templates and effects from the sound root.
#include "game/sound/sound_global_sound_desc.h"

#include <algorithm>
#include <exception>

#include "audio/sound_root.h"
#include "base/text.h"
#include "game/sound/sound_random.h"
#include "game/stdlib/stdlib_report.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "game/xml/xml_resource_document.h"

namespace Game::Sound {
namespace {

// Fills the tables of templates, effects and attack hits from the sound root and answers lookups
// by name from them. InitLoad empties all three and reads them in turn, and a failed templates
// file does not keep the others from being read. Exceptions are caught per element, so one bad
// entry costs only itself. Lookups change nothing in the tables and report a missing name by
// returning false.
constexpr xDebug::eWhere kSoundDesc{"Sound/GlobalSoundDesc", 0};

// An element the reader refused: its error with the file it came from.
void ReportElement(const string& file, const std::exception& error)
{
    ReportError(kSoundDesc, "\"" + file + "\": " + error.what());
}

}  // namespace

string GlobalSoundDesc::SoundFileName(const char* file)
{
    // Joins the two with a single slash: "snd/" and "/a.xml", or "snd" and "a.xml", both give
    // "snd/a.xml". With an empty root "a.xml" becomes "/a.xml".
    string folder = xAudio::sound_root;
    if (file[0] == '/') {
        if (!folder.empty() && folder.back() == '/')
            folder.pop_back();
    } else if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder + file;
}

bool GlobalSoundDesc::InitLoad()
{
    // Cleared first because the loaders only add: a second InitLoad would otherwise double the
    // templates and keep old playlists, as emplace does not overwrite.
    templates_.clear();
    effects_.clear();
    attackHits_.clear();
    const bool loaded = LoadTemplates();
    LoadEffects();
    GetAttackHitMap();
    return loaded;
}

bool GlobalSoundDesc::LoadTemplates()
{
    const string name = SoundFileName(kPlaylistsFile);
    DXML::Document document;
    if (!DXML::LoadResourceDocument(document, name.c_str(), kSoundDesc,
                                    "GlobalSoundDesc::InitLoad can't load playlists file \"" + name + "\""))
        return false;
    templates_.reserve(kReservedTemplates);
    const DXML::Node& root = document.GetRoot();
    for (int f = 0; f < root.GetNodeCount(); ++f) {
        const DXML::Node& folder = root.GetNode(f);
        for (int t = 0; t < folder.GetNodeCount(); ++t) {
            const DXML::Node& element = folder.GetNode(t);
            try {
                Template read{element.GetString("name"), {}};
                // An element without variants or with an empty name is passed over without a
                // report, unlike one that throws.
                if (element.GetNodeCount() == 0 || read.name.empty())
                    continue;
                read.variants.resize(size_t(element.GetNodeCount()));
                for (int v = 0; v < element.GetNodeCount(); ++v)
                    read.variants[size_t(v)].LoadXML(element.GetNode(v));
                // Added only once every variant is read, so an exception in one variant drops the
                // whole template instead of leaving it half filled.
                templates_.push_back(std::move(read));
            } catch (const std::exception& error) {
                ReportElement(name, error);
            }
        }
    }
    return true;
}

void GlobalSoundDesc::LoadEffects()
{
    const string name = SoundFileName(kEffectsFile);
    DXML::Document document;
    if (!DXML::LoadResourceDocument(document, name.c_str(), kSoundDesc,
                                    "GlobalSoundDesc::InitLoad can't load effect - playlists file \"" + name + "\""))
        return;
    const DXML::Node& root = document.GetRoot();
    for (int e = 0; e < root.GetNodeCount(); ++e) {
        const DXML::Node& element = root.GetNode(e);
        try {
            string effect = element.GetString("effect");
            // Keys are kept in lower case with forward slashes, so "Units\Mill" is stored as
            // "units/mill". GetEffectPlaylist compares its argument as given, so callers must pass
            // that form.
            AsciiLower(&effect);
            std::replace(effect.begin(), effect.end(), '\\', '/');
            // An effect already present keeps its first playlist.
            effects_.emplace(std::move(effect), element.GetString("playlist"));
        } catch (const std::exception& error) {
            ReportElement(name, error);
        }
    }
}

bool GlobalSoundDesc::GetTemplate(const string& name, bool random, SoundDescParam& variant) const
{
    // The search runs in load order and is case-sensitive; of two templates with the same name the
    // earlier one wins.
    const auto found = std::find_if(templates_.begin(), templates_.end(), [&](const Template& entry) {
        return entry.name == name && !entry.variants.empty();
    });
    if (found == templates_.end())
        return false;
    // The search admits only templates with variants, so the modulo never divides by zero. With 3
    // variants and a draw of 7 the index is 1; without random no number is drawn and the sequence
    // stays where it was.
    const size_t index = random ? size_t(NextSoundRandom()) % found->variants.size() : 0;
    const SoundDescParam& chosen = found->variants[index];
    // Copied field by field, so whatever else the caller's variant may hold is kept.
    variant.name = chosen.name;
    variant.looped = chosen.looped;
    variant.posi = chosen.posi;
    variant.hnd = chosen.hnd;
    return true;
}

bool GlobalSoundDesc::GetEffectPlaylist(const string& effect, string& playlist) const
{
    const auto found = effects_.find(effect);
    if (found == effects_.end())
        return false;
    playlist = found->second;
    return true;
}

void GlobalSoundDesc::GetTemplateNames(std::vector<string>& names) const
{
    for (const Template& entry : templates_)
        names.push_back(entry.name);
}

}  // namespace Game::Sound
