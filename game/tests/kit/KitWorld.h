#pragma once
// The windows' test world with the interface fonts registered on one
// fixed-metric face (DejaVu Sans Mono: every advance 0.6 of the size), and
// the Noop device under a renderer (fonts render their glyphs there), and
// a host scene that offers every gesture to one kit piece first, as the
// screens that own them do.
#include "WindowsWorld.h"

#include "BraskRenderer.h"

#include "VURNFontKeys.h"
#include "VURNInterfaceFonts.h"

#include <functional>

namespace KitTest {

inline const VURN::InterfaceFont kFixedFonts[] = {
    {VURN::FontKeys::kTitle, "fonts/dejavusansmono.ttf", 20, 0},
    {VURN::FontKeys::kCost, "fonts/dejavusansmono.ttf", 20, 0},
    {VURN::FontKeys::kScore, "fonts/dejavusansmono.ttf", 20, 0},
};

class KitScene : public WindowsTest::HostScene {
public:
    bool ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) override {
        if (first && first(accepter, event))
            return true;
        return WindowsTest::HostScene::ProcessGesture(accepter, event);
    }
    std::function<bool(Brask::GestureAccepter*, const Brask::GestureEvent*)> first;
};

class World : public WindowsTest::World {
protected:
    void SetUp() override {
        ASSERT_TRUE(bgfx::init(bgfx::Init{})); // the Noop device: fonts render their glyphs
        WindowsTest::World::SetUp();
        renderer = new Brask::Renderer();
        renderer->Initialize();
        ASSERT_NE(nullptr, Brask::ResourceManager::GetInstance());
        ASSERT_EQ(3, VURN::RegisterInterfaceFonts(*Brask::ResourceManager::GetInstance(), kFixedFonts, false));
        kit = new KitScene();
        game->AddScene(kit.get());
    }
    void TearDown() override {
        if (kit)
            kit->first = nullptr;
        kit = nullptr;
        WindowsTest::World::TearDown();
        renderer = nullptr;
        bgfx::shutdown();
    }
    Brask::Ptr<KitScene> kit;
    Brask::Ptr<Brask::Renderer> renderer;
};

} // namespace KitTest
