#pragma once
// The built-in effects. Drawing effects draw from source 2, motion effects
// from source 1; vectors are drawn z, y, x, and "from" before the effect.
//
//     { "effect.brightness" 0.5 }        // red, green, blue halved
//     { "effect.move" global_cs {z 1} }  // one unit a second upwards
#include "flowfx/effect.h"

namespace xParticleFlow {

// "effect.anm_frame": the frame by phase.
class FLOWFX_API eEffect_Frame : public eEffectCustom {
public:
    uint32_t Passes() const override { return ePassPaint; }
    // "forward" or "reverse".
    void Option(const char* word) override;
    void Apply() override;
    void Interpolate(const eEffectCustom* from) override;
    bool reverse = false;
};

// "effect.anm_frame[auto]": the frame by time (negative seconds).
class FLOWFX_API eEffect_AutoFrame : public eEffect_Frame {
public:
    void Apply() override;
    void Interpolate(const eEffectCustom* from) override;
};

// "effect.color": red, green and blue.
class FLOWFX_API eEffect_Color : public eEffectCustom {
public:
    uint32_t Passes() const override { return ePassPaint; }
    void Load(xIo::xSdl::eReader& reader) override;
    void Apply() override;
    void Interpolate(const eEffectCustom* from) override;
    // White until loaded, so that an animation without "to" is defined.
    float rgb[3] = {255, 255, 255};
};

// An effect of one random value, which its Load reads.
class FLOWFX_API eEffectValue : public eEffectCustom {
public:
    void Load(xIo::xSdl::eReader& reader) override;
    eRandomValue value;

protected:
    // from's value drawn, or the fallback without from.
    float DrawFrom(const eEffectCustom* from, float fallback) const;
};

// "effect.brightness": red, green and blue multiplied by the value.
class FLOWFX_API eEffect_Brightness : public eEffectValue {
public:
    uint32_t Passes() const override { return ePassPaint; }
    void Apply() override;
    void Interpolate(const eEffectCustom* from) override;
};

// "effect.scale": the three scale channels; "effect.scale_xy" x and y only.
class FLOWFX_API eEffect_Scale : public eEffectValue {
public:
    uint32_t Passes() const override { return ePassPaint; }
    void Apply() override;
    void Interpolate(const eEffectCustom* from) override;

protected:
    virtual int Axes() const { return 3; }
};
class FLOWFX_API eEffect_ScaleXY : public eEffect_Scale {
protected:
    int Axes() const override { return 2; }
};

// "effect.move": moves the position; "effect.acc" the velocity.
class FLOWFX_API eEffect_Move : public eEffectCustom {
public:
    uint32_t Passes() const override { return ePassQuant; }
    // "local_cs" or "global_cs".
    void Option(const char* word) override;
    void Load(xIo::xSdl::eReader& reader) override;
    void Apply() override;
    void Interpolate(const eEffectCustom* from) override;
    eRandomValue x, y, z;
    bool local = true;

protected:
    virtual bool MovesVelocity() const { return false; }
    void Add(float wx, float wy, float wz) const;
    void DrawVector(float out[3]) const;
};
class FLOWFX_API eEffect_Acceleration : public eEffect_Move {
protected:
    bool MovesVelocity() const override { return true; }
};

// "effect.acc_z": the velocity's z grows.
class FLOWFX_API eEffect_AccelerationZ : public eEffectValue {
public:
    uint32_t Passes() const override { return ePassQuant; }
    void Apply() override;
    void Interpolate(const eEffectCustom* from) override;
};

// "effect.speed": the velocity's length, straight up from rest.
class FLOWFX_API eEffect_Speed : public eEffectValue {
public:
    uint32_t Passes() const override { return ePassQuant; }
    void Apply() override;
    void Interpolate(const eEffectCustom* from) override;

private:
    static void SetSpeed(float speed);
};

}  // namespace xParticleFlow
