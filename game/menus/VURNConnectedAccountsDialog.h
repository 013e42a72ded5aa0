#pragma once
// The online accounts the server knows for this device's identity: one is
// chosen and logged in to ("prof_login"), or the offer is declined.
#include "BraskConfig.h"
#include "QORUIDialog.h"
#include "QORUIScrollList.h"

namespace VURN {

class ConnectedAccountsAdapter;

class ConnectedAccountsDialog : public QOR::UIDialog {
public:
    explicit ConnectedAccountsDialog(Brask::ConfigSequence* logins);
    ~ConnectedAccountsDialog() override;

    void SetSize(float width, float height) override;
    using QOR::UIDialog::ProcessGesture;
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    // The login of the selected row; empty without one.
    Brask::String GetSelectedLogin() const;

    QOR::UIScrollList* GetList() const { return list.get(); }
    QOR::UITextArea* GetMessage() const { return message.get(); }

private:
    Brask::Ptr<QOR::UITextArea> message;
    Brask::Ptr<QOR::UIScrollList> list;
    Brask::Ptr<ConnectedAccountsAdapter> adapter;
};

} // namespace VURN
