/*
 * Draws one row of the language list from a LangData: a heading, the community row that reports on
 * the pack list, or a language. Set may be called again on the same object for a different kind of
 * row, so it first undoes what the previous row left (visibility, name width, background, colour)
 * and then fills in the new one. Headings use a separate label that ShowHeader creates on first
 * need. The picture is chosen last, from selection and state.
 */
#include "VURNLanguageItem.h"

#include "QORStringManager.h"
#include "QORUITextArea.h"
#include "VURNFontKeys.h"
#include "VURNGame.h"
#include "VURNLabel.h"
#include "VURNLanguagesAdapter.h"

namespace VURN {

const char* const LanguageItem::CLASS_NAME = "LanguageItem";
const char* const LanguageItem::ROW_PICTURE = "lobby/tutorial_chapter_button.png";
const char* const LanguageItem::SELECTED_ROW_PICTURE = "lobby/running_session_selected.png";
const char* const LanguageItem::DIMMED_ROW_PICTURE = "lobby/running_session.png";
const char* const LanguageItem::UPDATE_MARK_PICTURE = "common/exclamation_mark.png";

namespace {

constexpr float kNameWidth = 350;
constexpr float kNameHeight = 60;
// Comes to 157.5. With the widths here the name ends at 507.5, and the status, 50 further on,
// spans 557.5 to 707.5.
constexpr float kNameX = 200 - 0.5f * 85; // the flag's left edge: rows show no flag
constexpr float kStatusWidth = 150;
const CIwColour kRowText(66, 45, 27, 255);

} // namespace

LanguageItem::LanguageItem() : QOR::UIComponent(ROW_PICTURE) {
    SetBgType(QOR::Area::Bg3Patch);
    Set3PatchU(0.4f, 0.6f);
    name = new QOR::UITextArea("", QOR::UITextArea::FIT_SHRINK_TEXT, FontKeys::kTitle);
    // Set passes pack names on unescaped, so markup has to be off for them to appear as plain
    // text.
    name->SetHtml(false);
    if (QOR::BMLabel* label = name->GetTextLabel()) {
        label->SetVAlign(Brask::TextStyle::V_MIDDLE);
        label->SetHAlign(Brask::TextStyle::H_LEFT);
    }
    Add(name);
    status = new QOR::UITextArea("COMING SOON", QOR::UITextArea::FIT_SHRINK_IF_OVERFLOW, nullptr);
    if (QOR::BMLabel* label = status->GetTextLabel()) {
        label->SetVAlign(Brask::TextStyle::V_MIDDLE);
        label->SetHAlign(Brask::TextStyle::H_CENTER);
        label->SetFontSize2Scale(30);
    }
    status->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    status->SetVisible(false);
    Add(status);
    updateMark = new QOR::Area(UPDATE_MARK_PICTURE, QOR::Area::BgImage);
    updateMark->SetPivot(0.5f, 0.5f);
    // Status and mark start hidden; Set decides for each row whether they appear.
    updateMark->SetVisible(false);
    Add(updateMark);
}

LanguageItem::~LanguageItem() {
    name = nullptr;
    status = nullptr;
    updateMark = nullptr;
    header = nullptr;
}

bool LanguageItem::Is(const char* className) const {
    return className == CLASS_NAME || QOR::UIComponent::Is(className);
}

Brask::String LanguageItem::Text(const char* key) const {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetCommonTexts() : nullptr;
    // Falls back to the key itself when there is no game or no texts.
    return texts ? texts->Msg(key) : Brask::String(key);
}

void LanguageItem::SetSize(float width, float height) {
    QOR::UIComponent::SetSize(width, height);
    // The name gets its full width first, because the status is placed from its right edge and the
    // mark from the status. Set later changes the name's width but does not move the other two.
    name->SetSize(kNameWidth, kNameHeight);
    name->SetPosition(kNameX, height * 0.5f - 35);
    status->SetSize(kStatusWidth, height);
    status->SetPosition(name->GetRight() + 50, 0);
    updateMark->SetSize(32, 0.6f * status->GetHeight());
    updateMark->SetPosition(status->GetRight() + 20, status->GetHeight() * 0.5f);
}

void LanguageItem::ShowHeader(const LangData& row) {
    if (!header) {
        header = new Label("", GetWidth() * 0.5f, GetHeight() * 0.5f, Label::STYLE_NICE, GetWidth(), 50);
        header->SetPivot(0.5f, 0.5f);
        header->SetFontSize2Scale(40);
        Add(header);
    }
    header->SetVisible(true);
    // Off while the texts are set (a row is reused for the other heading);
    // the divider's heading is then fitted from its own size.
    header->SetTextAutoresizing(false);
    if (row.information) {
        header->SetStyle(Label::STYLE_BASIC);
        header->SetFontSize2Scale(37);
        header->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
        // A generous height to measure the wrapped text in; the label is then cut down to the
        // measured height.
        header->SetSize(GetWidth(), 600);
        header->SetText(Text("lang_expand").c_str());
        const float textHeight = header->GetTextHeight();
        header->SetSize(GetWidth(), textHeight);
        // The base version changes only the row's own size and leaves name, status and mark alone.
        // A text 160 high gives a row of 200 with the label centred at 80, so the text fills 0 to
        // 160 and 40 stay free below.
        QOR::UIComponent::SetSize(GetWidth(), textHeight + 40);
        header->SetPosition(GetWidth() * 0.5f, textHeight * 0.5f);
        return;
    }
    // Style, scale and line mode are set again in full, as the label may still carry those of the
    // information heading.
    header->SetStyle(Label::STYLE_NICE);
    header->SetFontSize2Scale(50);
    header->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    header->SetSize(GetWidth(), GetHeight());
    header->SetText(Text("lang_title").c_str());
    header->SetPosition(GetWidth() * 0.5f, GetHeight() * 0.5f);
    header->SetTextAutoresizing(true);
}

void LanguageItem::Set(const LangData& row, bool selected) {
    // This code marks rows that are no language; among them, selectable tells the community row
    // from the headings.
    const bool special = row.code == "unknown";
    name->SetVisible(!special);
    name->SetSize(kNameWidth, kNameHeight);
    status->SetVisible(false);
    updateMark->SetVisible(false);
    if (header)
        header->SetVisible(false);
    // A heading turns the background off, so it must be restored for the next use of the row.
    SetBgType(QOR::Area::Bg3Patch);
    SetColor(CIwColour{255, 255, 255, 255});

    if (special && row.selectable) {
        // The row of the packs still asked for, or of none offered yet.
        name->SetVisible(true);
        // No connection takes precedence over a running fetch; "coming soon" remains when neither
        // applies.
        name->SetText(
            Text(row.unreachable ? "lang_no_connection" : row.busy ? "lang_downloading" : "lang_coming_soon").c_str());
        // No status is shown here, so the message may run to the status's right edge: 550 wide
        // instead of 350.
        name->SetSize(status->GetRight() - name->GetX(), kNameHeight);
    } else if (special) {
        SetBgType(QOR::Area::BgNone);
        ShowHeader(row);
    } else if (row.pack) {
        name->SetText(row.pack->name.c_str());
        // A running request wins over an available update. A pack that is downloaded and current,
        // or not downloaded and not requested, has no status text.
        if (row.pack->packRequest) {
            status->SetText(Text("lang_downloading").c_str());
            status->SetVisible(true);
        } else if (row.pack->downloaded && row.pack->updateAvailable) {
            status->SetText(Text("lang_update").c_str());
            status->SetVisible(true);
        }
        // The mark needs both an available update and the selection, so an unselected row shows at
        // most the status text.
        updateMark->SetVisible(row.pack->updateAvailable && selected);
    } else {
        name->SetText(row.name.c_str());
        status->SetText("COMING SOON");
        // A language without a pack shows the status only when it cannot be chosen.
        status->SetVisible(!row.selectable);
    }

    name->SetTextColor(kRowText);
    status->SetTextColor(kRowText);
    // Rows that cannot be chosen have their texts at about half opacity, 130 of 255.
    const uint8_t opacity = row.selectable ? 255 : 130;
    name->SetAlpha(opacity);
    status->SetAlpha(opacity);
    // Done once the status visibility is settled: the name gets 400 up to a visible status, or 550
    // when it can use that space too.
    if (!special)
        name->SetSize((status->IsVisible() ? status->GetX() : status->GetRight()) - name->GetX(), kNameHeight);
    // The full row picture carries a green play disc, the mark of a row a
    // tap starts: on the community row (fetching, none yet, no connection) a
    // tap starts nothing, so a disc there would promise a download that never
    // comes. It takes the plain picture, its text still at full opacity.
    const bool dimmed = !row.selectable || special || (row.pack && !row.pack->downloaded);
    // Selection comes before dimming, so a selected pack that is not downloaded yet still gets the
    // selected picture.
    SetTexture(selected ? SELECTED_ROW_PICTURE : dimmed ? DIMMED_ROW_PICTURE : ROW_PICTURE);
}

} // namespace VURN
