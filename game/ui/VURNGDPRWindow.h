#pragma once
// The consent window: the player of an online profile agrees to the privacy
// policy (the profile goes online and connects) or, after a second
// confirmation, refuses (offline, signed out, "UIGDPRLogoutEvent"). A second
// box asks for usage statistics; its answer is the user option
// "analyticsConsent".
#include "QORComponentsLoader.h"
#include "QORUIWindow.h"

#include <vector>

namespace QOR {
class UICheckBox;
class UITextArea;
} // namespace QOR

namespace VURN {

class UIGDPRLogoutEvent : public QOR::UIEvent { QOR_UI_EVENT_IDENTITY };

class GDPRWindow : public QOR::UIWindow {
public:
    static const char* const LAYOUT;            // "ComponentsConf/MainMenuScene/gdpr_agreement_window_new.yaml"
    static const char* const ANALYTICS_OPTION;  // "analyticsConsent"

    GDPRWindow();
    ~GDPRWindow() override;

    void SetSize(float width, float height) override;
    using QOR::UIWindow::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;

    // Between the agreement (0) and the refusal shown for confirmation (1).
    void FlipState();
    // Records the answer of the current mode, then closes.
    void ProcessAndClose();

    int GetMode() const { return mode; }
    QOR::UICheckBox* GetAgreementCheckBox() const { return agreementCheckBox.get(); }
    QOR::UICheckBox* GetAnalyticsCheckBox() const { return analyticsCheckBox.get(); }
    QOR::UIComponent* GetOkButton() const { return okButton.get(); }
    QOR::UIComponent* GetDisagreeButton() const { return disagreeButton.get(); }
    QOR::UIComponent* GetPrivacyLink() const { return privacyLink.get(); }
    QOR::UITextArea* GetMainText() const { return mainText.get(); }

private:
    void EnableOk(bool enabled);
    void SetButtonText(QOR::UIComponent* button, const char* key);

    int mode = 0;
    QOR::ComponentsLoader loader;
    Brask::Ptr<QOR::UICheckBox> agreementCheckBox, analyticsCheckBox;
    Brask::Ptr<QOR::UIComponent> okButton, disagreeButton, privacyLink;
    std::vector<Brask::Ptr<QOR::Area>> agreementOnlyParts;
    Brask::Ptr<QOR::UITextArea> mainText;
    UIGDPRLogoutEvent logoutEvent;
};

} // namespace VURN
