#pragma once
// The bubble a tutorial line is spoken in: a nine-patch body holding the
// text and an arrow pointing at the speaker. It types its text out word by
// word (90 units a second, counted in bytes of the UTF-8 text, with pauses
// at markup and ellipses); a tap jumps 10 seconds ahead.
#include "QORArea.h"
#include "QORBMLabel.h"
#include "VURNTutorialTools.h"

namespace QOR {
class Scene;
}

namespace VURN {

class TutorialTools::SpeakingBubble : public QOR::Area {
public:
    // Where the body and the arrow go for a kind (0-5) and the measured text.
    struct Layout {
        bool valid = false;
        float bodyWidth = 0, bodyHeight = 0;
        float x = 0, y = 0, width = 0, height = 0;
        float bodyX = 0, bodyY = 0;
        float arrowX = 0, arrowY = 0;
        // How much longer than its picture the arrow is drawn.
        float arrowStretch = 0;
        float labelX = 0, labelY = 0;
    };
    // How much of a text typing shows for a budget of units.
    struct Typed {
        size_t bytes = 0;
        bool finished = false;
    };

    SpeakingBubble();
    ~SpeakingBubble() override;

    // The text width limit of a kind; kinds 11 and above lose 10 and take
    // the narrow limit of the screen.
    static float WidthLimit(int& kind, bool smallScreen);
    // The geometry for a point, a reduced kind, the limit, the measured
    // text and the arrow's width; invalid for a kind outside 0-5.
    static Layout ComputeLayout(float x, float y, int kind, float limit, float textWidth, float textHeight,
                                float arrowWidth);
    // A body with the text that would leave the screen sideways (a card
    // the board's zoom moved to the edge or past it) moves in until it is
    // whole on the screen, as a line cut by the edge cannot be read; for a
    // point at height y above or below the screen it moves up or down as
    // well, its top as high as every bubble may be. The arrow moves with the
    // body and may point past the edge.
    static void KeepOnScreen(Layout& layout, float y, float screenWidth, float screenHeight);
    // A body hanging below its point (arrow on top) that would cover the
    // instruction bar between `barTop` and `barBottom` (across `barLeft` to
    // `barRight`) moves down, arrow and all, until it starts just below the
    // bar, unless that would take it past the screen's bottom. Other kinds
    // keep their place: moving them would part the arrow from its speaker.
    static void KeepClearOfBar(Layout& layout, float barLeft, float barTop, float barRight, float barBottom,
                               float screenHeight);
    static Typed TypeText(const Brask::String& text, int budget);
    // The arrow picture of a kind; the dark one while the card detail shows.
    static Brask::String ArrowImage(int kind, bool cardDetailShown);

    // Chooses the point and the kind for the target, then lays out.
    void Create(TutorialTools* tools, QOR::Component* target, Brask::String text, Brask::String placement);
    // Lays the bubble out with its arrow tip near (x, y), adds it to the
    // scene's root and starts typing.
    void Create(QOR::Scene* scene, float x, float y, int kind, Brask::String text);
    void Create(QOR::Component* target, int kind, Brask::String text);
    void Animate(float ms);

    bool IsFinished() const { return finished; }
    const Brask::String& GetFullText() const { return text; }
    QOR::BMLabel* GetLabel() const { return label.get(); }
    QOR::Area* GetBody() const { return background.get(); }
    QOR::Area* GetArrow() const { return arrow.get(); }

private:
    Brask::Ptr<QOR::Area> background;
    Brask::Ptr<QOR::Area> arrow;
    Brask::Ptr<QOR::BMLabel> label;
    Brask::String text;
    float elapsed = 0;
    bool finished = true;
};

} // namespace VURN
