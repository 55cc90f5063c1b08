#pragma once
// A render operation: one step of a render context's frame (a layer, a
// pass, an effect, the target clear). A context calls its hooks in list
// order: PreProcess, Process and PostProcess on the enabled ones each
// frame, Clear on all after the frame, DeviceFound when added and after
// each device reset, DeviceLost before each reset and when it goes.
//
//     class eOp_Grid : public xRender::eOperation {
//         const xRender::eOperationDescription& IR_Info() const override { return gridDescription; }
//         void Process() override { ...draw... }
//     };
#include "render/context/operation_id.h"
#include "render/render_api.h"

namespace xRender {

class RENDER_API eOperation {
public:
    eOperation() = default;
    eOperation& operator=(const eOperation&) = delete;

    // The class's own description.
    virtual eOperationDescription& IR_Info() const = 0;
    // The description's name.
    virtual const char* const& IR_Name() const { return IR_Info().name; }
    virtual ~eOperation();

    virtual void PreProcess() {}
    virtual void Process() {}
    virtual void PostProcess() {}
    // Drops what the frame left.
    virtual void Clear() {}
    // Makes its device resources.
    virtual void DeviceFound() {}
    // Releases them.
    virtual void DeviceLost() {}

    // A disabled operation is not rendered; it is still cleared and still
    // hears of the device.
    bool Disabled() const { return disabled_; }
    void Disable(bool disabled) { disabled_ = disabled; }

protected:
    // For kinds that can be copied: the disabled flag goes with the copy.
    eOperation(const eOperation& other) : disabled_(other.disabled_) {}

private:
    bool disabled_ = false;
};

// An operation of a description that draws nothing of its own (yet).
class RENDER_API ePlainOperation : public eOperation {
public:
    explicit ePlainOperation(eOperationDescription& description) : description_(description) {}
    eOperationDescription& IR_Info() const override { return description_; }

    // The factory of a description registered as a static object.
    template <eOperationDescription& Description>
    static eOperation* Make()
    {
        return new ePlainOperation(Description);
    }

private:
    eOperationDescription& description_;
};

}  // namespace xRender
