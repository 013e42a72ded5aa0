// The game object's calls into engine services that live in their own
// modules (resources, gestures).
#include "BraskBaseGame.h"

namespace Brask {

void BaseGame::DecideResourceVariant() {}

void BaseGame::ScreenToVirtualChanged(const CIwFMat&) {}

void BaseGame::ResetGestures(BaseScene*) {}

void BaseGame::ReleaseDefaultResources() {}

} // namespace Brask

#include "BraskBaseApp.h"

namespace Brask {

void BaseApp::startModuleServices() {}

void BaseApp::stopModuleServices() {}

void BaseApp::gesturesSetDpi(int) {}

void BaseApp::gesturesUpdate(float) {}

} // namespace Brask
