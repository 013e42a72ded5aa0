/*
 * Gives simple message dialogs a title, an OK button, a darkened background and a picture strip of
 * units and cards. Show and Hide wrap the base calls with the darkening, whose values have to be
 * set before Show to take effect. A tap on OK passes the tutorial, then runs Close, which finishes
 * the owner's state and removes the dialog. PlaceUnitsAndCards can be called by a derived dialog
 * to show, for example, losses.
 */
#include "VURNBasicInfoDialog.h"

#include "BraskGestureEvent.h"
#include "VURNBuildingImageArea.h"
#include "VURNCardManager.h"
#include "VURNCivilCard.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNMapObject.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNSounds.h"
#include "s3eDebug.h"

#include <algorithm>
#include <utility>

namespace VURN {

const char* const BasicInfoDialog::CLASS_NAME = "BasicInfoDialog";

BasicInfoDialog::BasicInfoDialog(const Brask::String& titleText, float width, float height) : title(titleText) {
    SetSize(width, height);
    minimizeButton->SetVisible(false);
    if (!title.isEmpty())
        CreateTitle(title.c_str(), true);
    okButton = new ButtonRound(Window::commonText("ok"), ButtonRound::Standard);
    okButton->SetPivot(0.5f, 0.5f);
    Add(okButton, width / 2, height - 20);
    SetDrawLayer(7);
    SetAnimLayer(7);
}

BasicInfoDialog::~BasicInfoDialog() = default;

bool BasicInfoDialog::Is(const char* className) const { return className == CLASS_NAME || Dialog::Is(className); }

void BasicInfoDialog::Show() {
    ShowDarkening(darkeningLayer, darkeningOpacity, darkeningFadeIn);
    Dialog::Show();
}

void BasicInfoDialog::Hide(bool removeWhenDone) {
    HideDarkening(darkeningFadeOut);
    Dialog::Hide(removeWhenDone);
}

void BasicInfoDialog::SetAcceptingEvents() {
    okButton->AcceptTap(false);
    Dialog::SetAcceptingEvents();
}

bool BasicInfoDialog::ProcessGesture(QOR::Component* target, const Brask::GestureEvent* event) {
    // The tutorial comes first and can swallow any gesture, including a tap on OK.
    if (TutorialTakesGesture(event))
        return true;
    if (target == okButton.get() && IsTapGesture(event)) {
        // A refused tap still counts as handled, and the dialog stays open without click or pushed
        // button.
        if (TutorialRefusesClose())
            return true;
        okButton->SetPushedWithReturnToState(okButton->GetState(), 400);
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->Click();
        Close();
        return true;
    }
    return Dialog::ProcessGesture(target, event);
}

void BasicInfoDialog::Close() {
    // Comes before Hide, which is told to remove the dialog.
    FinishOwnerState();
    Hide(true);
}

void BasicInfoDialog::SetDarkeningParams(int layer, float opacity, float fadeIn, float fadeOut) {
    darkeningLayer = layer;
    darkeningOpacity = opacity;
    darkeningFadeIn = fadeIn;
    darkeningFadeOut = fadeOut;
}

Brask::Ptr<QOR::Component> BasicInfoDialog::PlaceUnitsAndCards(const std::vector<Brask::String>& units,
                                                               const std::vector<Brask::String>& cards, float x,
                                                               float y, float maxWidth, float height) {
    const float slot = 2 * MapObject::CARD_SLOT_W;
    const float stripHeight = slot * 1.15f;
    Brask::Ptr<QOR::Component> strip(new QOR::Area());
    strip->SetSize(0, stripHeight);
    GameSession* session = GetVURNGameSession();
    CardManager* registry = session ? session->GetCardManager() : nullptr;

    // Units counted per definition, in the order they first appear, so that
    // the same losses always give the same picture.
    std::vector<std::pair<Civil*, int>> counted;
    // Units A, B, A become A with 2 and B with 1. Without a session there is no registry, so every
    // id is skipped and the strip stays empty.
    for (const Brask::String& id : units) {
        Civil* civil = registry ? registry->GetCivilByID(id) : nullptr;
        if (!civil) {
            IwTrace(GAME, ("Unit strip: unknown unit '%s' skipped", id.c_str()));
            continue;
        }
        auto found = std::find_if(counted.begin(), counted.end(), [civil](const auto& e) { return e.first == civil; });
        if (found == counted.end())
            counted.emplace_back(civil, 1);
        else
            ++found->second;
    }
    for (const auto& [civil, count] : counted) {
        Brask::Ptr<CivilCard> card(new CivilCard(Brask::Ptr<Civil>(civil)));
        // One token for each unit of the kind, so the picture built from the card below shows the
        // count.
        for (int i = 0; i < count; ++i)
            card->PutYellowToken(Brask::Ptr<QOR::Token>(new QOR::Token()));
        Brask::Ptr<BuildingImageArea> picture(new BuildingImageArea());
        picture->UpdateImagesByCard(card.get());
        // Only the picture goes into the strip, so the card is held here to outlive the loop.
        stripCards.push_back(Brask::Ptr<MyCard>(card.get()));
        // The strip's current width is the place of the next picture; it grows by one slot
        // afterwards.
        strip->Add(Brask::Ptr<QOR::Component>(picture.get()), strip->GetWidth(), 0);
        strip->SetSize(strip->GetWidth() + slot, stripHeight);
    }

    for (const Brask::String& id : cards) {
        Military* military = registry ? registry->GetMilitaryByID(id) : nullptr;
        if (!military) {
            IwTrace(GAME, ("Unit strip: unknown military card '%s' skipped", id.c_str()));
            continue;
        }
        Brask::Ptr<MilitaryCard> card(new MilitaryCard(military));
        // Only bonus cards show their face; other military cards lie face down.
        card->SetFacing(military->GetType() == Military::MCT_BONUS ? QOR::Card::FACE_UP : QOR::Card::FACE_DOWN);
        card->SetSmall();
        const float scale = card->GetWidth() > 0 ? 0.4f * slot / card->GetWidth() : 1.0f;
        card->SetScaleXY(scale, scale);
        card->SetPivot(0.5f, 0.5f);
        // Each card takes half a slot and is centred in it: with slots of 100 and two units, the
        // first card widens the strip from 200 to 250 and sits at 225.
        strip->SetSize(strip->GetWidth() + 0.5f * slot, stripHeight);
        strip->Add(Brask::Ptr<QOR::Component>(card.get()), strip->GetWidth() - 0.25f * slot, 0.75f * stripHeight);
    }

    float scale = height / stripHeight;
    strip->SetScaleXY(scale, scale);
    Add(strip, x, y);
    const float scaledWidth = strip->GetWidth() * scale;
    // A strip of 400 at scale 2 is 800 wide: with 600 allowed it shrinks to scale 1.5 and starts
    // at x, ending lower than the asked height; with 1000 allowed it keeps its scale and moves 100
    // to the right to be centred.
    if (scaledWidth > maxWidth && strip->GetWidth() > 0) {
        scale = maxWidth / strip->GetWidth();
        strip->SetScaleXY(scale, scale);
    } else {
        strip->SetX(x + (maxWidth - scaledWidth) / 2);
    }
    return strip;
}

} // namespace VURN
