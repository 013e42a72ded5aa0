/*
 * Lets the user pick a range with two number selectors, one for each end, and describes the choice
 * in words. The constructor makes the parts and SetSize places them, ending with a dialog height
 * that follows from the texts. Each number change arrives in ProcessGesture, which corrects the
 * moved end against the other end and the player's own value before the description is rewritten.
 * When the player's value forces the correction, the line about it flashes to explain why the
 * number jumped back.
 */
#include "VURNRangeSelectionDialog.h"

#include "QORUIEvents.h"
#include "VURNLabel.h"
#include "VURNLobbyLook.h"
#include "VURNLobbyTableTexts.h"

namespace VURN {

namespace {

const CIwColour kRangeAreaColour{190, 169, 140, 255};

Brask::Ptr<QOR::UITextArea> RangeText(const Brask::String& text, const CIwColour& colour) {
    Brask::Ptr<QOR::UITextArea> area(new QOR::UITextArea(text, QOR::UITextArea::FIT_NONE, nullptr));
    area->SetTextColor(colour);
    area->GetTextLabel()->SetFontSize2Scale(30);
    // Lines break only where the text has breaks, and FIT_NONE leaves the font size alone, so
    // SetSize can take the height from the text.
    area->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    return area;
}

void StyleSelectorButton(QOR::UITextButton& button, const char* normal, const char* pressed, const char* disabled) {
    button.SetNormalTexture(Brask::String(normal));
    button.SetPressedTexture(Brask::String(pressed));
    button.SetDisabledTexture(Brask::String(disabled));
    button.SetNormalBgColor(CIwColour{255, 255, 255, 255});
    button.SetBgColor(255, 255, 255, 255);
}

// A missing widget matches nothing, not even a null sender.
bool IsSender(const Brask::GestureAccepter* sender, const QOR::Component* widget) {
    return widget && sender == static_cast<const Brask::GestureAccepter*>(widget);
}

} // namespace

RangeSelectionDialog::RangeSelectionDialog(const char* titleKey, const char* fromKey, const char* toKey,
                                           const char* anyKey, const char* playerInfoKey, const char* descAny,
                                           const char* descHigher, const char* descLower, const char* descRange,
                                           int from, int to, int player)
    : descAnyKey(descAny), descHigherKey(descHigher), descLowerKey(descLower), descRangeKey(descRange),
      rangeFrom(from), rangeTo(to), playerValue(player) {
    StyleLobbyFancyPanel(*panel);
    panel->SetDrawLayer(GetDrawLayer(0) + 1);

    titleLabel = new Label(LobbyStringsText(titleKey).c_str(), 0, 0, Label::STYLE_NICE, 400, 50);
    Add(Brask::RefCountedPtr<QOR::Component>(titleLabel.get()));

    const Brask::String any = LobbyStringsText(anyKey);
    // Builds one end of the range. Caption and selector become children of the coloured area, so
    // LayoutRangeArea can work in the area's own coordinates.
    auto makeSide = [&](Brask::Ptr<QOR::Area>& area, Brask::Ptr<QOR::UITextArea>& caption,
                        Brask::Ptr<QOR::UINumberSelect>& select, const char* key, bool lower) {
        area = new QOR::Area(QOR::Area::BgColor);
        area->SetBgColor(kRangeAreaColour);
        Add(Brask::RefCountedPtr<QOR::Component>(area.get()));
        caption = new QOR::UITextArea(LobbyStringsText(key), QOR::UITextArea::FIT_SHRINK_TEXT, nullptr);
        caption->SetPivot(0.5f, 0.5f);
        area->Add(Brask::RefCountedPtr<QOR::Component>(caption.get()));
        // Each selector starts at its outer limit, the lower one at rangeFrom and the upper one at
        // rangeTo, so the dialog opens with the whole range chosen. The "any" text goes to a
        // different argument for each side.
        select = new QOR::UINumberSelect(rangeFrom, rangeTo, lower ? rangeFrom : rangeTo, lower ? any : "",
                                         lower ? "" : any, 0);
        select->SetPivot(0.5f, 0.5f);
        select->RegisterListener(QOR::UINumberChangedEvent::CLASS_NAME, this);
        area->Add(Brask::RefCountedPtr<QOR::Component>(select.get()));
        StyleSelector(*select);
    };
    makeSide(fromArea, fromCaption, fromSelect, fromKey, true);
    makeSide(toArea, toCaption, toSelect, toKey, false);

    Brask::Ptr<QOR::StringManager> texts = LobbyTable("lobbyStrings");
    // The player's value is put into the text once, here. Without the table the key itself is
    // shown.
    const Brask::String info = texts ? texts->Msg(playerInfoKey, playerValue) : Brask::String(playerInfoKey);
    descriptionText = RangeText(LobbyStringsText(descAnyKey), CIwColour{0, 0, 0, 255});
    playerInfoText = RangeText(info, CIwColour{140, 123, 103, 255});
    // A red copy of the same line, laid exactly over the plain one and transparent until
    // HightlightInfo plays.
    playerInfoHighlight = RangeText(info, CIwColour{255, 0, 0, 255});
    playerInfoHighlight->SetAlpha(0);
    for (QOR::UITextArea* text : {descriptionText.get(), playerInfoText.get(), playerInfoHighlight.get()})
        Add(Brask::RefCountedPtr<QOR::Component>(text));

    closeButton->SetText("");
    closeButton->SetNormalTexture(Brask::String("common/close_frame.png"));
    closeButton->SetNormalBgColor(CIwColour{255, 255, 255, 255});
    closeButton->SetBgType(QOR::Area::BgImage);
    submitButton->SetText(LobbyStringsText("reservation_confirm").c_str());
    StyleLobbyFrameButton(*submitButton, CIwColour{246, 241, 255, 255});
}

RangeSelectionDialog::~RangeSelectionDialog() = default;

void RangeSelectionDialog::StyleSelector(QOR::UINumberSelect& select) {
    for (QOR::UITextButton* button : {select.GetMinusButton(), select.GetPlusButton()}) {
        // The pictures already carry the signs, so the captions are emptied.
        button->SetText("");
        button->SetBgType(QOR::Area::BgImage);
    }
    StyleSelectorButton(*select.GetMinusButton(), "common/button_minus.png", "common/button_minus_pressed.png",
                     "common/button_plus_disabled.png");
    StyleSelectorButton(*select.GetPlusButton(), "common/button_plus.png", "common/button_plus_pressed.png",
                     "common/button_plus_disabled.png");
    QOR::UIInputBox& field = *select.GetInputBox();
    field.SetTexture("common/input_area.png");
    field.SetBgType(QOR::Area::Bg3Patch);
    // Cuts the picture at one and seven eighths of its width, so just the middle stretches when
    // LayoutRangeArea widens the field.
    field.Set3PatchU(0.125f, 0.875f);
    field.SetPadding(0, 0, 15, 0);
    field.SetTextColor(CIwColour{0, 0, 0, 255});
    field.GetTextLabel()->SetHAlign(Brask::TextStyle::H_CENTER);
    // Two characters at most, so a typed number cannot exceed 99.
    field.SetMaxLength(2);
}

// Neither setter checks the value itself; the limits against the other end and the player are
// applied in ProcessGesture.
void RangeSelectionDialog::SetFrom(int value) { fromSelect->SetNumber(value, true); }
void RangeSelectionDialog::SetTo(int value) { toSelect->SetNumber(value, true); }

void RangeSelectionDialog::HightlightInfo() {
    const auto none = Brask::AnimEaseType(0);
    // Clearing first lets a second correction restart the flash instead of adding to one still
    // running. The values set before each keyframe are its target: the red copy shows at 1.2 times
    // the size, then fades at normal size, while the plain line does the opposite with its alpha.
    // The final values match the resting state from the constructor.
    playerInfoHighlight->clearAnimations();
    playerInfoHighlight->BeginAnimation();
    playerInfoHighlight->SetAlpha(255);
    playerInfoHighlight->SetScaleXY(1.2f, 1.2f);
    playerInfoHighlight->AddAnimationKeyframe(0.3f, none, none);
    playerInfoHighlight->SetAlpha(0);
    playerInfoHighlight->SetScaleXY(1, 1);
    playerInfoHighlight->AddAnimationKeyframe(0.3f, none, none);
    playerInfoText->clearAnimations();
    playerInfoText->BeginAnimation();
    playerInfoText->SetScaleXY(1.2f, 1.2f);
    playerInfoText->SetAlpha(0);
    playerInfoText->AddAnimationKeyframe(0.3f, none, none);
    playerInfoText->SetScaleXY(1, 1);
    playerInfoText->SetAlpha(255);
    playerInfoText->AddAnimationKeyframe(0.3f, none, none);
}

bool RangeSelectionDialog::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (!event || !event->Is(QOR::UINumberChangedEvent::CLASS_NAME))
        return QOR::UIDialog::ProcessGesture(sender, event);
    const bool fromSent = IsSender(sender, fromSelect.get());
    const bool toSent = IsSender(sender, toSelect.get());
    // Number changes from other senders go to the base; the two selectors' own are finished here.
    if (!fromSent && !toSent)
        return QOR::UIDialog::ProcessGesture(sender, event);
    int a = fromSelect->GetNumber();
    int c = toSelect->GetNumber();
    // The ends never cross: the moved one is pulled back to the other.
    if (c != 0 && c < a) {
        if (fromSent) {
            a = c;
            fromSelect->SetNumber(a, false);
        } else {
            c = a;
            toSelect->SetNumber(c, false);
        }
    }
    // The player's own value stays inside the range.
    if (playerValue < a && fromSent) {
        a = playerValue;
        fromSelect->SetNumber(a, false);
        HightlightInfo();
    } else if (c != 0 && c < playerValue && toSent) {
        c = playerValue;
        toSelect->SetNumber(c, false);
        HightlightInfo();
    }
    // The end now touches the player's value, so the button that would push it past is disabled.
    // This also happens when the user steps exactly onto the value, in which case nothing flashes.
    if (a == playerValue && fromSent)
        fromSelect->GetPlusButton()->Disable();
    else if (c == playerValue && toSent)
        toSelect->GetMinusButton()->Disable();
    // Takes the corrected numbers, not the ones the event came with.
    UpdateDescription(a, c);
    return true;
}

void RangeSelectionDialog::UpdateDescription(int a, int c) {
    // An end at its outer limit does not count as a restriction, and neither does an upper value
    // of 0. In a range of 1 to 50, the choice 10 to 50 gives the "higher" text with 10, 10 to 20
    // gives the range text, and 1 to 50 the "any" text.
    const bool upper = c > 0 && c < rangeTo;
    const bool lower = rangeFrom < a;
    Brask::Ptr<QOR::StringManager> texts = LobbyTable("lobbyStrings");
    // Without the table the earlier description stays.
    if (!texts)
        return;
    if (upper && lower)
        descriptionText->SetText((texts->Msg(descRangeKey, a, c)).c_str());
    else if (lower)
        descriptionText->SetText((texts->Msg(descHigherKey, a)).c_str());
    else if (upper)
        descriptionText->SetText((texts->Msg(descLowerKey, c)).c_str());
    else
        descriptionText->SetText((texts->GetText(descAnyKey)).c_str());
}

// Caption and selector are placed by their centres. In an area of 400 by 200 the caption covers 10
// to 90 from the top, and the selector, 320 by 80, about 93 to 173.
void RangeSelectionDialog::LayoutRangeArea(QOR::Area& area, QOR::UITextArea& caption, QOR::UINumberSelect& select) {
    const float w = area.GetWidth(), h = area.GetHeight();
    caption.SetSize(w, 0.4f * h);
    caption.SetPosition(w / 2, h / 4);
    const float sw = 0.8f * w, sh = 0.4f * h;
    select.SetSize(sw, sh);
    select.SetPosition(w / 2, 0.666f * h);
    QOR::UIInputBox& field = *select.GetInputBox();
    // Widens the field from its present width, so select.SetSize must run before this. The field
    // is then centred again and the minus button set against its new left edge.
    const float fieldWidth = 1.3f * field.GetWidth();
    field.SetSize(fieldWidth, sh);
    field.SetPosition((sw - fieldWidth) / 2, 0);
    select.GetMinusButton()->SetSize(sh, sh);
    select.GetMinusButton()->SetPosition(field.GetX() - sh, 0);
    // The plus button keeps the selector's own place, its last third.
    select.GetPlusButton()->SetSize(sh, sh);
}

void RangeSelectionDialog::SetSize(float width, float height) {
    // The given height is provisional; the last line replaces it with one that fits the contents.
    QOR::UIDialog::SetSize(width, height);
    const float w = width;
    titleLabel->SetPosition(100, 100);
    titleLabel->SetSize(w - 200, 50);
    closeButton->SetPosition(w - 120, 20);
    closeButton->SetSize(100, 100);
    const float top = titleLabel->GetY() + titleLabel->GetHeight() + 50;
    fromArea->SetPosition(titleLabel->GetX(), top);
    fromArea->SetSize(400, 200);
    // Aligned with the title's right end: at width 1200 the areas span 100 to 500 and 700 to 1100.
    // Below a width of 1000 they would overlap.
    toArea->SetPosition(titleLabel->GetX() + titleLabel->GetWidth() - 400, top);
    toArea->SetSize(400, 200);
    LayoutRangeArea(*fromArea, *fromCaption, *fromSelect);
    LayoutRangeArea(*toArea, *toCaption, *toSelect);

    const float textWidth = titleLabel->GetWidth();
    auto placeText = [&](QOR::UITextArea& text, float y, bool centredPivot) {
        // The width is set first with a token height, so that the text height is measured at the
        // final width and can then become the real one.
        text.SetSize(textWidth, 10);
        text.SetSize(textWidth, text.GetTextLabel()->GetTextHeight());
        if (centredPivot) {
            // A centred pivot makes the flash grow evenly to all sides. Adding half the height
            // keeps the text's top at y all the same.
            text.SetPivot(0.5f, 0.5f);
            text.SetPosition(fromArea->GetX() + textWidth / 2, y + text.GetHeight() / 2);
        } else {
            text.SetPosition(fromArea->GetX(), y);
        }
    };
    placeText(*descriptionText, fromArea->GetY() + fromArea->GetHeight() + 50, false);
    const float infoTop = descriptionText->GetY() + descriptionText->GetHeight() + 20;
    placeText(*playerInfoText, infoTop, true);
    // Same text, width and top as the plain line, so the two coincide while one fades into the
    // other.
    placeText(*playerInfoHighlight, infoTop, true);
    const float infoBottom = infoTop + playerInfoText->GetHeight();
    submitButton->SetPosition(w / 2 - 150, infoBottom + 50);
    submitButton->SetSize(300, 100);
    // With both texts 30 high, the areas end at 400, the description starts at 450, the info line
    // at 500 and the button at 580, which makes the dialog 780 high.
    QOR::UIDialog::SetSize(w, submitButton->GetY() + submitButton->GetHeight() + 100);
}

} // namespace VURN
