#pragma once
// Picks one round of a game: a glider dragged along a bar with the round
// numbers under it. The number under the glider is black, the highlighted
// round's white, every other a muted brown.
#include "QORUIComponent.h"

#include <vector>

namespace QOR {
class UISlideBar;
class UITextArea;
} // namespace QOR

namespace VURN {

class RoundsSlider : public QOR::UIComponent {
public:
    static const char* const CLASS_NAME; // "RoundsSlider"

    // `highlighted` 0 or less marks no round; the glider starts on it, or
    // on round 1 when it is below 2.
    RoundsSlider(int rounds, int highlighted);
    ~RoundsSlider() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }
    // The bar across the width, the numbers spread evenly under it from 60
    // to width - 60 (one round: centred).
    void SetSize(float width, float height) override;
    using QOR::UIComponent::ProcessGesture;
    // Recolours the numbers when its own bar reports a slide.
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    void UpdateUIState() override {}

    // The bar's thickness for the next layout (130 at construction).
    void SetBarThickness(float value) { barThickness = value; }
    float GetBarThickness() const { return barThickness; }
    // The chosen round.
    int GetCurrentValue() const;
    QOR::UISlideBar* GetSlideBar() const { return slideBar.get(); }
    const std::vector<Brask::Ptr<QOR::UITextArea>>& GetLabels() const { return labels; }

private:
    void CreateComponents();
    void ColourLabels();

    float barThickness = 130;
    int32_t rounds;
    int32_t highlighted;
    Brask::Ptr<QOR::UISlideBar> slideBar;
    std::vector<Brask::Ptr<QOR::UITextArea>> labels;
};

} // namespace VURN
