// The visual patches from their XML stream.
#include <exception>

#include "base/format.h"
#include "game/campaigns/campaigns_visual_patches.h"
#include "game/stdlib/stdlib_outside_data.h"
#include "game/stdlib/stdlib_report.h"
#include "game/stdlib/stdlib_stream.h"
#include "game/xml/xml_document.h"
#include "game/xml/xml_node.h"
#include "io/name.h"

namespace Game {
namespace {

constexpr xDebug::eWhere kPatches{"Campaigns/VisualPatchesDB", 0};

VisualPatch ReadPatch(const DXML::Node& node)
{
    VisualPatch patch;
    patch.name = node.GetString("name");
    for (int i = 0; i < node.GetNodeCount(); ++i) {
        const DXML::Node& item = node.GetNode(i);
        // Raw names as the prototypes know them: lower case, '/' separated.
        patch.items.push_back({xEntity::xRaw::eId{xIo::eResourceName(item.GetString("raw"))},
                               xEntity::xRaw::eId{xIo::eResourceName(item.GetString("new_mesh"))}});
    }
    return patch;
}

}  // namespace

bool VisualPatchesDatabase::Init(StdLib::IStreamIn& stream)
{
    Clear();
    const string name = stream.GetName();
    if (!stream.IsOpen()) {
        ReportError(kPatches, "Can't init VisualPatchesDB. Bad stream assigned. {stream = " + name + "}");
        return false;
    }
    DXML::Document document;
    bool loaded = false;
    try {
        OutsideData::Run(kPatches, name.c_str(), [&] { loaded = document.Load(stream, DXML::LOAD_DETECT, name.c_str()); });
    } catch (const std::exception& error) {
        ReportError(kPatches, error.what());
    }
    if (!loaded) {
        ReportError(kPatches, "Can't init VisualPatchesDB. Bad stream assigned. {stream = " + name + "}");
        return false;
    }
    const DXML::Node& root = document.GetRoot();
    for (int i = 0; i < root.GetNodeCount(); ++i) {
        try {
            VisualPatch patch = ReadPatch(root.GetNode(i));
            if (!Find(patch.name) && patches_.size() >= kMaxPatches) {
                ReportError(kPatches, format("Room for %1% visual patches, patch \"%2%\" skipped.") %
                                          int(kMaxPatches) % patch.name);
                continue;
            }
            Add(std::move(patch));
        } catch (const std::exception& error) {
            // A patch without a name or with a mistyped item is left out.
            ReportError(kPatches, error.what());
        }
    }
    return true;
}

}  // namespace Game
