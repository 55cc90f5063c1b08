// Fuzz target for chassis and chassis-manager blocks as mods carry them and
// for move and bind orders as saves carry them. The input is a block, then
// a line "%%", then a stored order: its registered name and its stored
// form. The block is read as a wheeled, a tracked, an airborne, a ship's
// and a torpedo's chassis block and as a chassis manager's, each instanced and stored again; the order is made by its name, read,
// stored, dumped and run for a few quants on an entity without a chassis.
// Any input must end in objects or a reported error; never in a crash, a
// hang or a leak.
// Built by scripts/fuzz.sh with libFuzzer; compiled to nothing elsewhere.
#ifdef VARN_FUZZ

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "features/chassis_airborne.h"
#include "features/chassis_kinds.h"
#include "features/chassis_torpedo.h"
#include "features/chassis_track.h"
#include "features/chassis_water.h"
#include "features/chassis_wheel.h"
#include "features/chassis_manager.h"
#include "features/order_move.h"
#include "io/buffer_stream.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "loombase/quant.h"
#include "loombase/tag.h"
#include "scene/entity/entity.h"
#include "tests/support/fuzz_input.h"

namespace {

// Reads the text into the resource, makes an instance of it and stores the
// instance against it.
void ReadBlock(eResource& resource, const std::string& text)
{
    xIo::eBufferStream in(text.data(), text.size());
    xIo::xSdl::eReader reader(&in);
    resource.Load(reader);
    eResource* instance = resource.GetInstance(1);
    xIo::eMemoryStream out(4096, 4096);
    {
        xIo::xSdl::eWriter writer(&out);
        if (instance)
            instance->Store(writer, &resource);
    }
    if (auto* counted = dynamic_cast<eReferenced*>(instance))
        ReleaseReference(counted);
}

void RunOrder(const std::string& text)
{
    xIo::eBufferStream in(text.data(), text.size());
    xIo::xSdl::eReader reader(&in);
    if (!reader.Check(xIo::xSdl::lexIdent))
        return;
    std::unique_ptr<xEntity::xOrder::eOrder> order(
        xEntity::xOrder::eOrder::IR_Create(reader.Token().text.c_str()));
    if (!order)
        return;
    order->Load(reader);
    xIo::eMemoryStream out(4096, 4096);
    {
        xIo::xSdl::eWriter writer(&out);
        order->Store(writer);
    }
    string dump;
    order->GetDump(dump, 0);
    xEntity::eEntity owner;
    order->Owner(&owner);
    eQuantImpl::delta = 0.1f;
    for (int quant = 0; quant < 4; ++quant, eQuantImpl::current += 100)
        if (order->Execute() != xEntity::xOrder::eR_Running)
            break;
    order->Stop();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    xFuzz::InstallHandler();
    if (xFuzz::NamesFiles(data, size))
        return -1;
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t split = input.find("\n%%\n");
    const std::string block = input.substr(0, split);
    const std::string order = split == std::string::npos ? std::string() : input.substr(split + 4);
    try {
        xEntity::eChassisWheel wheel;
        ReadBlock(wheel, block);
    } catch (const xFuzz::eFuzzError&) {
    }
    try {
        xEntity::eChassisTrack track;
        ReadBlock(track, block);
    } catch (const xFuzz::eFuzzError&) {
    }
    try {
        xEntity::eChassisAirborne plane;
        ReadBlock(plane, block);
    } catch (const xFuzz::eFuzzError&) {
    }
    try {
        xEntity::eChassisWater ship;
        ReadBlock(ship, block);
    } catch (const xFuzz::eFuzzError&) {
    }
    try {
        xEntity::eChassisTorpedo torpedo;
        ReadBlock(torpedo, block);
    } catch (const xFuzz::eFuzzError&) {
    }
    try {
        xEntity::eEntity entity;
        auto* manager = static_cast<xEntity::eChassisManager*>(entity.ExtenderCreate("chassis_manager"));
        ReadBlock(*manager, block);
    } catch (const xFuzz::eFuzzError&) {
    }
    try {
        RunOrder(order);
    } catch (const xFuzz::eFuzzError&) {
    }
    eTagCache::The().Optimize();
    return 0;
}

#endif
