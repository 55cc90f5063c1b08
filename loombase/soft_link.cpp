/*
 * Threads the links of each target into a singly linked list through the links themselves, so that
 * a dying target can reach and clear them.
 */
#include "loombase/soft_link.h"

void eSoftLink<eSoftLinkable>::Link(eSoftLinkable* target)
{
    if (target == target_)
        return;
    // Must come before AddLink, which overwrites next_ and would cut the old list. It also nulls
    // target_, so a null target needs no further step.
    if (target_)
        target_->RemoveLink(this);
    if (target) {
        target->AddLink(this);
        target_ = target;
    }
}

eSoftLinkable::~eSoftLinkable()
{
    ClearLinks();
}

void eSoftLinkable::AddLink(eSoftLink<eSoftLinkable>* link)
{
    link->next_ = links_;
    links_ = link;
}

void eSoftLinkable::RemoveLink(eSoftLink<eSoftLinkable>* link)
{
    for (eSoftLink<eSoftLinkable>** at = &links_; *at; at = &(*at)->next_)
        if (*at == link) {
            *at = link->next_;
            break;
        }
    link->target_ = nullptr;
    link->next_ = nullptr;
}

void eSoftLinkable::ClearLinks()
{
    while (eSoftLink<eSoftLinkable>* link = links_) {
        links_ = link->next_;
        link->target_ = nullptr;
        link->next_ = nullptr;
    }
}
