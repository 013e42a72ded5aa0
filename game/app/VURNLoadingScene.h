#pragma once
// The engine's loading scene: shown over everything while a scene or a
// game session loads. It covers the screen with the splash picture; from
// its second use on it also shows the loading line.
#include "QORScene.h"

namespace VURN {

class Label;

class LoadingScene : public QOR::Scene {
public:
    static const char* const CLASS_NAME; // "LoadingScene"

    LoadingScene() = default;
    ~LoadingScene() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // Built in the common group, which no scene change releases.
    void loadResources() override;
    void releaseResources() override;

    Label* GetLoadingText() const { return loadingText.get(); }

    // The splash picture over the whole of `root`, top edge at the top, and
    // the loading line on it; the reload of an online game shows them too.
    static Brask::Ptr<QOR::Area> CoverWithSplash(QOR::Area& root);
    static Brask::Ptr<Label> AddLoadingLine(QOR::Area& splash, float screenWidth);

private:
    Brask::Ptr<Label> loadingText;
    bool firstLoad = true;
};

} // namespace VURN
