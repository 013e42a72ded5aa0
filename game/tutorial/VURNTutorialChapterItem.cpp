/*
 * Draws a chapter row as a stretched plate with one text label, and restyles both each time the
 * row is bound to a chapter. The constructor creates the label once. Set then picks the text,
 * colour, alpha and texture from its arguments, while SetSize places the label inside the plate.
 * Neither relies on values the other stored, and only the unlocked flag is kept between calls.
 */
#include "VURNTutorialChapterItem.h"

#include "VURNWindow.h"

namespace VURN {

const char* const TutorialChapterItem::CLASS_NAME = "TutorialChapterItem";
const char* const TutorialChapterItem::PLATE = "lobby/running_session.png";
const char* const TutorialChapterItem::PLATE_SELECTED = "lobby/running_session_selected.png";
const char* const TutorialChapterItem::PLATE_LOCKED = "lobby/running_session_finished.png";
const char* const TutorialChapterItem::BUTTON = "lobby/tutorial_chapter_button.png";
const char* const TutorialChapterItem::BUTTON_LOCKED = "lobby/tutorial_chapter_button_disabled.png";

namespace {

constexpr int kTitleFontSize = 40;
constexpr float kTitleLeft = 200;
constexpr float kTitleRightMargin = 100;
constexpr float kTitleBottomMargin = 12;
constexpr uint8_t kLockedAlpha = 130;

} // namespace

TutorialChapterItem::TutorialChapterItem() : QOR::UIComponent(PLATE) {
    SetBgType(QOR::Area::Bg3Patch);
    Set9PatchUV(0.4f, 0.6f, 0.4f, 0.6f);
    chapterLabel = new QOR::UITextArea("", QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW, nullptr);
    if (QOR::BMLabel* label = chapterLabel->GetTextLabel()) {
        label->SetHAlign(Brask::TextStyle::H_LEFT);
        label->SetVAlign(Brask::TextStyle::V_MIDDLE);
    }
    Add(Brask::RefCountedPtr<QOR::Component>(chapterLabel.get()));
}

TutorialChapterItem::~TutorialChapterItem() = default;

// Compares addresses, not characters: pass the CLASS_NAME constant itself, as the adapter does. An
// equal text stored elsewhere falls through to the base class.
bool TutorialChapterItem::Is(const char* className) const {
    return className == CLASS_NAME || QOR::UIComponent::Is(className);
}

void TutorialChapterItem::Set(int chapter, bool isUnlocked, bool selected, bool pauseMenuStyle) {
    unlocked = isUnlocked;
    const Brask::String key = Brask::String::Format("tut_chap%d", chapter);
    chapterLabel->SetText(Window::commonText(key.c_str()).c_str());
    // Every plate is light: dark text on all of them. Every state sets the
    // colour, so a recycled row never keeps the last one.
    chapterLabel->SetTextColor(unlocked || selected ? CIwColour(0, 0, 0, 255) : CIwColour(70, 70, 70, 255));
    // Alpha follows the lock alone while the colour also gives way to selection, so a selected
    // locked row has black text at alpha 130.
    chapterLabel->SetAlpha(unlocked ? 255 : kLockedAlpha);
    // Selection is tested first, so the selected plate is the same in both styles.
    if (selected)
        SetTexture(PLATE_SELECTED);
    else if (unlocked)
        SetTexture(pauseMenuStyle ? PLATE : BUTTON);
    else
        SetTexture(pauseMenuStyle ? PLATE_LOCKED : BUTTON_LOCKED);
}

void TutorialChapterItem::SetSize(float width, float height) {
    QOR::Component::SetSize(width, height);
    if (QOR::BMLabel* label = chapterLabel->GetTextLabel())
        label->SetFontSize2Scale(kTitleFontSize);
    chapterLabel->SetPosition(kTitleLeft, 0);
    // For a row of 1400 x 120 the label is 1100 x 108. It starts at y 0, so the centred title sits
    // at 54 instead of 60. The margins are fixed, so the width has to exceed 300.
    chapterLabel->SetSize(width - kTitleLeft - kTitleRightMargin, height - kTitleBottomMargin);
}

} // namespace VURN
