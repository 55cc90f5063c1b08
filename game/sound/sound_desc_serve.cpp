// A sound descriptor's parameters as the editor serves them.
#include "audio/sound_root.h"
#include "game/sound/sound_desc.h"
#include "game/sound/sound_global_sound_desc.h"
#include "io/repository.h"
#include "rix/param.h"
#include "rix/serve_param.h"

namespace Game::Sound {
namespace {

// An empty choice, then the global descriptions' template names.
void TemplateChoices(xRix::eBrowseItems& items, const void* data, xRix::eGetItemsReason)
{
    items.items.assign(1, string());
    std::vector<string> names;
    if (const auto* global = static_cast<const GlobalSoundDesc*>(data))
        global->GetTemplateNames(names);
    items.items.insert(items.items.end(), names.begin(), names.end());
}

// An empty choice, then the ".wav" files of the sound folder's
// "environment", named from the sound folder.
void SampleChoices(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    items.items.assign(1, string());
    const string root = xAudio::sound_root;
    const xIo::eName<xIo::eResourceNameTag> folder(root + "environment/");
    for (xIo::xRepository::eSelect s(folder, ".wav"); s.Valid(); s.Next())
        items.items.push_back(s.Name().substr(root.size()));
}

}  // namespace

bool SoundDesc::Serve()
{
    const xRix::eValueInfo templates = xRix::MakeSelectInfo(&TemplateChoices, global);
    static const xRix::eValueInfo samples = xRix::MakeSelectInfo(&SampleChoices, nullptr);
    bool changed = false;
    changed |= (xRix::Param("template name", templateName, &templates) & xRix::eServeChanged) != 0;
    changed |= (xRix::Param("name", param.name, &samples) & xRix::eServeChanged) != 0;
    changed |= (xRix::Param("looped", param.looped) & xRix::eServeChanged) != 0;
    // Shown as ambient: stored back as its negation.
    bool ambient = !param.posi;
    if (xRix::Param("ambient", ambient) & xRix::eServeChanged) {
        param.posi = !ambient;
        changed = true;
    }
    return changed;
}

}  // namespace Game::Sound
