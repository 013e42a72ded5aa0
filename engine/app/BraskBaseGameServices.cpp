// The application's and the game object's calls into engine services that
// live in their own modules: resources, particle effects and gestures.
#include "BraskBaseApp.h"
#include "BraskBaseGame.h"
#include "BraskAnimTimeline.h"
#include "BraskGestureEngine.h"
#include "BraskParticleEffectManager.h"
#include "BraskResource.h"
#include "BraskResourceManager.h"

namespace Brask {

namespace {
// The process-wide gesture engine, made and fed by the application.
GestureEngine* g_GestureEngine = nullptr;
bool g_OwnsResourceManager = false;
// The particle effect manager the application made (none when another
// owner made one first).
ParticleEffectManager* g_OwnedEffects = nullptr;
} // namespace

GestureEngine* BaseApp::GetGestureEngine() { return g_GestureEngine; }

void BaseApp::startModuleServices() {
    if (!ResourceManager::GetInstance()) {
        new ResourceManager();
        g_OwnsResourceManager = true;
    }
    if (!ParticleEffectManager::GetInstance())
        g_OwnedEffects = new ParticleEffectManager();
    if (!g_GestureEngine) {
        g_GestureEngine = new GestureEngine();
        g_GestureEngine->init();
    }
}

void BaseApp::stopModuleServices() {
    delete g_GestureEngine;
    g_GestureEngine = nullptr;
    delete g_OwnedEffects;
    g_OwnedEffects = nullptr;
    if (g_OwnsResourceManager) {
        delete ResourceManager::GetInstance();
        g_OwnsResourceManager = false;
    }
}

void BaseApp::gesturesSetDpi(int dpi) {
    if (g_GestureEngine)
        g_GestureEngine->SetDpi(dpi);
}

void BaseApp::gesturesUpdate(float ms) {
    if (g_GestureEngine)
        g_GestureEngine->update(ms);
}

void BaseGame::DecideResourceVariant() {
    if (ResourceManager* resources = ResourceManager::GetInstance())
        resources->SetUsingSDResources(ResourceManager::SD_DEFAULT);
}

void BaseGame::ScreenToVirtualChanged(const CIwFMat& m) {
    if (!g_GestureEngine)
        return;
    // Row vectors: virtual = screen * rotation + translation.
    glm::mat4x3 matrix(1.0f);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            matrix[i][j] = m.m[i][j];
    matrix[3][0] = m.t.x;
    matrix[3][1] = m.t.y;
    matrix[3][2] = m.t.z;
    g_GestureEngine->SetScreenToVirtualMatrix(matrix);
}

void BaseGame::ResetGestures(BaseScene* scene) {
    if (!g_GestureEngine)
        return;
    if (scene)
        g_GestureEngine->reset(scene);
    else
        g_GestureEngine->reset();
}

void BaseGame::ReleaseDefaultResources() {
    if (ResourceManager* resources = ResourceManager::GetInstance()) {
        resources->RemoveGroup(RG_DEFAULT);
        resources->SetCurrentGroup(RG_DEFAULT);
    }
}

void BaseGame::AdvanceAnimationRun() { AnimTimeline::updateRunCount(); }

} // namespace Brask
