/*
 * Turns a list of logins into rows for a scroll list. The constructor copies the usable entries
 * into the base's strings, and GetComponent and GetLogin both index that list, so a selected row
 * leads straight to its login.
 */
#include "VURNConnectedAccountsAdapter.h"

#include "QORBMLabel.h"
#include "QORUITextArea.h"
#include "VURNFontKeys.h"

namespace VURN {

ConnectedAccountsAdapter::ConnectedAccountsAdapter(Brask::ConfigSequence* logins) : QOR::UIStringAdapter(nullptr) {
    if (logins)
        for (const Brask::Ptr<Brask::Config>& item : logins->GetItems()) {
            // The limit counts kept logins; empty entries and those that are no scalar do not use
            // it up.
            if (int(strings.size()) >= kMaxLogins)
                break;
            if (item && item->IsScalar() && !item->AsString().isEmpty())
                strings.push_back(item->AsString());
        }
    SetReady(true);
    NotifyDataSetChanged();
}

ConnectedAccountsAdapter::~ConnectedAccountsAdapter() = default;

Brask::String ConnectedAccountsAdapter::GetLogin(int index) const {
    return index >= 0 && index < int(strings.size()) ? strings[size_t(index)] : Brask::String();
}

Brask::Ptr<QOR::Component> ConnectedAccountsAdapter::GetComponent(int index, QOR::Component* reuse,
                                                                  QOR::Component* parent, bool selected) {
    if (index < 0 || index >= GetCount())
        return nullptr;
    Brask::Ptr<QOR::UITextArea> row;
    if (reuse && reuse->Is(QOR::UITextArea::CLASS_NAME))
        row = static_cast<QOR::UITextArea*>(reuse);
    else
        row = new QOR::UITextArea("", QOR::UITextArea::FIT_NONE, FontKeys::kTitle);
    row->SetTextColor(90, 90, 90, 255);
    row->SetMultiline(Brask::TextStyle::SINGLE_LINE);
    if (QOR::BMLabel* label = row->GetTextLabel())
        label->SetHAlign(Brask::TextStyle::H_CENTER);
    row->SetHtml(false); // a login is never read as markup
    row->SetSize(parent ? parent->GetWidth() : 600, 85);
    // A reused row may carry the look of the other state, so both branches set the padding and the
    // plain colour is set above. Of the height of 85, the selected row keeps 81 for its text and
    // the others 61.
    if (selected) {
        row->SetPadding(2, 2, 2, 2);
        row->SetTextColor(30, 30, 30, 255);
    } else {
        row->SetPadding(12, 12, 12, 12);
    }
    row->SetText(strings[size_t(index)].c_str());
    return row;
}

} // namespace VURN
