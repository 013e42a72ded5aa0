#pragma once
// The windows' world (game object on the Noop renderer, the build's rom
// tree, a host scene, gestures at surface positions) with the card
// catalogue read, so that leaders resolve to their pictures.
#include "WindowsWorld.h"

#include "BraskResourceManager.h"
#include "VURNAvatar.h"
#include "VURNDataLoader.h"

#include <string>

namespace AvatarTest {

class World : public WindowsTest::World {
protected:
    void SetUp() override {
        WindowsTest::World::SetUp();
        VURN::DataLoader* loader = VURN::DataLoader::GetInstance();
        ASSERT_NE(loader, nullptr);
        ASSERT_TRUE(loader->LoadCivilsFromYaml("rom://Cards/CivilCards")) << loader->GetLoadError();
    }

    // The picture of that name; it must exist in the rom tree.
    static Brask::Texture* Picture(const std::string& name) {
        Brask::Texture* texture = Brask::ResourceManager::GetInstance()->GetTexture(name.c_str(), true);
        EXPECT_NE(texture, nullptr) << name;
        return texture;
    }
    // The picture of that name, or null where the rom tree has none.
    static Brask::Texture* Named(const std::string& name) {
        return Brask::ResourceManager::GetInstance()->GetTexture(name.c_str(), true);
    }
    // An avatar on the host scene's root at (x, y).
    Brask::Ptr<VURN::Avatar> Shown(float x = 600, float y = 600) {
        Brask::Ptr<VURN::Avatar> avatar(new VURN::Avatar());
        scene->GetRootArea()->Add(avatar, x, y);
        return avatar;
    }
};

} // namespace AvatarTest
