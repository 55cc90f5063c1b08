// "dbg_pnetDump": a network's cost maps and the list of its nodes and
// portals.
#include <cctype>
#include <memory>

#include "base/console.h"
#include "base/convert.h"
#include "base/format.h"
#include "io/repository.h"
#include "io/stream.h"
#include "loombase/console_script.h"
#include "render/bitmap/bitmap.h"
#include "rix/value_pack.h"
#include "scene/land/land_heightmap.h"
#include "scene/pp/internal/pp_land.h"
#include "scene/pp/pp_network.h"
#include "scene/pp/pp_networks.h"
#include "scene/pp/pp_profile.h"
#include "scene/scene/internal/scene_console_commands.h"
#include "script/atom.h"
#include "script/base.h"
#include "script/conversion.h"

namespace xPather::xNetwork {
namespace {

constexpr xConsole::eMode kInfo = 1;
constexpr xConsole::eMode kFailure = 3;

// Lists the first slots costs separated by commas, with x for a blocked profile. For three slots
// with the second at 100000, the middle entry is x.
string Costs(const eCosts& costs, int slots)
{
    string text;
    for (int s = 0; s < slots; ++s) {
        if (s > 0)
            text += ",";
        text += costs[size_t(s)] >= kBlocked ? string("x") : string(ToString(costs[size_t(s)]));
    }
    return text;
}

// Profile names come from the settings: only file-name characters reach
// the file name.
string FileNamePart(const string& name)
{
    string part;
    // The cast is needed because isalnum is undefined for negative char values. Each other
    // character becomes one underscore, so "my unit/2" gives "my_unit_2".
    for (const char c : name)
        part += std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.' ? c : '_';
    return part;
}

class eAtomPnetDump : public xScript::eStandaloneAtom {
public:
    const eAtom* Eval(xRix::eValue*, const xRix::eValue* begin, const xRix::eValue* end, void*, void**) const override
    {
        // Without an argument the index stays -1, which the networks' Dump rejects with its
        // failure message.
        int index = -1;
        if (begin != end)
            xScript::xConversion::Get(&index, *begin);
        if (const eNetworksExtender* networks = eNetworksExtender::Get())
            networks->Dump(index);
        else
            xConsole::eWriter(kFailure) << "PP_Network: dump failed, invalid network no" << xConsole::endl;
        return nullptr;
    }
};

}  // namespace

// Writes a line for each slot of both lists, freed ones included, so the number printed is the
// index that portals and cells use.
string eNetwork::DumpText() const
{
    string text;
    for (size_t id = 0; id < nodes.size(); ++id) {
        const eNode& node = nodes[id];
        text += string("node #") + ToString(int(id));
        if (node.Released())
            text += " invalid";
        else {
            // Costs stops at profileCount, since the slots beyond it belong to no profile.
            text += " cost " + Costs(node.cost, profileCount) + " center ";
            text += ToString(node.center.x);
            text += " ";
            text += ToString(node.center.y);
        }
        text += "\r\n";
    }
    for (size_t id = 0; id < portals.size(); ++id) {
        const ePortal& portal = portals[id];
        text += string("portal #") + ToString(int(id));
        // A negative node0 marks a portal slot that is not in use.
        if (portal.node0 < 0)
            text += " invalid";
        else {
            text += string(" n0 ") + ToString(portal.node0);
            text += string(" n1 ") + ToString(portal.node1);
            text += " cost " + Costs(portal.cost, profileCount);
        }
        text += "\r\n";
    }
    return text;
}

// Writes one greyscale map per profile slot if there is land, then the text log. A failed map does
// not keep the others or the log from being written, but makes the result false.
bool eNetwork::Dump() const
{
    bool written = true;
    if (const xScene::xLand::eHeightmap* land = xPather::xInternal::Land()) {
        const xScene::xLand::eCellGrid& grid = land->LOD(0).cells;
        // One byte per land cell, shared by the maps: each profile overwrites the whole buffer
        // before it is stored.
        std::vector<uint8_t> bytes(size_t(grid.Width()) * size_t(grid.Height()));
        for (int s = 0; s < profileCount; ++s) {
            // The first profileCount pointers were filled by Assign, so they can be followed
            // without a null test.
            const eProfile& profile = *profiles[size_t(s)];
            for (int y = 0; y < grid.Height(); ++y)
                for (int x = 0; x < grid.Width(); ++x) {
                    const xScene::xLand::eCell& cell = grid.At(x, y);
                    const float t = profile.TerrainPenalty(cell), slope = profile.SlopePenalty(cell);
                    // Brighter means cheaper. A negative penalty gives black, and a sum of 0 is
                    // taken as 1 to avoid the division. Penalties of 1 and 1 give 0.5, stored as
                    // 127; a sum of 0.5 gives 2, which the clamp below brings to 255.
                    const float v = t < 0 || slope < 0 ? 0.0f : t + slope == 0 ? 1.0f : 1.0f / (t + slope);
                    bytes[size_t(y) * size_t(grid.Width()) + size_t(x)] = uint8_t(std::clamp(255.0f * v, 0.0f, 255.0f));
                }
            const string file = string(format("cost-map#%1%.tga") % FileNamePart(profile.Name()));
            // The store call stands before written, so it still runs after an earlier map has
            // failed.
            written = xRender::xBitmap::StoreImageTga(file, grid.Width(), grid.Height(), 1, bytes.data()) && written;
        }
    }
    const std::unique_ptr<xIo::eStream> stream(xIo::GetStream(xIo::eResourceName("network-dump.log"),
                                                              xIo::eModeWrite | xIo::eModeCreate,
                                                              xIo::defaultBufferSize));
    if (!stream)
        return false;
    const string text = DumpText();
    stream->Write(text.data(), int(text.size()));
    return written;
}

void eNetworksExtender::Dump(int index) const
{
    // The sign is tested before the conversion to size_t, which would turn -1 into a huge index.
    // An entry in range may still be null and is refused in the same way.
    if (index < 0 || size_t(index) >= networks_.size() || !networks_[size_t(index)]) {
        xConsole::eWriter(kFailure) << "PP_Network: dump failed, invalid network no" << xConsole::endl;
        return;
    }
    networks_[size_t(index)]->Dump();
    xConsole::eWriter(kInfo) << "PP_Network: dump done\n";
}

}  // namespace xPather::xNetwork

// The atom's class is local to this file, so code elsewhere gets one through this function.
xScript::eAtom* xPather::xInternal::MakePnetDump()
{
    return new xNetwork::eAtomPnetDump;
}
