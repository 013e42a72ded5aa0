#pragma once
// A banner with one centred line of text on it, a third of an end piece
// away from each end: the heading of some dialogs.
#include "QORBMLabel.h"
#include "VURNFancyArea.h"

namespace VURN {

class FancyLabel : public FancyArea {
public:
    FancyLabel();
    FancyLabel(float width, float height);
    ~FancyLabel() override;

    void Init(float width, float height) override;
    void SetSize(float width, float height) override;
    void SetText(const Brask::String& text);
    Brask::Ptr<QOR::BMLabel> GetLabel() const { return label; }

private:
    Brask::Ptr<QOR::BMLabel> label;
};

} // namespace VURN
