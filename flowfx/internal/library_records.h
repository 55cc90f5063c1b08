/*
 * Gives the library's classes a way to their registration records without knowing the object that
 * holds them. The functions return references into the one static object in library.cpp, so they
 * may be used only while that object is alive. An IR_Info() override such as that of
 * eFunctional_Power returns one of them, which ties the object to the record that its registry
 * lists. All of them are hidden from the library's exported interface.
 */
#pragma once
// The registration records the start-up table holds, for the classes that
// answer their own record.
#include "flowfx/functional.h"
#include "flowfx/operator.h"
#include "scene/view/view.h"

namespace xParticleFlow::xRecords {

// Operators made for effects and channels have no function here, because their creators hand them
// the record when they are built.
FLOWFX_LOCAL const eOperator::eInfo& ShapeNone();
FLOWFX_LOCAL const eOperator::eInfo& ShapeDefault();
FLOWFX_LOCAL const eOperator::eInfo& ShapePoint();
FLOWFX_LOCAL const eOperator::eInfo& ShapeSprite();
FLOWFX_LOCAL const eFunctional::eInfo& Power();
FLOWFX_LOCAL const eViewRegInfo& ParticleFlowView();
FLOWFX_LOCAL const eOperator::eInfo& ProcessViews();
FLOWFX_LOCAL const eOperator::eInfo& ShapeSkeleton();
FLOWFX_LOCAL const eOperator::eInfo& Animate();
FLOWFX_LOCAL const eOperator::eInfo& CollideLand();
FLOWFX_LOCAL const eOperator::eInfo& Delete();
FLOWFX_LOCAL const eOperator::eInfo& Randomize();
FLOWFX_LOCAL const eOperator::eInfo& ChangeFlow();
FLOWFX_LOCAL const eOperator::eInfo& Stage();
FLOWFX_LOCAL const eOperator::eInfo& Tag();
FLOWFX_LOCAL const eOperator::eInfo& Untag();
FLOWFX_LOCAL const eOperator::eInfo& TestTagged();
FLOWFX_LOCAL const eOperator::eInfo& TestNotTagged();
FLOWFX_LOCAL const eOperator::eInfo& TestAge();
FLOWFX_LOCAL const eOperator::eInfo& TestPosition();
FLOWFX_LOCAL const eOperator::eInfo& TestRandom();
FLOWFX_LOCAL const eOperator::eInfo& Split();
FLOWFX_LOCAL const eOperator::eInfo& TestSpeed();
FLOWFX_LOCAL const eOperator::eInfo& TestStage();
FLOWFX_LOCAL const eOperator::eInfo& ForceDamping();
FLOWFX_LOCAL const eOperator::eInfo& ForceWind();
FLOWFX_LOCAL const eOperator::eInfo& ForceAttraction();
FLOWFX_LOCAL const eOperator::eInfo& ForceTangent();
FLOWFX_LOCAL const eOperator::eInfo& PositionSphere();
FLOWFX_LOCAL const eOperator::eInfo& PositionCylinder();
FLOWFX_LOCAL const eOperator::eInfo& SpeedRadial();
FLOWFX_LOCAL const eOperator::eInfo& SpeedTangent();
FLOWFX_LOCAL const eOperator::eInfo& SpeedCone();
FLOWFX_LOCAL const eOperator::eInfo& SpeedOwner();

}  // namespace xParticleFlow::xRecords
