#pragma once
// One place on a player's tableau: where the farms of an age stand, a
// special technology, the government, the leader, a wonder, the tactic,
// the colonies or a pact. It holds the card that the place shows (in a card
// container that lives in the tableau's card layer, drawn by that layer's
// camera) and, around it, what the player sees on the landscape: the
// building picture, the type sign, control elements, the cost label and
// the construction and destruction effects.
#include "BraskSoftLink.h"
#include "BraskStringManager.h"
#include "QORArea.h"
#include "QORCardSlot.h"
#include "QORParticle.h"
#include "VURNBuildingImageArea.h"
#include "VURNCivil.h"
#include "VURNMilitary.h"
#include "VURNMyCard.h"

#include <vector>

namespace VURN {

class Player;

class MapObject : public QOR::Area {
public:
    static const char* const CLASS_NAME; // "MapObject"
    static constexpr float CARD_SLOT_W = 135;
    static constexpr float CARD_SLOT_H = 200;
    static constexpr float IMAGE_SCALE = 0.8f;
    // Kinds of a place without a definition.
    static constexpr int32_t NO_CIVIL_TYPE = Civil::GCT_NONE;
    static constexpr int32_t NO_MILITARY_TYPE = 999;

    // The card container is added to `ownerComponent` (not owned).
    explicit MapObject(QOR::Component* ownerComponent);
    ~MapObject() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Gestures are taken by the picture; nothing happens without one.
    void AcceptTap(bool remove) override;
    void AcceptDrag(bool remove) override;
    virtual void SetAcceptingEvent(const char* eventName, bool remove);
    virtual void ClearAcceptingEvent();

    // ---- cards ----
    virtual void PutCardScale(MyCard* card);
    virtual Brask::Ptr<MyCard> GetCard() const;
    virtual void TakeCardNotTouchingBillboard();
    virtual bool HasCard() const { return GetCard() != nullptr; }
    // Empties the place; it keeps its kind and definition.
    virtual void RemoveCard();
    virtual bool HasRightCivilOrMilitary(Brask::Ptr<MyCard> card);
    virtual MyCard* GetStoredCard() const;
    virtual QOR::Component* GetCardContainer() const;
    bool HasStoredCard() const { return GetStoredCard() != nullptr; }

    // ---- definition and kind ----
    void SetCivil(Civil* value);
    void SetMilitary(Military* value);
    void SetCivilType(int32_t type) { civilType = type; }
    void SetMilitaryType(int32_t type) { militaryType = type; }
    void SetSpecTechType(int32_t type) { specTechType = type; }
    Civil* GetCivil() const { return civil.get(); }
    Military* GetMilitary() const { return military.get(); }
    int32_t GetCivilType() const { return civilType; }
    int32_t GetMilitaryType() const { return militaryType; }
    int32_t GetSpecTechType() const { return specTechType; }
    BuildingImageArea* GetImage() const { return image.get(); }
    QOR::Area* GetTypeSign() const { return typeSign.get(); }

    // ---- tokens on the card that GetCard returns ----
    const std::vector<Brask::Ptr<QOR::Token>>& GetYellowTokens() const;
    int GetYellowTokensCount() const;
    void PutYellowToken(QOR::Token* token);
    Brask::Ptr<QOR::Token> GetYellowToken() const;
    Brask::Ptr<QOR::Token> TakeYellowToken();
    const std::vector<Brask::Ptr<QOR::Token>>& GetBlueTokens() const;
    int GetBlueTokensCount() const;
    void PutBlueToken(QOR::Token* token);
    Brask::Ptr<QOR::Token> GetBlueToken() const;
    Brask::Ptr<QOR::Token> TakeBlueToken();

    // ---- card container ----
    // Puts the container over the place, in the world of the owner
    // component's camera.
    void ArrangeCardSlot();
    void SetCardSlotScale(float s);

    // ---- picture ----
    void UpdateImage();
    void InvalidateImage();
    void SetImageVisibility(bool visible);
    void CreateTypeSign();
    // The part of the picture's height at its top that takes no touches.
    float GetTapCut() const;
    // The share of the picture's width left to the board on each side.
    float GetTapSideCut() const;

    // ---- control elements ----
    void AddControlElement(QOR::Component* element);
    void SetControlElementsVisible(bool visible);
    void PlaceControlElementsOnCard();
    void PlaceControlElementsOnMapObject();
    void ClearControlElements();
    bool IsControlElementOfThis(QOR::Component* element) const;
    void MakeControlElementsTapable();
    const std::vector<Brask::Ptr<QOR::Component>>& GetControlElements() const { return controlElements; }

    // ---- cost label (the player presentation stores it, then places it) ----
    void SetCostLabel(QOR::Component* label) { costLabel = label; }
    QOR::Component* GetCostLabel() const { return costLabel.get(); }
    void PlaceCostOfBuildingLabelOnMapObject();
    void RemoveCostOfBuildingLabelFromMapObject();

    // ---- effects ----
    void CheckAndCreateFrontParticleEffect();
    void CheckAndCreateBackParticleEffect();
    void PlayConstructionParticleEffect();
    void PlayDestructionParticleEffect();
    QOR::Particle* GetFrontParticle() const { return frontParticle.get(); }
    QOR::Particle* GetBackParticle() const { return backParticle.get(); }
    // "wood" for age A, "stone" for I and II, "glass" for III.
    static const char* DestructionMaterial(int age);
    static Brask::String DestructionLibraryPath(int age);
    static Brask::String DestructionEffectName(int age);

    // ---- texts ----
    Brask::String GetTooltip();
    Brask::String GetHotkey() const;
    // The tooltip key of a civil place with t workers, and the number n it gives.
    Brask::String GetCivilTooltipKey(int workers, int& n) const;

protected:
    Player* GetOwnerPlayer() const;
    Brask::String GetPactTooltip(Brask::StringManager& tips) const;
    // Whether the owner has developed a technology of this place's kind in the next age.
    bool HasNewerTechnology() const;
    bool IsOwnersNewestTechnology() const;

    Brask::SoftLinkPtr<QOR::Component> ownerComponent;
    Brask::SoftLinkPtr<MyCard> storedCard;
    Brask::Ptr<QOR::Particle> frontParticle;
    Brask::Ptr<QOR::Particle> backParticle;
    Brask::Ptr<QOR::CardSlot> cardContainer;
    Brask::Ptr<BuildingImageArea> image;
    Brask::Ptr<QOR::Component> costLabel;
    Brask::Ptr<Civil> civil;
    Brask::Ptr<Military> military;
    int32_t militaryType = NO_MILITARY_TYPE;
    int32_t civilType = NO_CIVIL_TYPE;
    int32_t specTechType = Civil::STT_NONE;
    Brask::Ptr<QOR::Area> typeSign;
    std::vector<Brask::Ptr<QOR::Component>> controlElements;
    bool controlElementsVisible = true;
};

} // namespace VURN
