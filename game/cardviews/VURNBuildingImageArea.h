#pragma once
// The picture beside a card on a player's tableau: as many buildings or
// units as the card holds workers, a heap of sacks or stones for its blue
// tokens, a wonder in its stage of construction, a tent with a tactic's
// unit requirements, the colonies of a territory. A layered area loaded
// from a layered picture per card, whose numbered layers it shows or hides
// as the card's tokens change, plus token pictures it makes itself.
#include "BraskSoftLink.h"
#include "QORMultiArea.h"
#include "VURNCivil.h"
#include "VURNMyCard.h"

#include <vector>

namespace VURN {

class BuildingImageArea : public QOR::MultiArea {
public:
    static const char* const CLASS_NAME; // "BuildingImageArea"

    BuildingImageArea();
    ~BuildingImageArea() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Shows the card's picture in its current state; null forgets the card.
    void UpdateImagesByCard(MyCard* card);
    // Loads the picture of the current card.
    void LoadFromFile();
    // Shows the layers numbered up to the value (fading new ones in), hides the rest.
    void DisplayAreasByMaxValue(int value);
    // The box the shown numbered layers (the buildings or units drawn for
    // the workers) take, in the picture's units; false when none is shown.
    bool GetShownBuildingsBox(float& left, float& top, float& right, float& bottom) const;
    // Flies the last token picture from a world position to its place.
    void AnimateProducedResource(CIwFVec3 from, float delay);
    // The last shown token picture's world position, else the area's centre.
    CIwFVec2 GetLastResourceWorldPos();

    // A counted reference to the card shown; null when there is none (or it is gone).
    Brask::Ptr<MyCard> GetCard() const;
    // The picture's name part: "farm_1", "wonder_colossus", "void_2", ...
    static Brask::String GetCivilFilename(const Civil* civil);
    // "buildings/billboard_" + name part + ".psd" or ".png".
    static Brask::String GetCivilPicturePath(const Civil* civil);
    // Layered for buildings and units, single for special technologies,
    // governments and ravaged wonders.
    static bool HasAssetsInPsd(const Civil* civil);

    const std::vector<Brask::Ptr<QOR::Area>>& GetTokenPictures() const { return tokenPictures; }
    int GetShownBlueTokens() const { return blueShown; }
    int GetShownYellowTokens() const { return yellowShown; }

private:
    void showCivilTokens(MyCard* card, const Civil* civil);
    void showWonder(MyCard* card, const Civil* civil);
    void loadTactic(MyCard* card);

    // Not owned; reads null once the card is destroyed.
    Brask::SoftLinkPtr<MyCard> card;
    std::vector<Brask::Ptr<QOR::Area>> tokenPictures;
    Brask::Ptr<QOR::Area> tent;
    int32_t blueShown = 0;
    int32_t yellowShown = 0;
};

} // namespace VURN
