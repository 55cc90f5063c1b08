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

// Fills the patch database from an XML stream, replacing what it held. Load clears the database,
// checks the stream, parses the document and has ReadPatch turn each "item" child of the root into
// a patch. A bad stream or document ends the load with false. Trouble with a single patch is
// reported and the loop goes on, so a true result can come with patches left out.
constexpr xDebug::eWhere kPatches{"Campaigns/VisualPatchesDB", 0};
constexpr xDebug::eWhere kPatchData{"Campaigns/VisualPatchData", 0};

// The patch's "entity" children are its items; other children are ignored.
VisualPatchData ReadPatch(const DXML::Node& node)
{
    VisualPatchData patch;
    patch.name = node.GetString("name");
    for (int i = 0; i < node.GetNodeCount(); ++i) {
        const DXML::Node& item = node.GetNode(i);
        if (item.GetName() != "entity")
            continue;
        // The first four entities are kept; the fifth and each one after it get a report of their
        // own.
        if (patch.items.size() >= VisualPatchData::kMaxItems) {
            ReportError(kPatchData, format("Cann not add new item to game patch data. Max items count == %1% please "
                                           "anlarge entityPatchData buffer") %
                                        int(VisualPatchData::kMaxItems));
            continue;
        }
        // Raw names as the prototypes know them: lower case, '/' separated.
        patch.items.push_back({xEntity::xRaw::eId{xIo::eResourceName(item.GetString("raw"))},
                               xEntity::xRaw::eId{xIo::eResourceName(item.GetString("new_mesh"))}});
    }
    return patch;
}

}  // namespace

bool VisualPatchesDB::Load(StdLib::IStreamIn& stream)
{
    Clear();
    const string name = stream.GetName();
    if (!stream.IsOpen()) {
        ReportError(kPatches, "Can't init VisualPatchesDB. Bad stream assigned. {stream = " + name + "}");
        return false;
    }
    DXML::Document document;
    // Only the lambda sets this, so it stays false when parsing throws, and both kinds of failure
    // end at the same check below.
    bool loaded = false;
    try {
        OutsideData::Run(kPatches, name.c_str(), [&] { loaded = document.Load(stream, DXML::LOAD_DETECT, name.c_str()); });
    } catch (const std::exception& error) {
        // A parse that throws is reported twice: here with the error's text, then below with the
        // stream's name.
        ReportError(kPatches, error.what());
    }
    if (!loaded) {
        ReportError(kPatches, "Can't init VisualPatchesDB. Bad stream assigned. {stream = " + name + "}");
        return false;
    }
    const DXML::Node& root = document.GetRoot();
    for (int i = 0; i < root.GetNodeCount(); ++i) {
        const DXML::Node& node = root.GetNode(i);
        if (node.GetName() != "item") {
            ReportError(kPatches, "Error reading " + name);
            continue;
        }
        // The try sits inside the loop so that a patch that throws does not stop the ones after
        // it.
        try {
            VisualPatchData patch = ReadPatch(node);
            // The limit is tested after reading so that the report can name the patch: with eight
            // stored, a ninth is read, reported and dropped.
            if (patches_.size() >= kMaxPatches) {
                ReportError(kPatches, format("Room for %1% visual patches, patch \"%2%\" skipped.") %
                                          int(kMaxPatches) % patch.name);
                continue;
            }
            // A repeated name is kept: Find answers the first.
            patches_.push_back(std::move(patch));
        } catch (const std::exception& error) {
            // A patch without a name or with a mistyped item is left out.
            ReportError(kPatches, error.what());
        }
    }
    // This is reached even when the root has no children or each of them was skipped.
    return true;
}

}  // namespace Game
