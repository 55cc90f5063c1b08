// Fuzz target for the feature sets that mods and maps carry: the input is
// read three times through reflection, as a number-group set (every group's
// free list then filled and drawn from, reserved in and returned to), as a
// map's edifices block (their entities then walked and tested) and as a
// prototype's preview block (every light then made a render light). Any
// input must end in what it describes or a reported error; never in a
// crash, a hang or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <string>

#include "features/edifice.h"
#include "features/enumerator_group.h"
#include "features/internal/preview_light.h"
#include "features/internal/tag_named_vector.h"
#include "features/preview.h"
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

void Load(xRix::eServer* server, const std::string& text)
{
    xIo::eBufferStream in(text.data(), text.size());
    xIo::xSdl::eReader reader(&in);
    xRix::xService::Load(server, reader);
}

// Without a scene no id names an entity: each is warned about and dropped.
void RunEdifices(const std::string& text)
{
    xFeatures::eTagNamedVector<xHelper::eEdifice> edifices;
    Load(&edifices, text);
    for (int i = 0; i < edifices.Size(); ++i) {
        auto* edifice = static_cast<xHelper::eEdifice*>(edifices.Item(i));
        edifice->GetEntities();
        edifice->Open(edifice->UserInside());
    }
}

void RunPreviews(const std::string& text)
{
    using namespace xEntity::xPreview;
    ePreviewExtender previews;
    Load(&previews, text);
    for (int i = 0; i < previews.previews.Size(); ++i) {
        const auto* preview = static_cast<const ePreview*>(previews.previews.Item(i));
        for (int k = 0; k < preview->lights.Size(); ++k)
            xInternal::LightDesc(*static_cast<const eLight*>(preview->lights.Item(k)));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (void (*run)(const std::string&) : {&RunGroups, &RunEdifices, &RunPreviews}) {
        try {
            run(text);
        } catch (const xFuzz::eFuzzError&) {
        }
    }
    eTagCache::The().Optimize();
    return 0;
}

#endif
