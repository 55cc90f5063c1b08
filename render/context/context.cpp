// Render contexts: their operation list, its order and the frame passes.
#include "render/context/context.h"

#include <algorithm>

#include "base/console.h"
#include "base/format.h"
#include "render/context/layer.h"
#include "render/context/operation.h"
#include "render/device/render_device.h"
#include "render/surface/surface.h"

namespace xRender {

namespace {

// Keeps an owned, ordered list of operations and runs it each frame. Operations come from their
// description's factory, enter the list through Add or CopyFrom, and are deleted in
// DropOperations. Two tables, addressed by description index, mirror the list for fast lookup and
// must be updated with it. Device found and lost events are passed on to the operations, and a
// shared stack tells which context is current.
constexpr uint32_t kDeviceFound = 11019;
constexpr uint32_t kDeviceLost = 11020;

eRect WholeOf(const eSurface* surface)
{
    return surface != nullptr ? eRect{0, 0, surface->Size().x, surface->Size().y} : eRect{};
}

}  // namespace

eOperation::~eOperation() = default;

eContext::eContext()
{
    if (dev != nullptr) {
        color_ = dev->BackBuffer();
        depth_ = dev->DepthBuffer();
    }
    viewport_ = WholeOf(color_);
    SetHandler(kDeviceFound);
    SetHandler(kDeviceLost);
}

// The base starts fresh rather than copied, so this context registers for the device events
// itself.
eContext::eContext(const eContext& other) : eEventable()
{
    SetHandler(kDeviceFound);
    SetHandler(kDeviceLost);
    CopyFrom(other);
}

eContext& eContext::operator=(const eContext& other)
{
    // Without this test, self-assignment would delete the operations it is about to copy.
    if (this != &other) {
        DropOperations();
        CopyFrom(other);
    }
    return *this;
}

eContext::~eContext()
{
    DropOperations();
    RemoveHandlers();
}

// The operations are owned, so a copy makes its own of the same
// descriptions rather than sharing the other's.
void eContext::CopyFrom(const eContext& other)
{
    viewport_ = other.viewport_;
    color_ = other.color_;
    depth_ = other.depth_;
    background_ = other.background_;
    binding_ = NOTHING_BOUND;
    operations_.reserve(other.operations_.size());
    for (const eOperation* operation : other.operations_) {
        eOperationDescription& description = operation->IR_Info();
        eOperation* copy = description.factory();
        // Of the operation's own state only the disabled flag is carried over; the rest is as the
        // factory made it.
        copy->Disable(operation->Disabled());
        operations_.push_back(copy);
        Index(copy);
        copy->DeviceFound();
    }
}

void eContext::DropOperations()
{
    std::vector<eOperation*> operations;
    // The list and tables are emptied before the hooks run, so a lookup from inside Clear or
    // DeviceLost finds nothing instead of an operation already deleted.
    operations.swap(operations_);
    byIndex_.clear();
    layersByIndex_.clear();
    for (eOperation* operation : operations) {
        operation->Clear();
        operation->DeviceLost();
        delete operation;
    }
}

// Keeps the table entry on the operation that comes first in the list when several share an index.
// The operation must already be in operations_, since its position is searched there, and its
// index must not be negative. Index 7 with 3 entries grows both tables to 8, the gap filled with
// null.
void eContext::Index(eOperation* added)
{
    const size_t index = static_cast<size_t>(added->IR_Info().index);
    if (index >= byIndex_.size()) {
        byIndex_.resize(index + 1, nullptr);
        layersByIndex_.resize(index + 1, nullptr);
    }
    eOperation*& first = byIndex_[index];
    if (first == nullptr || std::find(operations_.begin(), operations_.end(), added) <
                                std::find(operations_.begin(), operations_.end(), first)) {
        first = added;
        layersByIndex_[index] = dynamic_cast<eLayer*>(added);
    }
}

// Reads the table alone, without Find's search by name. The answer is null for an empty id, an
// index past the table or an operation that is not a layer.
eLayer* eContext::IndexedLayer(const eLayerId& id) const
{
    const eLayerDescription* description = id.Description();
    if (description == nullptr)
        return nullptr;
    const size_t index = static_cast<size_t>(description->index);
    return index < layersByIndex_.size() ? layersByIndex_[index] : nullptr;
}

void eContext::Add(const eOperationId& id, const eOperationId& before)
{
    if (id.Description() == nullptr)
        return;
    // The description is looked up again by name, so the registered one supplies the factory even
    // if the id carries another.
    const eOperationDescription* description = eOperationDescription::Find(id->name);
    if (description == nullptr || description->factory == nullptr)
        return;
    eOperation* operation = description->factory();
    // Owned by the list before its hook runs, so a hook that reports an
    // error leaves nothing behind.
    const eOperationDescription* next = before.Description();
    auto place = operations_.end();
    if (next != nullptr) {
        // If the operation to precede is not in the list, the search ends at end() and the new one
        // is appended.
        const int32_t nextIndex = before->index;
        place = std::find_if(operations_.begin(), operations_.end(),
                             [nextIndex](const eOperation* o) { return o->IR_Info().index == nextIndex; });
    }
    operations_.insert(place, operation);
    Index(operation);
    operation->DeviceFound();
}

eOperation* eContext::Find(const eOperationId& id) const
{
    const eOperationDescription* description = id.Description();
    if (description == nullptr)
        return nullptr;
    const size_t index = static_cast<size_t>(description->index);
    if (index < byIndex_.size() && byIndex_[index] != nullptr)
        return byIndex_[index];
    // Another description of the same name.
    for (eOperation* operation : operations_)
        if (operation != nullptr && xIntrusive::SameKey(operation->IR_Name(), description->name))
            return operation;
    return nullptr;
}

eOperation* eContext::Operation(const eOperationId& id) const
{
    const eOperationDescription* description = id.Description();
    if (description == nullptr)
        return nullptr;
    if (eOperation* found = Find(id))
        return found;
    xConsole::eWriter(1) << format("[WARNING]: %1%: Operation not exist in render context") % description->name
                         << xConsole::endl;
    return nullptr;
}

// Answers -1 when a runs before b, 1 when after and 0 when level. A missing operation counts as
// position size(), behind the whole list, so two missing ones compare equal. Among duplicates the
// last position counts, unlike the tables, which keep the first.
int eContext::Compare(const eOperationId& a, const eOperationId& b) const
{
    auto position = [this](const eOperationId& id) {
        size_t found = operations_.size();
        const eOperationDescription* description = id.Description();
        if (description == nullptr)
            return found;
        for (size_t i = 0; i < operations_.size(); ++i)
            if (operations_[i]->IR_Info().index == description->index)
                found = i;
        return found;
    };
    const size_t first = position(a);
    const size_t second = position(b);
    return second < first ? 1 : second == first ? 0 : -1;
}

// Each pass covers the whole list before the next begins, so every enabled PreProcess has run
// before the first Process. The disabled flag is read anew in each pass, so an operation disabled
// during PreProcess skips the other two. Hooks must not add operations here, as an insertion
// invalidates the running iteration.
void eContext::Render()
{
    for (eOperation* operation : operations_)
        if (!operation->Disabled())
            operation->PreProcess();
    for (eOperation* operation : operations_)
        if (!operation->Disabled())
            operation->Process();
    for (eOperation* operation : operations_)
        if (!operation->Disabled())
            operation->PostProcess();
}

// Reaches disabled operations too and leaves them all in the list.
void eContext::Clear()
{
    for (eOperation* operation : operations_)
        operation->Clear();
}

void eContext::HandleEvent(eEvent& event)
{
    // Disabled operations are told as well, so they have followed the device when they are enabled
    // again.
    if (event == kDeviceFound) {
        for (eOperation* operation : operations_)
            operation->DeviceFound();
    } else if (event == kDeviceLost) {
        for (eOperation* operation : operations_)
            operation->DeviceLost();
    }
}

// The stack holds plain pointers that Pop does not delete, so a pushed context must outlive its
// time on it.
void eContext::Push(eContext* context) { stack.push_back(context); }

// The entry made at load stays: it is what Current answers while nothing
// is pushed.
void eContext::Pop()
{
    if (stack.size() > 1)
        stack.pop_back();
}

eContext* eContext::Current() { return stack.empty() ? nullptr : stack.back(); }

}  // namespace xRender
