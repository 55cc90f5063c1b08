// The options group "audio" and its speaker and frequency values.
#include "audio/audio_options.h"

#include <algorithm>

#include "audio/audio_startup.h"
#include "audio/internal/named_choices.h"
#include "audio/provider.h"
#include "base/text.h"
#include "rix/serve_param.h"

namespace xAudio {

namespace {

const xEnumWithNames::eItem frequencyNames[] = {
    {"11_khz", 11025},
    {"22_khz", 22050},
    {"44_khz", 44100},
    {nullptr, 0},
};

// The provider's layouts, each once, in the provider's order.
void SpeakerNames(xRix::eBrowseItems& items, const void*, xRix::eGetItemsReason)
{
    strings layouts;
    Provider().EnumSpeakerTypes(layouts);
    for (const string& layout : layouts)
        if (std::find(items.items.begin(), items.items.end(), layout) == items.items.end())
            items.items.push_back(layout);
}

}  // namespace

const xEnumWithNames::eItem* FrequencyNames() { return frequencyNames; }

void eAudioOptions::Update()
{
    StopAudio();
    StartAudio();
}

void eOptSpeakerFreq::RIX_Handle()
{
    const xRix::eValueInfo speakers = xRix::MakeSelectInfo(&SpeakerNames, nullptr);
    xRix::Param("speaker", speaker, &speakers);
    // The frequency goes by its name; a value outside the table has none.
    const xEnumWithNames::eItem* item = xEnumWithNames::Find(frequencyNames, frequency);
    string name = item ? item->name : "";
    const xRix::eValueInfo frequencies = xRix::MakeSelectInfo(&xInternal::TableNames, frequencyNames);
    if (!xInternal::Served(xRix::Param("frequency", name, &frequencies), "frequency"))
        return;
    const xEnumWithNames::eItem* chosen = xEnumWithNames::Find(frequencyNames, name.c_str());
    frequency = chosen ? chosen->value : -1;
}

}  // namespace xAudio
