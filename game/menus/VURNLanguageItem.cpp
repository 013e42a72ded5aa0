#include "VURNLanguageItem.h"

#include "QORUITextArea.h"
#include "VURNFontKeys.h"
#include "VURNLanguagesAdapter.h"

namespace VURN {

const char* const LanguageItem::CLASS_NAME = "LanguageItem";
const char* const LanguageItem::ROW_PICTURE = "lobby/tutorial_chapter_button.png";
const char* const LanguageItem::SELECTED_ROW_PICTURE = "lobby/running_session_selected.png";
const char* const LanguageItem::DIMMED_ROW_PICTURE = "lobby/running_session.png";

namespace {

constexpr float kNameWidth = 350;
constexpr float kNameHeight = 60;
constexpr float kNameX = 200 - 0.5f * 85; // where the flag's left edge would be

} // namespace

LanguageItem::LanguageItem() : QOR::UIComponent(ROW_PICTURE) {
    SetBgType(QOR::Area::Bg3Patch);
    Set3PatchU(0.4f, 0.6f);
    name = new QOR::UITextArea("", QOR::UITextArea::FIT_SHRINK_TEXT, FontKeys::kTitle);
    if (QOR::BMLabel* label = name->GetTextLabel()) {
        label->SetVAlign(Brask::TextStyle::V_MIDDLE);
        label->SetHAlign(Brask::TextStyle::H_LEFT);
    }
    Add(name);
}

LanguageItem::~LanguageItem() { name = nullptr; }

bool LanguageItem::Is(const char* className) const {
    return className == CLASS_NAME || QOR::UIComponent::Is(className);
}

void LanguageItem::SetSize(float width, float height) {
    QOR::UIComponent::SetSize(width, height);
    name->SetSize(kNameWidth, kNameHeight);
    name->SetPosition(kNameX, height * 0.5f - 35);
}

void LanguageItem::Set(const LangData& row, bool selected) {
    name->SetText(row.name.c_str());
    // The selected row's dark picture needs light text.
    if (selected)
        name->SetTextColor(255, 250, 238, 255);
    else
        name->SetTextColor(66, 45, 27, 255);
    const uint8_t opacity = row.selectable ? 255 : 130;
    name->SetAlpha(opacity);
    SetColor(CIwColour{255, 255, 255, 255});
    SetTexture(selected ? SELECTED_ROW_PICTURE : row.selectable ? ROW_PICTURE : DIMMED_ROW_PICTURE);
}

} // namespace VURN
