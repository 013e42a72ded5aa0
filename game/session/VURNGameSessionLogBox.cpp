// The framed text box in the style of the game log, used where a text the
// log collected is shown over the board.
#include "VURNGameSession.h"

#include "QORArea.h"
#include "QORBMLabel.h"
#include "VURNPlayer.h"
#include "VURNStrings.h"

namespace VURN {

Brask::Ptr<QOR::Area> GameSession::CreateLogStyleTextBox(const Brask::String& text, float width, bool topStyle,
                                                         bool centred, QOR::Area* reuse, float fadeInDelay) {
    Brask::Ptr<QOR::Area> frame;
    if (reuse) {
        frame = reuse;
        frame->RemoveAllChildren();
    } else {
        if (topStyle)
            frame = QOR::Area::Create9Patch("common/ActionFrame_top.png", 0.45f, 0.55f, 0.45f, 0.55f);
        else
            frame = new QOR::Area("common/ActionFrame.png", QOR::Area::Bg9Patch);
        frame->SetDrawLayer(6);
        frame->SetAnimLayer(6);
    }

    Brask::Ptr<QOR::BMLabel> label(new QOR::BMLabel());
    label->SetVAlign(Brask::TextStyle::V_TOP);
    label->SetHAlign(centred ? Brask::TextStyle::H_CENTER : Brask::TextStyle::H_LEFT);
    label->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    label->SetFont("#roboto");
    label->SetFontSize2Scale(35);
    frame->Add(Brask::Ptr<QOR::Component>(label.get()));

    const float margin = topStyle ? 80.0f : 32.0f;
    // Light text on the dark top frame; dark ink on the cream plate of the
    // board's notes, where light ink could not be read on our picture.
    if (topStyle)
        label->SetColor(201, 178, 136, 255);
    else
        label->SetColor(51, 29, 11, 255);
    label->SetPosition(margin, margin);
    label->SetSize(width, 100);

    if (topStyle) {
        label->SetText(text, Brask::TEXT_MODE_RICH);
    } else {
        // The log's bright player colours, gains and card kinds fade into
        // the cream plate.
        Brask::String darkened = text;
        Player::DarkenPlayerColors(darkened);
        DarkenMessageInks(darkened);
        label->SetText(darkened, Brask::TEXT_MODE_RICH);
    }
    label->CheckMinimalRealHeight();
    label->SetSize(label->GetWidth(), label->GetTextHeight());
    label->CheckMinimalRealHeight();
    label->SetSize(label->GetTextWidth() + 10, label->GetHeight());

    frame->SetSize(frame->GetWidth(), label->GetHeight() + 2 * margin);
    frame->SetSize(label->GetWidth() + 2 * margin, frame->GetHeight());

    if (fadeInDelay > 0) {
        label->SetAlpha(0);
        label->WarpAnimation();
        label->BeginAnimation();
        label->AddAnimationDelay(fadeInDelay);
        label->SetAlpha(255);
        label->AddAnimationKeyframe(0.2f, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
        label->CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
    }
    return frame;
}

} // namespace VURN
