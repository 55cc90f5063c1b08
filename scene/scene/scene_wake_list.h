#pragma once
// Wake lists: whoever sleeps until something changes hangs a link on that
// thing's list; the change tells every link on it once and lets them all
// go. A link is on one list at a time and leaves it when it goes. Nothing
// is allocated: the links are the sleepers' own.
//
//     struct eNap : xScene::eWakeLink { void OnWake() override { awake = true; } bool awake = false; };
//     eNap nap;
//     list.Add(nap);
//     list.Wake();       // nap.OnWake(), nap no longer on the list
#include "scene/scene_api.h"

namespace xScene {

class eWakeList;

class SCENE_API eWakeLink {
public:
    eWakeLink() = default;
    eWakeLink(const eWakeLink&) = delete;
    eWakeLink& operator=(const eWakeLink&) = delete;
    // Leaves its list.
    virtual ~eWakeLink() { Unlink(); }

    bool Linked() const { return prev_ != nullptr; }
    // Leaves its list; nothing when on none.
    void Unlink();

protected:
    // The list it was on changed; it is on none by now. May unlink or add
    // links, this one among them, but destroys none of them.
    virtual void OnWake() = 0;

private:
    friend class eWakeList;

    eWakeLink* next_ = nullptr;
    // The pointer that points here: the list's head or the previous link's
    // next_.
    eWakeLink** prev_ = nullptr;
};

class SCENE_API eWakeList {
public:
    eWakeList() = default;
    eWakeList(const eWakeList&) = delete;
    eWakeList& operator=(const eWakeList&) = delete;
    // Whoever still sleeps on it is told: what it waits for goes.
    ~eWakeList() { Wake(); }

    bool Empty() const { return head_ == nullptr; }
    // Puts the link in front, out of the list it was on first.
    void Add(eWakeLink& link);
    // Tells every link once, in the order of the list, each let go before it
    // is told; links added meanwhile stay for the next change.
    void Wake()
    {
        if (head_)
            WakeAll();
    }

private:
    void WakeAll();

    eWakeLink* head_ = nullptr;
};

}  // namespace xScene
