#pragma once
// The mouse of kind "dx_mouse": each poll folds its motion records into one
// motion event and one wheel event (notches, positive toward the user),
// then one event per button record, unless the pointer is outside the
// render window's client area. Moving the pointer more than 5 pixels
// cancels a pending double click.
//
//     xHid::Add("dx_mouse");
#include "app/hid_dx.h"
#include "app/hid_mouse.h"

namespace xHid {

class APP_API eDxMouse : public eMouse, public eDxBased {
public:
    // Its record in the kind registry.
    static eDeviceInfo ir_info;
    // Farther than this from the press position cancels a double click.
    static constexpr int kDoubleClickDistance = 5;

    eDxMouse();
    ~eDxMouse() override;

    const eDeviceInfo* IR_Info() const override { return &ir_info; }
    const char* IR_Id() const override { return ir_info.key; }
    // 18: discard; 11016 and 12041 of a modal dialog: release.
    void HandleEvent(eEvent& event) override;
    bool Update(bool reset) override { return eDxBased::Update(reset); }
    void ProcessData(uint32_t count, const xPlatform::xInput::eRecord* records) override;

private:
    void ReleaseAll() override;

    xPlatform::xInput::eMouseState state_{};
};

}  // namespace xHid
