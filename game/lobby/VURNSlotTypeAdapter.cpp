/*
 * Presents one seat of a new session in two forms: a list of text cards, one per seat type, and an
 * avatar for the closed dropdown. Cards and their announced sizes share one fit factor, so the
 * rows match what is drawn in them. The avatar is filled from the account, the computer opponent
 * or the entry's texts, depending on the seat and on the status that the selected index translates
 * to.
 */
#include "VURNSlotTypeAdapter.h"

#include "QORProfile.h"
#include "VURNAvatar.h"
#include "VURNFontKeys.h"
#include "VURNGameShortcuts.h"
#include "VURNLobbyTableTexts.h"
#include "VURNSettingsDetailArea.h"

namespace VURN {

VURNSlotTypeAdapter::VURNSlotTypeAdapter(const std::vector<QOR::UIBIgPreviewData>& entries, int slotIndex,
                                         QOR::UITextArea* nameLabel, int aiIndex)
    : QOR::SlotTypeAdapter(entries, slotIndex), slotIndex(slotIndex), nameLabel(nameLabel), aiAvatarIndex(aiIndex) {
    // The game's own font: the framework's default may not be set.
    fontName = FontKeys::kTitle;
    // An adapter without entries is not reported as ready.
    SetReady(!items.empty());
}

VURNSlotTypeAdapter::~VURNSlotTypeAdapter() = default;

// A list too low for every card at full height gets cards shrunk to share
// it, as the settings lists do, so every seat type can be reached.
float VURNSlotTypeAdapter::CardFit(const QOR::Component* list) {
    // At a UI scale of 1, four cards need 1200; a list 900 high gives 0.75, so each card is 225
    // high. A missing list or one without height yet yields 1, as a fit of 0 would make the cards
    // vanish.
    const float full = 300 * GameUIScaling() * float(GetCount());
    const float room = list ? list->GetHeight() : 0;
    return room > 0 && full > room ? room / full : 1.0f;
}

Brask::Ptr<QOR::Component> VURNSlotTypeAdapter::GetComponent(int index, QOR::Component*, QOR::Component* list,
                                                             bool selected) {
    const float s = GameUIScaling(), fit = CardFit(list);
    Brask::Ptr<SettingsDetailArea> card(new SettingsDetailArea());
    // Must stay the same formula as in GetComponentSize, or the cards no longer match their rows.
    card->SetSize(1100 * s * fit, 300 * s * fit);
    card->SetSlotTypeVisual(selected, fit);
    // An index outside the list still yields a card instead of reading past the entries.
    if (index >= 0 && index < GetCount()) {
        card->GetTitle()->SetText(GetItem(index).title.c_str());
        card->GetDescription()->SetText(GetItem(index).description.c_str());
    }
    return Brask::Ptr<QOR::Component>(card.get());
}

void VURNSlotTypeAdapter::GetComponentSize(int, float& width, float& height, QOR::Component* list, bool) {
    const float s = GameUIScaling(), fit = CardFit(list);
    width = 1100 * s * fit;
    height = 300 * s * fit;
}

Brask::Ptr<QOR::Component> VURNSlotTypeAdapter::GetPreviewComponent(int index, QOR::Component* recycled,
                                                                    QOR::UIComponent* dropdown, bool) {
    Brask::Ptr<Avatar> face;
    if (recycled && recycled->Is(QOR::Avatar::CLASS_NAME)) {
        face = static_cast<Avatar*>(recycled);
    } else {
        face = new Avatar();
        face->Disable(); // the dropdown takes the taps
    }
    // The status depends on the seat as well as on the list index, so the index must not be
    // compared with the SLOT_ constants directly.
    const int status = QOR::CreateSessionDialog::TranslateSlotSelection(slotIndex, index);
    // The first seat is the player's own and shows the active account whatever the status; only
    // the colour below still goes by it.
    if (slotIndex == 0) {
        Game* game = GetVURNGame();
        Brask::Ptr<Brask::OnlineAccount> account = game ? game->GetActiveProfileOnlineAccount() : nullptr;
        face->LoadFromOnlineAccount(account.get(), Brask::SessionId(0));
    } else if (status == Avatar::SLOT_AI) {
        // Index 5 gives level 2 and male, with the text key "online_ai2m"; index 4 gives level 2
        // and female, "online_ai2f".
        const int level = aiAvatarIndex / 2;
        const bool male = aiAvatarIndex % 2 != 0;
        face->SetLoginName(CommonStringsText(Brask::String::Format("online_ai%d%s", level, male ? "m" : "f")));
        face->SetAIAvatar(level, male ? Brask::GENDER_MALE : Brask::GENDER_FEMALE);
        face->ShowAsAI(true);
    } else {
        // A reserved seat shows the name in its label; while that is empty or there is no label,
        // the seat type's short name stands in.
        if (status == Avatar::SLOT_RESERVED && nameLabel && !nameLabel->GetText().isEmpty())
            face->SetLoginName(nameLabel->GetText());
        else if (index >= 0 && index < GetCount())
            face->SetLoginName(GetItem(index).shortName);
        // A recycled face may still carry a computer opponent's picture and mark from an earlier
        // selection.
        face->ClearAvatarImage();
        face->ShowAsAI(false);
    }
    face->SetColorBySlotStatus(status);
    if (dropdown) {
        dropdown->SetBgType(QOR::Area::BgNone);
        // The small portrait fills the seat's square.
        face->SetSmall();
        // The smaller ratio keeps the whole portrait inside the seat: ratios of 1.5 and 1.2 give
        // 1.2.
        const float scale = std::min(dropdown->GetWidth() / Avatar::kSmallWidth,
                                     dropdown->GetHeight() / Avatar::kSmallHeight);
        // A dropdown without a size yet gives 0, which would shrink the face to nothing.
        if (scale > 0)
            face->SetScaleXY(scale, scale);
    }
    return Brask::Ptr<QOR::Component>(face.get());
}

} // namespace VURN
