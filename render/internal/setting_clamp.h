#pragma once
// Change handlers of settings: the clamps that keep a setting inside the
// range its readers divide or count by (a value set from the console or a
// settings file outside the range is set back to its nearest end), and a
// listener that calls a handler after each change.
//
//     static xRender::xInternal::eClamp<int> thinner{&fogmapSystemCopyThinner, 1, INT32_MAX};
//     fogmapSystemCopyThinner.NotifyAdd(&thinner, &xRender::xInternal::eClamp<int>::Apply);
#include "base/set.h"
#include "render/render_api.h"

namespace xRender::xInternal {

template <class T>
struct eClamp {
    xSet::eSet<T>* set;
    T least;
    T most;

    // The handler: its data is the clamp.
    static void Apply(void* data)
    {
        const auto* clamp = static_cast<const eClamp*>(data);
        T& value = clamp->set->Value();
        if (!(value >= clamp->least))  // a float's NaN too
            value = clamp->least;
        else if (value > clamp->most)
            value = clamp->most;
    }
};

// Listens for changes of the clamp's setting, for the clamp's lifetime.
template <class T>
class eClampListener {
public:
    eClampListener(xSet::eSet<T>& set, T least, T most) : clamp_{&set, least, most}
    {
        set.NotifyAdd(&clamp_, &eClamp<T>::Apply);
    }
    ~eClampListener() { clamp_.set->NotifyRemove(&clamp_); }
    eClampListener(const eClampListener&) = delete;
    eClampListener& operator=(const eClampListener&) = delete;

private:
    eClamp<T> clamp_;
};

// Calls the handler after each change of the setting, for the listener's
// lifetime.
class eChangeListener {
public:
    eChangeListener(xSet::eAbstract& set, void (*handler)()) : set_(set), handler_(handler)
    {
        set.NotifyAdd(handler);
    }
    ~eChangeListener() { set_.NotifyRemove(handler_); }
    eChangeListener(const eChangeListener&) = delete;
    eChangeListener& operator=(const eChangeListener&) = delete;

private:
    xSet::eAbstract& set_;
    void (*handler_)();
};

}  // namespace xRender::xInternal
