#pragma once
// The keyboard of kind "dx_keyboard": each poll takes the key table and
// the shift state of that moment, then one key event per buffered record.
// Held keys are released (key-ups in ascending code order) when the window's
// activity changes, before a display change and when a dialog turns modal.
//
//     xHid::Add("dx_keyboard");
#include "app/hid_dx.h"
#include "app/hid_keyboard.h"

namespace xHid {

class APP_API eDxKeyboard : public eKeyboard, public eDxBased {
public:
    // Its record in the kind registry.
    static eDeviceInfo ir_info;

    eDxKeyboard();
    ~eDxKeyboard() override;

    const eDeviceInfo* IR_Info() const override { return &ir_info; }
    const char* IR_Id() const override { return ir_info.key; }
    // 18: release, then discard; 11016 and 12041 of a modal dialog: release.
    void HandleEvent(eEvent& event) override;
    bool Update(bool reset) override { return eDxBased::Update(reset); }
    void ProcessData(uint32_t count, const xPlatform::xInput::eRecord* records) override;

private:
    void ReleaseAll() override;
};

}  // namespace xHid
