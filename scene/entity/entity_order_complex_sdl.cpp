// A complex order's blocks, read and written, and its dump.
#include <memory>

#include "base/debug.h"
#include "base/format.h"
#include "io/sdl_reader.h"
#include "io/sdl_writer.h"
#include "scene/entity/entity_order_complex.h"

namespace xEntity::xOrder {
namespace {

constexpr xDebug::eWhere kUnknownOrder{"order_complex", 236};

}  // namespace

void eComplex::Load(xIo::xSdl::eReader& reader)
{
    using namespace xIo::xSdl;
    while (reader.Start()) {
        reader >> begb;
        // Class ids compare exactly, so the name keeps its letter case.
        const string name = reader.GetIdent(false);
        // Owned here until Push has returned, so an exception from the order's Load or from Push
        // deletes it.
        std::unique_ptr<eOrder> order(IR_Create(name.c_str()));
        if (order) {
            order->Load(reader);
            // Pushing at the bottom keeps the order of the blocks: A, B, C end up with A on top
            // and C last to run, matching the top-first writing in Store.
            Push(order.get(), 0);
            order.release();
        } else {
            xDebug::Warning(0, kUnknownOrder, format("%1%: Unknown order") % name);
            reader.SkipBlock(true);
        }
        reader >> endb;
    }
}

void eComplex::Store(xIo::xSdl::eWriter& writer) const
{
    using namespace xIo::xSdl;
    for (const eOrder* order : stack_) {
        // An order left out here is absent after a reload; the others keep their relative order.
        if (!order->CanStore())
            continue;
        writer << begb << ident(order->IR_Id()) << endl;
        order->Store(writer);
        writer << endb << endl;
    }
}

void eComplex::GetDump(string& out, int indent) const
{
    eOrder::GetDump(out, indent);
    bool first = true;
    for (const eOrder* order : stack_) {
        out += "\n";
        // The mark comes before the margin that the nested GetDump adds itself: with indent 0 and
        // id 2 the line starts "waiting   [2] ".
        if (!first)
            out += "waiting ";
        first = false;
        order->GetDump(out, indent + 1);
    }
}

}  // namespace xEntity::xOrder
