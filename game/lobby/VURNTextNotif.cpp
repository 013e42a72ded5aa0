/*
 * Restyles the framework's notice: the window picture is set once at construction, the type size
 * again after each resize. The panel and the message belong to the base class and are tested
 * before use.
 */
#include "VURNTextNotif.h"

#include "QORBMLabel.h"
#include "QORUITextArea.h"

namespace VURN {

namespace {

constexpr int kNoticeFontSize = 50;

} // namespace

VURNTextNotif::VURNTextNotif(const Brask::String& text) : QOR::TextNotif(text) {
    if (panel) {
        panel->SetBgColor(255, 255, 255, 255);
        panel->SetBgType(QOR::Area::Bg9Patch);
        panel->SetTexture("common/frames/fancy_window.png");
    }
}

VURNTextNotif::~VURNTextNotif() = default;

void VURNTextNotif::SetSize(float width, float height) {
    QOR::TextNotif::SetSize(width, height);
    if (!message)
        return;
    if (QOR::BMLabel* label = message->GetTextLabel())
        label->SetFontSize2Scale(kNoticeFontSize);
    message->SetTextfitType(QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW);
    // Comes last so that the label is laid out with the new type size and fit, within the padding
    // the message already has.
    message->UpdateLabel(message->GetPadding());
}

} // namespace VURN
