#pragma once
// A wide action button with two labels: a cost column on the left and a
// text beside it. The buttons of event choices are made of it; a caller
// that lines several up gives each the largest GetCostRequiredWidth.
#include "VURNButton.h"

namespace VURN {

class ButtonWithCost : public Button {
public:
    static const char* const CLASS_NAME; // "ButtonWithCost"

    // 200 x 200, the action-button pictures as a three-patch, no cost.
    ButtonWithCost();
    ~ButtonWithCost() override;

    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return CLASS_NAME; }

    // Normal is opaque, disabled three-quarters opaque.
    void SetNormal() override;
    void SetDisabled() override;

    void SetCost(const Brask::String& value);
    // The text label's text. It hides the plain button's SetText on purpose:
    // called on a cost button (a literal too) it sets the text label, while
    // a call through the Button interface still sets the button's own label.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    void SetText(const Brask::String& value);
#pragma GCC diagnostic pop
    void SetFontSize(float size);
    // 0 without a cost, else the width its text needs.
    float GetCostRequiredWidth();
    // 0 hides the cost column.
    void SetCostWidth(float width);
    // The cost column (when it has a width), the gap, then the text, inside
    // the inner margin.
    void Arrange();

    QOR::BMLabel* GetCostLabel() const { return costLabel.get(); }
    QOR::BMLabel* GetTextLabel() const { return textLabel.get(); }
    const Brask::String& GetCost() const { return cost; }
    float GetCostWidth() const { return costWidth; }

private:
    Brask::Ptr<QOR::BMLabel> MakeLabel(bool multiline);
    void SetAlpha(uint8_t alpha);

    Brask::String cost;
    Brask::String text;
    float innerMarginX = 20, innerMarginY = 5;
    float fontSize = 36;
    float costGap = 20;
    float costWidth = 0;
    Brask::Ptr<QOR::BMLabel> costLabel;
    Brask::Ptr<QOR::BMLabel> textLabel;
};

} // namespace VURN
