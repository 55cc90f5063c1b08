#pragma once
// View kinds for the effect tests: a sprite whose animation times come from
// its block, and a plain view that logs the animation bits it is given.
// Their records are registered for a test's length only, so that the
// library's own list stays as it is:
//
//     const xTest::eFxViewKinds kinds;
//     {"fx" {timed_sprite {notify_owner 1} {times 0.25 1}} {recording_view}}
#include <vector>

#include "io/sdl_iterator.h"
#include "io/sdl_reader.h"
#include "render/bitmap/bitmap.h"
#include "scene/view/view_sprite.h"

namespace xTest {

// "times" two numbers: the sprite's animation times (none without the
// item); "bitmap" a name: kept as the bitmap finder expands it right then.
class eTimedSprite : public eSpriteView {
public:
    void LoadIt(xIo::xSdl::eReaderIterator& item) override
    {
        if (item.IsKey("times")) {
            item.Reader() >> delay >> length;
            timed = true;
        } else if (item.IsKey("bitmap")) {
            bitmap = item.Reader().GetString();
            xRender::xBitmap::ExpandName(&bitmap);
        } else {
            eSpriteView::LoadIt(item);
        }
    }
    void MakeInstance(const eResource* source, unsigned long key) override
    {
        eSpriteView::MakeInstance(source, key);
        const auto* other = static_cast<const eTimedSprite*>(source);
        timed = other->timed;
        delay = other->delay;
        length = other->length;
    }
    eResource* NewObject(unsigned long) const override { return new eTimedSprite; }
    const char* IR_Id() const override { return "timed_sprite"; }
    bool AnimationTimes(float& d, float& l) const override
    {
        d = delay;
        l = length;
        return timed;
    }

    bool timed = false;
    float delay = 0;
    float length = 0;
    string bitmap;
};

// Keeps every animation's bits.
class eRecordingView : public eView {
public:
    void Animation(int bits) override
    {
        eView::Animation(bits);
        animations.push_back(bits);
    }
    void MakeInstance(const eResource* source, unsigned long key) override
    {
        MakeInstanceLocal(static_cast<const eView*>(source), key);
    }
    eResource* NewObject(unsigned long) const override { return new eRecordingView; }
    const char* IR_Id() const override { return "recording_view"; }

    std::vector<int> animations;
};

// Registers both kinds while it lives.
struct eFxViewKinds {
    const eViewRegInfo timed{"timed_sprite", []() -> eView* { return new eTimedSprite; }};
    const eViewRegInfo recording{"recording_view", []() -> eView* { return new eRecordingView; }};
};

}  // namespace xTest
