#pragma once
// One player's national figures side by side on a strip of the player's
// colour: food, resources, science and culture, each with its amount and
// its change per turn, plus the amounts reserved for military or urban
// spending, the culture gained at the end of the turn and the resources
// stored on the Louvre. The board adds small icons in a column beside it.
// The area only reads the player's rules model.
#include "BraskUtils.h"
#include "QORBMLabel.h"
#include "QORMultiArea.h"

#include <vector>

namespace VURN {

class Player;

class NationRatingsArea : public QOR::MultiArea {
public:
    static constexpr float kWidth = 750;
    static constexpr float kHeight = 75;

    // With a player the area is filled from it and made visible when enabled.
    NationRatingsArea(Player* player, bool enabled, bool withBackground);
    ~NationRatingsArea() override;

    void Init();
    // Reads the player's rules values; the rules recount them themselves.
    // Null, or events replayed without animation, change nothing.
    void UpdateFromPlayer(Player* player);
    // Colours outside 1-4 count as blue.
    void SetPlayerColor(Brask::Color color);
    void SetPosToTop();
    void SetPosToBottom();
    void SetAreasClickable();
    void SetAreasOnTop(bool onTop);
    // The column of extra icons right of the strip, 50 apart from y 40.
    void AddIcon(QOR::Area* icon);
    void RemoveIcon(QOR::Area* icon);
    const std::vector<Brask::Ptr<QOR::Area>>& GetIcons() const { return icons; }
    // Places and sizes `target` over the two components, `extraWidth` wider.
    static void MergeAreas(QOR::Component* target, QOR::Component* first, QOR::Component* second, int extraWidth);
    // Visible only while the area is enabled.
    void SetVisible(bool visible) override;
    bool IsEnabled() const { return enabled; }
    // Whether the area may show; SetVisible follows it from then on.
    void SetEnabled(bool value) { enabled = value; }

    QOR::Area* GetStripe() const { return stripe.get(); }
    QOR::BMLabel* GetFoodValue() const { return foodValue.get(); }
    QOR::BMLabel* GetFoodGain() const { return foodGain.get(); }
    QOR::BMLabel* GetResourcesValue() const { return resourcesValue.get(); }
    QOR::BMLabel* GetResourcesGain() const { return resourcesGain.get(); }
    QOR::BMLabel* GetScienceValue() const { return scienceValue.get(); }
    QOR::BMLabel* GetScienceGain() const { return scienceGain.get(); }
    QOR::BMLabel* GetCultureValue() const { return cultureValue.get(); }
    QOR::BMLabel* GetCultureGain() const { return cultureGain.get(); }
    QOR::BMLabel* GetMilitaryResources() const { return militaryResources.get(); }
    QOR::BMLabel* GetUrbanResources() const { return urbanResources.get(); }
    QOR::BMLabel* GetMilitaryScience() const { return militaryScience.get(); }
    QOR::BMLabel* GetEndTurnCulture() const { return endTurnCulture.get(); }
    QOR::BMLabel* GetLouvreToken() const { return louvreToken.get(); }
    QOR::Area* GetFoodArea() const { return foodArea.get(); }
    QOR::Area* GetResourcesArea() const { return resourcesArea.get(); }
    QOR::Area* GetScienceArea() const { return scienceArea.get(); }
    QOR::Area* GetCultureArea() const { return cultureArea.get(); }

private:
    struct RatingLook;
    void AddRating(const RatingLook& look, Brask::Ptr<QOR::BMLabel>& value, Brask::Ptr<QOR::BMLabel>& gain);
    Brask::Ptr<QOR::Area> AddTapArea(QOR::BMLabel* value, QOR::BMLabel* gain, int extraWidth);
    Brask::Ptr<QOR::BMLabel> AddExtraLabel(float x, float y, float width, float height, int align, int step,
                                           const CIwColour& colour);
    void PlaceResourceExtras(int military, int urban, int louvre);

    bool enabled = false;
    bool withBackground = false;
    Brask::Ptr<QOR::Area> background;
    Brask::Ptr<QOR::Area> stripe;
    Brask::Ptr<QOR::BMLabel> foodValue, foodGain;
    Brask::Ptr<QOR::BMLabel> resourcesValue, resourcesGain;
    Brask::Ptr<QOR::BMLabel> scienceValue, scienceGain;
    Brask::Ptr<QOR::BMLabel> cultureValue, cultureGain;
    Brask::Ptr<QOR::Area> foodArea, resourcesArea, scienceArea, cultureArea;
    Brask::Ptr<QOR::BMLabel> militaryResources, urbanResources, militaryScience, endTurnCulture;
    Brask::Ptr<QOR::BMLabel> louvreToken;
    std::vector<Brask::Ptr<QOR::Area>> icons;
};

} // namespace VURN
