/*
 * Supplies the scene defaults: class-name test, resource hooks and the countdown behind IsValid.
 */
#include "BraskBaseScene.h"

#include "BraskBaseGame.h"

#include <algorithm>

namespace Brask {

const char* const BaseScene_ClassName = "BaseScene";

bool BaseScene::Is(const char* className) const { return className == BaseScene_ClassName; }
const char* BaseScene::GetQORClassName() const { return BaseScene_ClassName; }

bool BaseScene::update(float ms) {
    // The default -1 is skipped, and the clamp lands on the exact 0 that IsValid tests: 500 ms in
    // 200 ms frames goes 300, 100, 0.
    if (removeCountdown > 0.0f)
        removeCountdown = std::max(removeCountdown - ms, 0.0f);
    return true;
}

void BaseScene::loadResources() {
    // Qualified because plain GetGame() would find the member returning `game`.
    if (BaseGame* running = Brask::GetGame())
        running->SetNetUpdatesEnabled(true);
}

void BaseScene::releaseResources() {
    if (BaseGame* running = Brask::GetGame())
        running->ReleaseDefaultResources();
}

void BaseScene::SafeRemove(float seconds) { removeCountdown = std::max(seconds * 1000.0f, 0.0f); }

} // namespace Brask
