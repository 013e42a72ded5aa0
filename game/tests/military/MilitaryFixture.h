// Military card visuals on the card-visual fixture. Pieces are recognised
// by the pictures they show; a test may install a solid image of its own
// under a picture's name.
#pragma once

#include "BraskImageData.h"
#include "BraskResTexture.h"
#include "CardVisualFixture.h"
#include "VURNMilitaryCard.h"

#include <vector>

namespace MilitaryTest {

class Fixture : public CardVisualTest::Fixture {
protected:
    static constexpr float k = VURN::MilitaryCard::kLayoutScale;

    // The texture of that name: the build's picture, else a small white
    // image installed under the name.
    Brask::Texture* Named(const char* path) {
        if (Brask::Texture* found = Brask::ResourceManager::GetInstance()->GetTexture(path, true))
            return found;
        return Solid(path, CIwColour(255, 255, 255, 255));
    }
    // A 4 x 4 image of one colour installed under the name, before anything
    // loads the build's picture of that name.
    Brask::Texture* Solid(const char* path, CIwColour colour) {
        Brask::ResourceManager* manager = Brask::ResourceManager::GetInstance();
        std::vector<unsigned char> pixels(4 * 4 * 4);
        for (size_t i = 0; i < pixels.size(); i += 4) {
            pixels[i] = colour.r;
            pixels[i + 1] = colour.g;
            pixels[i + 2] = colour.b;
            pixels[i + 3] = colour.a;
        }
        Brask::ImageData image(4, 4, 16, Brask::TF_R8G8B8A8, pixels.data());
        manager->Add(Brask::ResTexture::CreateFromImageData(image, path), Brask::ResourceManager::Hash(path));
        return manager->GetTexture(path, true);
    }
    static Brask::Texture* TextureOf(const Brask::Ptr<QOR::Component>& c) {
        return c ? static_cast<QOR::Area*>(c.get())->GetTexture() : nullptr;
    }
    // A definition of the test's own, from YAML.
    Brask::Ptr<VURN::Military> Define(const char* yaml) {
        Brask::Ptr<VURN::Military> military(new VURN::Military(*VURNTest::YamlTree(yaml)));
        defined.push_back(military);
        return military;
    }
    Brask::Ptr<VURN::MilitaryCard> Card(VURN::Military* military) {
        return Brask::Ptr<VURN::MilitaryCard>(new VURN::MilitaryCard(military));
    }
    // Whether the piece lies on the card's front.
    static bool OnFront(const VURN::MilitaryCard& card, const Brask::Ptr<QOR::Area>& piece) {
        return piece && piece->GetParent() == card.GetFrontArea().get();
    }

    std::vector<Brask::Ptr<VURN::Military>> defined;
};

} // namespace MilitaryTest
