/*
 * Gives selection engines a base whose virtual methods do nothing, so a kind overrides just what
 * it supports, and holds two shared tools: the token writer for summaries and the list shuffle.
 */
#include "scene/helper/helper_selection_engine.h"

#include <utility>

#include "base/intrusive_registrator_head.h"
#include "loombase/randomizer.h"

INTRUSIVE_REGISTRY(SCENE_API, eIntrusiveRegInfo<xHelper::xSelection::eEngine, const char*>,
                   xHelper::xSelection::eEngine);

namespace xHelper::xSelection {

void eDumper::Token(const string& token)
{
    if (!glued)
        text += ' ';
    text += token;
    glued = false;
}

eEngine::~eEngine() = default;

void eEngine::Select(eEntities*, bool) {}

bool eEngine::Empty() const { return true; }

void eEngine::Dump(eDumper&) const {}

void eEngine::RIX_Handle() {}

void eEngine::Search(eSearch&) {}

void eEngine::Hook(void*) {}

void eEngine::Randomize(eEntities* list)
{
    // An empty or one-element list draws nothing. With three elements the draws are taken mod 2,
    // then mod 3, so an element may also stay in place.
    for (size_t i = 1; i < list->size(); ++i)
        std::swap((*list)[i], (*list)[xRnd::randomizer->Next() % (i + 1)]);
}

}  // namespace xHelper::xSelection
