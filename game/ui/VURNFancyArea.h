#pragma once
// A decorative banner: left end, stretchable middle and right end, with an
// ornament sticking out 20 units beyond each end, all scaled to the height
// (designed 128 high: ends 94 x 128, ornaments 90 x 70).
#include "QORArea.h"

namespace VURN {

class FancyArea : public QOR::Area {
public:
    static constexpr float kDesignHeight = 128;
    static constexpr float kEndWidth = 94;

    FancyArea();
    FancyArea(float width, float height);
    ~FancyArea() override;

    // Builds the pieces, then sizes them.
    virtual void Init(float width, float height);
    // A width below the two ends is raised to them, so the middle is never
    // negative. Before the pieces exist it builds them.
    void SetSize(float width, float height) override;

    QOR::Area* GetLeftEnd() const { return leftEnd.get(); }
    QOR::Area* GetMiddle() const { return middle.get(); }
    QOR::Area* GetRightEnd() const { return rightEnd.get(); }
    QOR::Area* GetLeftOrnament() const { return leftOrnament.get(); }
    QOR::Area* GetRightOrnament() const { return rightOrnament.get(); }

protected:
    struct NoInit {};
    explicit FancyArea(NoInit) : QOR::Area(QOR::Area::BgNone) {}

private:
    Brask::Ptr<QOR::Area> leftEnd;
    Brask::Ptr<QOR::Area> middle;
    Brask::Ptr<QOR::Area> rightEnd;
    Brask::Ptr<QOR::Area> leftOrnament;
    Brask::Ptr<QOR::Area> rightOrnament;
};

} // namespace VURN
