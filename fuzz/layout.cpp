// Screen layouts: the input is one layout file (YAML or JSON nodes naming a
// component class), built under a 400 x 300 root as a screen builds it,
// laid out, advanced for a few frames and laid out again.
#include "FuzzSupport.h"

#include "BraskBaseGame.h"
#include "BraskCamera2D.h"
#include "BraskVirtualScreen.h"
#include "QORArea.h"
#include "QORComponentsLoader.h"

namespace {

class FuzzGame : public Brask::BaseGame {
public:
    FuzzGame() {
        virtualScreen = new Brask::VirtualScreen();
        virtualScreen->setVirtualTransform(400, 300, Brask::VirtualScreen::FitPixel,
                                           Brask::VirtualScreen::OriginTopLeft);
        virtualScreen->update(400, 300, s3eScreenInsetsCallbackData{}, true);
        camera = new Brask::Camera2D(virtualScreen.get());
    }
    void InitVirtualScreen(Brask::VirtualScreen&) override {}
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_1; }
    void OnNetClientFailed() override {}
};

void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path& sources) {
    for (const auto& file : fuzz::SourceFiles(sources, {".yaml"})) {
        const std::string text = fuzz::ReadHostFile(file);
        if (text.find("class_name") != std::string::npos && text.size() < 8192)
            fuzz::WriteSeed(folder, file.parent_path().filename().string() + "-" + file.filename().string(), text);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartHarness(MakeSeeds);
    auto* game = new FuzzGame();
    game->AddRef();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16))
        return 0;
    fuzz::WriteDriveFile("ram/layout.yaml", data, size);
    Brask::Ptr<QOR::Area> root(new QOR::Area(QOR::Area::BgNone));
    root->SetSize(400, 300);
    QOR::ComponentsLoader loader;
    loader.SetRootComponent(root.get());
    if (!loader.Load("ram://layout.yaml"))
        return 0;
    loader.Resize(true);
    for (int frame = 0; frame < 4; ++frame)
        root->UpdateComponent(16.0f);
    loader.Resize(false);
    return 0;
}
