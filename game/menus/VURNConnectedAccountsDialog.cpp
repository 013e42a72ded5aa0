/*
 * Builds the dialog around an accounts adapter, whose number of logins picks the message and
 * decides whether the list shows. A single login is selected at once behind a hidden list, so
 * GetSelectedLogin works the same way in both cases. Otherwise the submit button stays disabled
 * until a select event arrives.
 */
#include "VURNConnectedAccountsDialog.h"

#include "QORUIEvents.h"
#include "QORUITextArea.h"
#include "QORUITextButton.h"
#include "VURNConnectedAccountsAdapter.h"
#include "VURNExitDialog.h"
#include "VURNGame.h"
#include "VURNWindow.h"

#include <algorithm>

namespace VURN {

ConnectedAccountsDialog::ConnectedAccountsDialog(Brask::ConfigSequence* logins) {
    Game* game = GetVURNGame();
    if (game)
        game->GetAnalytics().ConnectedAccounts();
    panel->SetTexture(Window::FRAME_PICTURE);
    panel->SetBgType(Bg9Patch);
    panel->SetBgColor(255, 255, 255, 255);
    adapter = new ConnectedAccountsAdapter(logins);
    Brask::Ptr<QOR::StringManager> texts = game ? game->GetCommonTexts() : nullptr;
    Brask::String text;
    if (texts) {
        Brask::String first = adapter->GetLogin(0);
        // The login becomes part of a message text, so its markup characters are escaped first.
        first.escapeHTML();
        text = adapter->GetCount() < 2 ? texts->Msg("prof_connected_account", first)
                                       : texts->GetText("prof_connected_accounts");
    }
    message = new QOR::UITextArea(text, QOR::UITextArea::FIT_NONE, nullptr);
    message->SetMultiline(Brask::TextStyle::WRAP_AT_BREAKS);
    panel->Add(message);
    list = new QOR::UIScrollList(QOR::UIScrollList::LIST_PLAIN, true, false);
    list->RegisterListener(QOR::UIOnSelectEvent::CLASS_NAME, this);
    panel->Add(list);
    list->SetAdapter(adapter.get());
    StyleDialogButton(*submitButton);
    submitButton->SetText(texts ? texts->GetText("prof_login").c_str() : "prof_login");
    submitButton->Disable();
    StyleDialogButton(*closeButton);
    closeButton->SetText(texts ? texts->GetText("prof_connected_reject").c_str() : "prof_connected_reject");
    closeButton->SetVisible(true);
    if (adapter->GetCount() == 1) {
        list->SetSelected(0, true);
        submitButton->Enable();
    }
}

ConnectedAccountsDialog::~ConnectedAccountsDialog() {
    // Members are destroyed in reverse order of declaration, the adapter before the list, so the
    // list must let go of its pointer here.
    if (list)
        list->SetAdapter(nullptr);
}

Brask::String ConnectedAccountsDialog::GetSelectedLogin() const { return adapter->GetLogin(list->GetSelectedIndex()); }

// The passed height only limits the list; the dialog's own height follows from its content.
void ConnectedAccountsDialog::SetSize(float width, float height) {
    message->SetPosition(80, 80);
    message->SetSize(width - 160, 200);
    float bottom = message->GetY() + message->GetHeight();
    const bool one = adapter->GetCount() == 1;
    list->SetVisible(!one);
    if (!one) {
        list->SetPosition(80, bottom);
        const float room = height - (bottom + 50) - 160;
        // With a height of 1000 the message ends at 280 and the room is 510. Three rows of 85 take
        // 255 if the content is no larger, while ten would need 850 and are held to 510. The floor
        // of 85 keeps one row visible. With 255 the buttons stand at 585 and the dialog becomes
        // 765 high.
        list->SetSize(width - 160, std::max(85.0f, std::min(room, std::max(list->GetContentSize(), 85.0f * adapter->GetCount()))));
        bottom = list->GetY() + list->GetHeight();
    }
    submitButton->SetPosition(width - 280, bottom + 50);
    submitButton->SetSize(200, 100);
    closeButton->SetPosition(80, submitButton->GetY());
    closeButton->SetSize(200, 100);
    QOR::UIDialog::SetSize(width, submitButton->GetY() + submitButton->GetHeight() + 80);
}

bool ConnectedAccountsDialog::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (event && event->Is(QOR::UIOnSelectEvent::CLASS_NAME)) {
        // A select event without a selected row does not enable the button.
        if (list->GetSelectedIndex() >= 0)
            submitButton->Enable();
        return true;
    }
    return QOR::UIDialog::ProcessGesture(sender, event);
}

} // namespace VURN
