// Fuzz target for the feature sets that mods and maps carry: the input is a
// number-group set, read into a named list of groups through their
// reflection; every group's free list is then filled and drawn from,
// reserved in and returned to. Any input must end in groups or a reported
// error; never in a crash, a hang or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <string>

#include "features/enumerator_group.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "loombase/randomizer.h"
#include "loombase/tag.h"
#include "rix/service.h"
#include "rix/vector_templates.h"
#include "tests/support/fuzz_input.h"

namespace {

// The scene's groups without a scene: named by their tags.
class eGroups : public xRix::eNamedVector<xEntity::eEnumeratorGroup> {};

void RunGroups(const std::string& text)
{
    eGroups groups;
    groups.Items().push_back(groups.Item_New(""));
    xIo::eBufferStream in(text.data(), text.size());
    xIo::xSdl::eReader reader(&in);
    xRix::xService::Load(static_cast<xRix::eGenericVector*>(&groups), reader);
    const xRnd::eSeeded seeded(1);
    for (int i = 0; i < groups.Size(); ++i) {
        auto* group = static_cast<xEntity::eEnumeratorGroup*>(groups.Item(i));
        group->FillFreeNumbers();
        const int32_t drawn = group->DrawNumber();
        group->ReserveNumber(group->minimum);
        group->ReserveNumber(group->maximum);
        if (drawn >= 0)
            group->ReturnNumber(drawn);
        group->DrawNumber();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        RunGroups(text);
    } catch (const xFuzz::eFuzzError&) {
    }
    eTagCache::The().Optimize();
    return 0;
}

#endif
