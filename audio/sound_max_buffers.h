#pragma once
// The option "max_buffers" of the options group "audio": how many voices
// the sound manager reserves for positional sounds at the next audio start.
// Its values are named; "20" reserves seventeen.
//
//     xRix::xService::Set(&options, "audio/max_buffers", 2, &typeid(int));   // the third name, "20"
//     int voices = xAudio::xSound::MaxBuffersOption();                         // 17
#include "audio/audio_api.h"
#include "base/named_enum.h"
#include "loombase/options.h"

namespace xAudio::xSound {

// Voices for positional sounds; -1 when a file named no listed value.
enum eMaxBuffers : int { eMaxBuffers8 = 8, eMaxBuffers16 = 16, eMaxBuffers20 = 17, eMaxBuffers32 = 32 };

class AUDIO_API eOpMaxBuffers : public eOptions::eParameter {
public:
    eOpMaxBuffers() : eParameter("audio") {}
    // Served as the position of the value among the names ("8", "16", "20",
    // "32"; -1 when unlisted) and stored by name; a change updates the
    // group.
    void RIX_Handle() override;

    int value = eMaxBuffers32;
};

// The option's value as the sound manager's Init reads it.
AUDIO_API int MaxBuffersOption();

}  // namespace xAudio::xSound

template <>
AUDIO_API const xEnumWithNames::eItem* xEnumWithNames::eDef<xAudio::xSound::eMaxBuffers>::Get();
