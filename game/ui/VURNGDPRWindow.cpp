/*
 * Turns the taps on a consent panel loaded from a layout into one of two stored answers. The
 * constructor looks up the named parts and listens to them, ProcessGesture sorts events by their
 * sender, FlipState switches the mode, and ProcessAndClose writes the answer that belongs to the
 * mode. The OK button therefore agrees in mode 0 and refuses in mode 1. A part the layout lacks
 * stays null, so each use of one is checked first.
 */
#include "VURNGDPRWindow.h"

#include "BraskNetClient.h"
#include "BraskOnlineAccount.h"
#include "BraskOptions.h"
#include "QORProfiles.h"
#include "QORUICheckBox.h"
#include "QORUIEvents.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"
#include "VURNGame.h"
#include "VURNWindow.h"
#include "s3eOSExec.h"

namespace VURN {

const char* const UIGDPRLogoutEvent::CLASS_NAME = "UIGDPRLogoutEvent";
const char* const GDPRWindow::LAYOUT = "ComponentsConf/MainMenuScene/gdpr_agreement_window_new.yaml";
const char* const GDPRWindow::ANALYTICS_OPTION = "analyticsConsent";

namespace {

// The type is checked before the static_cast, so a missing part and a part of another type both
// come back as null.
template <typename T> Brask::Ptr<T> GdprPart(const QOR::ComponentsLoader& loader, const char* name) {
    QOR::Component* component = loader.GetComponent(name);
    return component && component->Is(T::CLASS_NAME) ? Brask::Ptr<T>(static_cast<T*>(component)) : nullptr;
}

constexpr float kCloseSize = 122;

// Saves at once, so the choice does not wait for another save of the options. Without options the
// answer is dropped silently.
void StoreAnalyticsConsent(Game& game, bool consent) {
    if (Brask::Options* options = game.GetOptions()) {
        options->SetBool(GDPRWindow::ANALYTICS_OPTION, consent);
        options->Save();
    }
}

} // namespace

GDPRWindow::GDPRWindow() {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetCommonTexts() : nullptr;
    // The texts and the root must be set before Load, which builds the parts looked up below.
    loader.SetStringManager(texts.get());
    loader.SetRootComponent(panel.get());
    loader.Load(LAYOUT);
    agreementCheckBox = GdprPart<QOR::UICheckBox>(loader, "agreement_ChB");
    analyticsCheckBox = GdprPart<QOR::UICheckBox>(loader, "analytics_ChB");
    okButton = GdprPart<QOR::UIComponent>(loader, "okBtn");
    disagreeButton = GdprPart<QOR::UIComponent>(loader, "disagreeBtn");
    privacyLink = GdprPart<QOR::UIComponent>(loader, "ppLink");
    mainText = GdprPart<QOR::UITextArea>(loader, "mainText");
    // These parts belong to mode 0 alone and FlipState hides them in mode 1. The analytics box is
    // not among them: a refusal stores "no" whatever it shows.
    for (const char* name : {"ppLink", "agreement_ChB", "text_notif"})
        if (QOR::Component* part = loader.GetComponent(name); part && part->Is(QOR::Area::CLASS_NAME))
            agreementOnlyParts.push_back(Brask::Ptr<QOR::Area>(static_cast<QOR::Area*>(part)));
    if (agreementCheckBox)
        agreementCheckBox->RegisterListener(QOR::UICheckBoxEvent::CLASS_NAME, this);
    for (QOR::UIComponent* button : {okButton.get(), disagreeButton.get(), privacyLink.get()})
        if (button)
            button->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
    // The window's own close button leaves the question unanswered. The
    // framework's is a bare caption of no size, drawn outside any frame and
    // not in the player's language: it takes the game's close picture.
    closeButton->SetText("");
    closeButton->SetBgType(QOR::Area::BgImage);
    closeButton->SetNormalTexture(Brask::String(Window::CLOSE_PICTURE));
    closeButton->SetPressedTexture(Brask::String(Window::CLOSE_PUSHED_PICTURE));
    closeButton->SetPivot(0.5f, 0.5f);
    closeButton->SetSize(kCloseSize, kCloseSize);
    // Over the frame the layout laid on the panel after it.
    closeButton->RemoveFromParent();
    Add(Brask::RefCountedPtr<QOR::Component>(closeButton.get()));
    // OK starts disabled and in mode 0 only a ticked agreement box enables it. A layout without
    // that box leaves agreeing impossible, while refusing still works.
    EnableOk(false);
    if (game)
        game->GetAnalytics().GDPROpen();
}

GDPRWindow::~GDPRWindow() = default;

void GDPRWindow::SetSize(float width, float height) {
    QOR::UIWindow::SetSize(width, height);
    loader.Resize(true);
    // In the frame's upper right corner, as on the game's windows.
    closeButton->SetPosition(panel->GetWidth() - 0.75f * kCloseSize, 0.75f * kCloseSize);
}

void GDPRWindow::EnableOk(bool enabled) {
    if (!okButton)
        return;
    if (enabled)
        okButton->Enable();
    else
        okButton->Disable();
}

void GDPRWindow::SetButtonText(QOR::UIComponent* button, const char* key) {
    // The part is held as a plain UIComponent, so one that is no text button keeps its caption
    // instead of being cast wrongly.
    if (button && button->Is(QOR::UITextButton::CLASS_NAME))
        static_cast<QOR::UITextButton*>(button)->SetText(Window::commonText(key).c_str());
}

bool GDPRWindow::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (!event)
        return QOR::UIWindow::ProcessGesture(sender, event);
    // The test for null comes first, so that a null sender cannot match a part the layout lacks.
    const auto is = [sender](const Brask::Ptr<QOR::UIComponent>& part) {
        return part && sender == static_cast<Brask::GestureAccepter*>(part.get());
    };
    if (event->Is(QOR::UIButtonEvent::CLASS_NAME)) {
        if (is(okButton)) {
            ProcessAndClose();
            return true;
        }
        if (is(disagreeButton)) {
            FlipState();
            return true;
        }
        if (is(privacyLink)) {
            Game* game = GetVURNGame();
            if (game)
                game->GetAnalytics().GDPRPP();
            const Brask::String link = Game::GetPrivacyLink();
            // Opening the policy leaves the window and its mode as they are; S3E_FALSE keeps the
            // game running meanwhile.
            if (!link.isEmpty())
                s3eOSExecExecute(link.c_str(), S3E_FALSE);
            return true;
        }
    }
    if (event->Is(QOR::UICheckBoxEvent::CLASS_NAME) && agreementCheckBox &&
        sender == static_cast<Brask::GestureAccepter*>(agreementCheckBox.get())) {
        // Reached in either mode, but the box is hidden in mode 1, where OK has to stay enabled.
        EnableOk(agreementCheckBox->IsChecked());
        return true;
    }
    return QOR::UIWindow::ProcessGesture(sender, event);
}

void GDPRWindow::FlipState() {
    Game* game = GetVURNGame();
    // The first press of the disagree button leads from 0 to 1 and stores nothing; a second press
    // leads back to 0.
    mode = mode == 0 ? 1 : 0;
    for (const Brask::Ptr<QOR::Area>& part : agreementOnlyParts)
        part->SetVisible(mode == 0);
    if (mainText)
        mainText->SetText(Window::commonText(mode == 1 ? "gdpr_win_disagree" : "gdpr_win_text").c_str());
    // A refusal needs no tick. Back in mode 0 the box decides again, so a tick made before the
    // detour still counts.
    EnableOk(mode == 1 || (agreementCheckBox && agreementCheckBox->IsChecked()));
    SetButtonText(okButton.get(), mode == 1 ? "gdpr_ok_btn" : "gdpr_dok_btn");
    SetButtonText(disagreeButton.get(), mode == 1 ? "gdpr_wont_agree_btn" : "gdpr_disagree_btn");
    if (game)
        mode == 1 ? game->GetAnalytics().GDPRN() : game->GetAnalytics().GDPRY();
}

void GDPRWindow::ProcessAndClose() {
    Game* game = GetVURNGame();
    Brask::Ptr<QOR::Profile> profile = game ? game->GetActiveProfile() : nullptr;
    // The qualified name calls the base class's GetProfiles even if the derived Game declares its
    // own.
    Brask::Ptr<QOR::Profiles> store = game ? game->QOR::Game::GetProfiles() : nullptr;
    if (mode == 1) {
        // The value is 1 after a refusal and 0 after an agreement, so it must not be read as
        // "agreed".
        if (profile && profile->onlineAccount)
            profile->onlineAccount->termsAgreement = 1;
        // Only a linked profile is put offline here, whereas agreeing clears the offline mode of
        // the profile whether it is linked or not.
        if (profile && profile->linked)
            profile->SetOfflineMode(true);
        if (game) {
            StoreAnalyticsConsent(*game, false);
            game->LogoutOnline();
        }
        // Saved after the account and offline fields have changed, so that the stored profiles
        // carry the refusal, and before the listeners run.
        if (store)
            store->SaveProfilesToMemory();
        Brask::Ptr<GDPRWindow> keep(this);
        InvokeListeners(UIGDPRLogoutEvent::CLASS_NAME, &logoutEvent);
        if (game)
            game->GetAnalytics().GDPRNo();
    } else {
        if (profile) {
            profile->SetOfflineMode(false);
            if (profile->onlineAccount)
                profile->onlineAccount->termsAgreement = 0;
        }
        // A missing box counts as no consent. Agreeing to the policy never implies agreeing to the
        // statistics.
        if (game)
            StoreAnalyticsConsent(*game, analyticsCheckBox && analyticsCheckBox->IsChecked());
        if (store)
            store->SaveProfilesToMemory();
        // Connecting comes last, when the profile is no longer offline and its new state has been
        // saved.
        if (game && profile && game->GetNetClient())
            game->GetNetClient()->OpenConnectionAutomatic(profile.get());
        if (game)
            game->GetAnalytics().GDPRYes();
    }
    CloseWindow(true);
}

} // namespace VURN
