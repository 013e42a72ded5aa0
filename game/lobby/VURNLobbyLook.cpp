/*
 * Dresses the lobby's buttons and panels handed in by reference, setting texture, patch cuts and
 * colours on each. Neither function keeps the control or any state, so either can be called again
 * on the same one.
 */
#include "VURNLobbyLook.h"

namespace VURN {

void StyleLobbyFrameButton(QOR::UITextButton& button, const CIwColour& text) {
    button.SetNormalTexture(Brask::String("common/frames/normal_but.png"));
    button.SetPressedTexture(Brask::String("common/frames/normal_but_pressed.png"));
    button.SetDisabledTexture(Brask::String("common/frames/normal_but_dis.png"));
    button.SetBgType(QOR::Area::Bg3Patch);
    button.Set3PatchU(1.0f / 3, 2.0f / 3);
    button.SetBgColor(255, 255, 255, 255);
    button.SetNormalBgColor(CIwColour{255, 255, 255, 255});
    button.SetTextColor(text);
    button.SetPadding(20, 30, 30, 30);
    // A long caption (and every translation) stays inside the frame.
    button.SetTextfitType(QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW);
    // Reads back the padding set above, so it has to come after SetPadding.
    button.UpdateLabel(button.GetPadding());
}

void StyleLobbyFancyPanel(QOR::Area& panel) {
    panel.SetTexture("common/frames/fancy_window.png");
    panel.SetBgType(QOR::Area::Bg9Patch);
    panel.Set9PatchUV(1.0f / 3, 2.0f / 3, 1.0f / 3, 2.0f / 3);
    panel.SetBgColor(255, 255, 255, 255);
}

} // namespace VURN
