// The landscape behind the main menu's pages: pictures, skeletal
// animations and particle effects, each with its parallax factor, so that
// far layers move little when the page changes and the page strip a whole
// screen.
#include "VURNMenuScene1.h"
#include "VURNSettingsScene.h"
#include "VURNStatisticsScene.h"

#include "BraskConsoleLog.h"
#include "BraskResourceManager.h"
#include "QORParticle.h"
#include "QORSpine.h"
#include "VURNGame.h"
#include "VURNMaskedParticle.h"

#include <utility>

namespace VURN {

namespace {

// Pictures and masks are laid out on a canvas that starts one design width
// to the left.
constexpr float kDesignWidth = 2048;

Brask::String Picture(const Brask::String& name) { return Brask::String("MenuScene/") + name + ".png"; }

// A particle component centred on (x, y) running one effect of the library.
void SetUpParticle(QOR::Particle& particle, Brask::ResParticleLib* lib, const Brask::String& effect, float x, float y,
                   float w, float h, float scale) {
    particle.SetPosition(x, y);
    particle.SetSize(w, h);
    particle.SetPivot(0.5f, 0.5f);
    if (lib)
        particle.AddEffect(lib, effect.c_str(), 0, 0, -1, -1);
    particle.SetScaleXY(scale, scale);
}

} // namespace

void MenuScene1::AddLayer(const Brask::Ptr<QOR::Component>& layer, float factor) {
    layer->SetDrawLayer(-1);
    layer->SetAnimLayer(-1);
    parallaxFactors[layer.get()] = factor;
    backgroundLayers.push_back(layer);
    // Made again after a change of the screen, the landscape goes behind the pages.
    if (pageStrip)
        GetRootArea()->AddBefore(layer, pageStrip);
    else
        GetRootArea()->Add(layer, layer->GetX(), layer->GetY());
}

void MenuScene1::AddBgPicture(const Brask::String& name, float x, float y, float w, float h, float factor) {
    Brask::Ptr<QOR::Area> picture(new QOR::Area(Picture(name).c_str(), QOR::Area::BgImage));
    picture->SetPosition(x - kDesignWidth, y);
    picture->SetSize(w, h);
    AddLayer(picture, factor);
}

void MenuScene1::AddBgSpine(const Brask::String& name, const Brask::String& folder, float skeletonScale,
                            const Brask::String& animation, float x, float y, float w, float h, float factor,
                            float timeScale) {
    const Brask::String file = Brask::String("MenuScene/") + name + ".json";
    const Brask::String images = Brask::String("MenuScene/") + folder + "/";
    Brask::Ptr<QOR::Spine> spine = QOR::Spine::CreateWithFileAndImages(file.c_str(), images.c_str(), skeletonScale);
    if (!spine) {
        Brask::ConsoleLog::Error("MenuScene1", Brask::String("the skeleton ") + file + " cannot be read");
        return;
    }
    spine->SetPosition(x, y);
    spine->SetSize(w, h);
    AddLayer(spine, factor);
    spine->SetAnimation(animation.c_str(), true);
    spine->timeScale = timeScale;
}

void MenuScene1::AddBgParticle(Brask::ResParticleLib* lib, const Brask::String& effect, float x, float y, float w,
                               float h, float factor, float scale) {
    Brask::Ptr<QOR::Particle> particle(new QOR::Particle());
    SetUpParticle(*particle, lib, effect, x, y, w, h, scale);
    AddLayer(particle, factor / scale);
}

void MenuScene1::AddBgMaskedParticle(Brask::ResParticleLib* lib, const Brask::String& effect, float x, float y,
                                     float w, float h, const Brask::String& maskName, float maskX, float maskY,
                                     float maskW, float maskH, float factor, float scale) {
    Brask::Ptr<MaskedParticle> particle(new MaskedParticle());
    SetUpParticle(*particle, lib, effect, x, y, w, h, scale);
    AddLayer(particle, factor);

    Brask::Ptr<QOR::Area> mask(new QOR::Area(Picture(maskName).c_str(), QOR::Area::BgImage));
    mask->SetPosition(maskX - kDesignWidth, maskY);
    mask->SetSize(maskW, maskH);
    AddLayer(mask, factor);
    mask->SetVisible(false);
    particle->SetMask(mask);
}

void MenuScene1::RebuildBackground() {
    for (const Brask::Ptr<QOR::Component>& layer : backgroundLayers) {
        parallaxFactors.erase(layer.get());
        layer->RemoveFromParent();
    }
    backgroundLayers.clear();
    BuildBackground();
    // Built for the middle page; a page to either side has moved each
    // layer by its share of a screen.
    const float shift = float(1 - currentPage) * float(int(screenWidth));
    for (const Brask::Ptr<QOR::Component>& layer : backgroundLayers) {
        auto factor = parallaxFactors.find(layer.get());
        if (factor != parallaxFactors.end())
            layer->SetPosition(layer->GetX() + shift * factor->second, layer->GetY());
    }
}

std::vector<Brask::String> MenuScene1::LargeBackgroundPictures() {
    // The skeletons' ground pictures are named in their files under the
    // folders given to AddBgSpine below; the rest are the pictures and mask.
    return {"Backgrounds/MenuScene.png", Picture("m0"), Picture("m1"), "MenuScene/menubg_5/lake.png",
            Picture("m5-mask"), "MenuScene/menubg_6/ground.png"};
}

void MenuScene1::BuildBackground() {
    Game* game = GetVURNGame();
    const float uiScaling = game ? game->GetRawUIScaling() : 1.0f;
    const float Q = 800 * uiScaling - 800;
    const float R = Q * 2 / 3;
    Brask::ResourceManager* resources = Brask::ResourceManager::GetInstance();
    Brask::ResParticleLib* lib = resources ? resources->GetParticleLib("MenuScene/particles/data.xml") : nullptr;
    if (!lib)
        Brask::ConsoleLog::Error("MenuScene1", "the menu's particle library cannot be read");

    // The sky's colour above the far hills and the ground's below the lake:
    // a window taller than the landscape (a portrait one) shows them, not
    // black. They stand still, behind every layer.
    const std::pair<float, CIwColour> fills[] = {{0.0f, CIwColour{94, 117, 177, 255}},
                                                  {screenHeight / 2, CIwColour{57, 88, 44, 255}}};
    for (const auto& [top, colour] : fills) {
        Brask::Ptr<QOR::Area> fill(QOR::Area::CreateColor(colour.r, colour.g, colour.b, colour.a));
        fill->SetSize(screenWidth, screenHeight - screenHeight / 2);
        fill->SetDrawLayer(-1);
        fill->SetAnimLayer(-1);
        fill->SetPosition(0, top);
        backgroundLayers.push_back(fill);
        if (pageStrip)
            GetRootArea()->AddBefore(fill, pageStrip);
        else
            GetRootArea()->Add(fill, 0, top);
    }
    AddBgPicture("m0", 1839, R, 2467, 937, 0.02f);
    AddBgPicture("m1", 1363, R + 633, 2940, 376, 0.04f);
    AddBgPicture("m2", 3645, R + 387, 42, 49, 0.06f);
    AddBgPicture("m3", 2628, R + 513, 68, 83, 0.08f);
    AddBgSpine("menubg_4_balloon", "menubg_4", 2, "menubg_4_balloon", 700, R + 800, 10, 10, 0.1f, 1);
    AddBgParticle(lib, "vurn/chimney-smoke", 2125, R + 480, 300, 300, 0.1f, 1);
    AddBgPicture("m4-0", 1887, 491, 655, 304, 0.04f);
    AddBgSpine("menubg_4", "menubg_4", 2, "animation", -2050, R + 1550, 10, 10, 0.1f, 1);
    AddBgSpine("m5", "menubg_5", 2, "animation", -700, R + 1550, 10, 10, 0.1f, 0.2f);
    AddBgMaskedParticle(lib, "vurn/Waterglitterhigh", 1000, R + 783, 300, 200, "m5-mask", 1375, R + 675, 2940, 903,
                        0.1f, 2);
    AddBgMaskedParticle(lib, "vurn/Waterglitterlow", 1000, R + 1083, 300, 200, "m5-mask", 1375, R + 675, 2940, 903,
                        0.1f, 2);
    AddBgParticle(lib, "vurn/fliers", 2300, screenHeight - 600, 300, 300, 0.13f, 4);
    AddBgSpine("menubg_6_catapults", "menubg_6", 2, "animation", -2000, screenHeight - Q / 3, 10, 10, 0.14f, 1);
    AddBgSpine("menubg_6", "menubg_6", 2, "animation2", -3000, screenHeight + 10 - Q / 3, 10, 10, 0.14f, 1);
    AddBgSpine("menubg_6-right", "menubg_6", 2, "menubg_6-right_cop", -2150, screenHeight + 10 - Q / 3, 10, 10, 0.14f,
               1);
}

} // namespace VURN
