/*
 * Dresses the entries of a settings list, some of which can be looked at but not chosen. The base
 * adapter makes and fills each card, and GetComponent then recolours it by its position. Pictures
 * are found through the entry's short name, so an entry and its image files must agree on it.
 */
#include "VURNPapTypeSettingsAdapter.h"

#include "VURNSettingsArea.h"
#include "VURNSettingsDetailArea.h"

namespace VURN {

Brask::Ptr<QOR::Component> PapTypeSettingsAdapter::GetComponent(int position, QOR::Component* view,
                                                                QOR::Component* parent, bool selected) {
    // The base call comes first because the styling below works on the finished card. The position
    // must be one for which the base returns a card, as the result is used unchecked.
    Brask::Ptr<QOR::Component> made = SettingsAdapter::GetComponent(position, view, parent, selected);
    SettingsDetailArea& card = static_cast<SettingsDetailArea&>(*made);
    QOR::UITextArea* warning = card.GetWarning();
    // The same limit is used in Select, so looks and behaviour agree: positions 0 and 1 are
    // normal, 2 and up are grey. The white text and hidden stamp are set explicitly in case the
    // card was grey before.
    if (position < kSelectable) {
        card.GetTitle()->SetTextColor(255, 255, 255, 255);
        card.GetDescription()->SetTextColor(255, 255, 255, 255);
        warning->SetVisible(false);
        return made;
    }
    card.GetTitle()->SetTextColor(200, 200, 200, 255);
    card.GetDescription()->SetTextColor(200, 200, 200, 255);
    card.GetBackground()->SetTexture("settings/dropdown_bg_gray.png");
    card.GetFrame()->SetTexture("settings/dropdown_frame_gray.png");
    QOR::Area* background = card.GetBackground();
    warning->SetPivot(0.5f, 0.5f);
    warning->SetSize(300, 70);
    warning->SetPadding(7, 7, 7, 7);
    // The pivot is the centre, so 150, half the stamp's width, puts its right edge on the
    // background's edge before it is turned. On a background 500 wide it spans 200 to 500.
    warning->SetPosition(background->GetWidth() - 150, 0.27f * background->GetHeight());
    warning->SetAngle(0.23f);
    warning->SetVisible(true);
    return made;
}

void PapTypeSettingsAdapter::SetSetting(SettingsArea& face, const QOR::UIBIgPreviewData& entry, int) {
    face.GetIcon()->SetVisible(true);
    // The short name "car" gives settings/pap_car.png here and the text key pap_type_car below.
    face.GetIcon()->SetTexture(("settings/pap_" + entry.shortName + ".png").c_str());
    face.GetLabel()->SetText(Common("pap_type_" + entry.shortName).c_str());
}

void PapTypeSettingsAdapter::SetDetailSetting(SettingsDetailArea& card, const QOR::UIBIgPreviewData& entry, int) {
    card.GetIcon()->SetVisible(true);
    card.GetIcon()->SetTexture(("settings/pap_" + entry.shortName + ".png").c_str());
    card.GetTitle()->SetText(entry.title.c_str());
    card.GetDescription()->SetText(entry.description.c_str());
}

} // namespace VURN
