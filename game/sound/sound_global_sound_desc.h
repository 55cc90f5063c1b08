#pragma once
// The global sound descriptions, owned by the application: the table of
// sound templates (each a name and its variants) and the effect names'
// templates, read by InitLoad from the sound root's "snd_playlists.xml"
// (root, folders, templates with "name", variants with "name", "looped",
// "posi"), "snd_effect.xml" (children with "effect" and "playlist") and
// the workbook "snd_material_playlists.xml" (sheet "attack_hit": attack
// values across the header row, hit values down the first column, the
// templates in the cells).
//
//     Game::Sound::GlobalSoundDesc* sounds = Game::Application::Instance().GetGlobalSoundDesc();
//     sounds->InitLoad();          // reported: GlobalSoundDesc::InitLoad can't load playlists file "..."
//     Game::Sound::SoundDescParam variant;
//     if (sounds->GetTemplate("door", true, variant)) ...
#include <map>
#include <vector>

#include "base/string.h"
#include "game/game_api.h"
#include "game/sound/sound_desc.h"
#include "loombase/tag.h"

namespace Game::Sound {

class GAME_API GlobalSoundDesc {
public:
    static constexpr const char* kPlaylistsFile = "snd_playlists.xml";
    static constexpr const char* kEffectsFile = "snd_effect.xml";
    static constexpr const char* kAttackHitsFile = "snd_material_playlists.xml";
    static constexpr size_t kReservedTemplates = 16;

    struct Template {
        string name;
        std::vector<SoundDescParam> variants;
    };

    virtual ~GlobalSoundDesc() = default;

    // The resource name of the file in the sound root.
    static string SoundFileName(const char* file);
    // Reads the templates, the effects, then the attack-hit table. A file
    // that does not load is reported and leaves its table empty; an element
    // without its required attribute is reported with the file's name and
    // skipped. Whether the templates' file loaded.
    bool InitLoad();
    // Reads the attack-hit sheet; a fault (a missing file or sheet, a key
    // met twice: "<key> already exist!!!") stops it with two console lines
    // and keeps the pairs read before.
    void GetAttackHitMap();
    // The template for the attack meeting the hit (the key is their texts
    // joined, lower case); false when the table has none.
    bool GetAttackHitPlaylist(const eTag& attack, const eTag& hit, string& playlist) const;
    // The first template of the exact name that has variants: its variant
    // r mod count (r the sound layer's next integer) with random, else the
    // first, copied into variant. False, variant untouched, without one.
    bool GetTemplate(const string& name, bool random, SoundDescParam& variant) const;
    // The effect's template name; false when the effect has none.
    bool GetEffectPlaylist(const string& effect, string& playlist) const;
    // Appends every template's name in order, repeats included.
    void GetTemplateNames(std::vector<string>& names) const;
    const std::vector<Template>& Templates() const { return templates_; }

private:
    bool LoadTemplates();
    void LoadEffects();

    std::vector<Template> templates_;
    std::map<string, string> effects_;
    // Ordered by the key's text.
    std::map<eTag, string> attackHits_;
};

}  // namespace Game::Sound
