// Fuzz target for a mission's waypoints and zones: the input is the text of
// a "helper/waypoints" block, a zero byte, and the text of a "helper/zones"
// block, each read into a new scene as the scene hands its mission blocks
// over. Both are then stored, every zone's area is made, and a walk of 20
// transition choices runs from each group's first waypoint. Any input must
// end in waypoints and zones, in warnings or in an error on the error
// channel; never in a crash, a hang or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "base/global_module.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/tag.h"
#include "scene/helper/helper_waypoints.h"
#include "scene/helper/helper_zones.h"
#include "scene/scene/scene.h"
#include "tests/support/fuzz_input.h"

namespace {

// A filter kind, as the main program registers its own: it lets through
// what its weight's parity says, so that the seeds' weights choose.
class eWeighted : public xHelper::xWaypoint::eFilter {
public:
    const eIntrusiveRegInfo<xHelper::xWaypoint::eFilter, const char*>* IR_Info() const override;
    const char* IR_Id() const override { return "fuzz.weight"; }
    bool Suitable(const xEntity::eEntity*) override { return Weight() % 2 != 0 || Weight() > 100; }
};
xHelper::xWaypoint::eFilter* MakeWeighted() { return new eWeighted; }
const eIntrusiveRegInfo<xHelper::xWaypoint::eFilter, const char*> weighted("fuzz.weight", &MakeWeighted);
const eIntrusiveRegInfo<xHelper::xWaypoint::eFilter, const char*>* eWeighted::IR_Info() const { return &weighted; }

// Reads one block's text into the scene's extender; an error ends that
// block only.
void LoadBlock(xScene::eExtender& extender, const std::vector<uint8_t>& bytes)
{
    xIo::eBufferStream stream(bytes.data(), bytes.size());
    try {
        xIo::xSdl::eReader reader(&stream);
        extender.LoadFrom(reader, xScene::ESP_Mission);
    } catch (const xFuzz::eFuzzError&) {
    }
}

void Exercise(xHelper::xWaypoint::eWaypoints& waypoints, xHelper::eMissionZones& zones)
{
    xIo::eMemoryStream stream(4096, 4096);
    {
        xIo::xSdl::eWriter writer(&stream);
        waypoints.StoreTo(writer, xScene::ESP_Mission);
        zones.StoreTo(writer, xScene::ESP_Mission);
    }
    for (int i = 0; i < zones.Size(); ++i)
        zones.Zone(i)->Area();
    // From the first waypoint of no group and of each group.
    std::vector<const xHelper::xWaypoint::eWaypoint*> starts;
    for (const auto& entry : waypoints)
        if (std::none_of(starts.begin(), starts.end(),
                         [&](const auto* start) { return start->Group() == entry.second->Group(); }))
            starts.push_back(entry.second);
    for (const auto* start : starts) {
        xHelper::eRemapableId previous;
        const xHelper::xWaypoint::eWaypoint* at = start;
        for (int step = 0; step < 20 && at; ++step) {
            const xHelper::eRemapableId next = at->GetTransitionFor(nullptr, previous);
            previous = at->Id();
            at = xHelper::xWaypoint::Find(next);
        }
        start->GetReverseTransitionFor(nullptr, start->Id());
    }
}

void Run(const uint8_t* data, size_t size)
{
    // The geometry tables that the zones' areas meet exist once "app.start"
    // was created, as in the program.
    static const bool started = [] {
        GlobalCreate("app.start");
        return true;
    }();
    (void)started;
    const uint8_t* split = std::find(data, data + size, uint8_t(0));
    // Copies of exactly each part's size, so that a read past one is seen.
    const std::vector<uint8_t> waypointText(data, split);
    const std::vector<uint8_t> zoneText(split == data + size ? split : split + 1, data + size);
    {
        auto scene = std::make_unique<xScene::eScene>();
        scene->Create();
        xHelper::xWaypoint::eWaypoints& waypoints = *xHelper::xWaypoint::eWaypoints::Get();
        xHelper::eMissionZones& zones = *xHelper::eMissionZones::Get();
        LoadBlock(waypoints, waypointText);
        LoadBlock(zones, zoneText);
        try {
            Exercise(waypoints, zones);
        } catch (const xFuzz::eFuzzError&) {
        }
        scene->Destroy();
    }
    // Names the input brought are forgotten as the engine forgets them
    // when its scene ends.
    eTagCache::The().Optimize();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    Run(data, size);
    return 0;
}

#endif
