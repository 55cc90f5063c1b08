// Wake lists: intrusive and doubly linked, so that a link leaves in one
// step whichever list it is on, the one being woken too.
#include "scene/scene/scene_wake_list.h"

namespace xScene {

void eWakeLink::Unlink()
{
    if (!prev_)
        return;
    *prev_ = next_;
    if (next_)
        next_->prev_ = prev_;
    next_ = nullptr;
    prev_ = nullptr;
}

void eWakeList::Add(eWakeLink& link)
{
    link.Unlink();
    link.next_ = head_;
    if (head_)
        head_->prev_ = &link.next_;
    link.prev_ = &head_;
    head_ = &link;
}

void eWakeList::WakeAll()
{
    // The links to tell hang on a head of their own, so that a link that
    // leaves meanwhile, told or not, leaves it rightly, and a link added
    // meanwhile goes on the list itself.
    eWakeLink* told = head_;
    head_ = nullptr;
    told->prev_ = &told;
    while (told) {
        eWakeLink* link = told;
        link->Unlink();
        link->OnWake();
    }
}

}  // namespace xScene
