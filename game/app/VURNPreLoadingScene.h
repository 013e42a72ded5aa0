#pragma once
// The splash shown while the game starts: the picture "loading.jpg" across
// the screen's width, anchored at the top. Its third frame runs the long
// second phase of the start-up and then opens the main menu; the first two
// let the picture reach the screen before that.
#include "QORScene.h"

namespace VURN {

class PreLoadingScene : public QOR::Scene {
public:
    static const char* const CLASS_NAME; // "PreLoadingScene"

    PreLoadingScene() = default;
    ~PreLoadingScene() override = default;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // Counts the frame in the game object, so another game starts afresh.
    void draw(DrawParams params) override;
    void loadResources() override;
};

} // namespace VURN
