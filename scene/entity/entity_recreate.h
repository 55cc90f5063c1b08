#pragma once
// Making an attached extender anew in its own slot: the table keeps its
// order, as the entity's prototype gave it, and so do the entity's stored
// blocks and the order in which its extenders are told of a notification.
//
//     xEntity::eExtender* placer = xEntity::Recreate(house, "placer");
//
// A re-skin makes the extenders that follow the look from the new model's
// prototype; the entity's stored form then names that model
// ("skeletonsrc"), and its blocks of those extenders differ from the
// model's.
#include "scene/scene_api.h"

namespace xEntity {

class eEntity;
class eExtender;
class eExtenders;

// A new extender of the name (as eEntity::ExtenderCreate reads it) in the
// slot of the attached one of the base name, which goes
// (eExtenders::Substitute); attached at the end when none is. An unknown
// name removes the attached one and gives null.
SCENE_API eExtender* Recreate(eEntity* entity, const char* name);

// The entity's extender of the name made anew as an instance of the model's
// (the prototype whose look the entity takes), marked as made from the
// model (eExtender::FromModel), and told of its owner; the attached one is
// removed, and null given, when the model has none. It stands where a load
// of the entity's stored form puts it, however many re-skins came before:
// one of its prototype's names behind those that come before it in the
// order the prototype was read with, any other behind the last extender
// that the prototype or a model gave, before those the entity was given
// later.
//
//     xEntity::RecreateFrom(house, xEntity::xRaw::eId("house_red").Entity(), "zones");
SCENE_API eExtender* RecreateFrom(eEntity* entity, const eEntity* model, const char* name);

// The extenders of the prototype whose look the entity wears (its skeleton
// source), the base of the stored blocks of those made from it; null for an
// entity that wears its own prototype's look.
SCENE_API const eExtenders* ModelExtenders(const eEntity* entity);

}  // namespace xEntity
