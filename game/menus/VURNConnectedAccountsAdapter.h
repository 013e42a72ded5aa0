#pragma once
// The rows of the connected-accounts dialog: one login each, centred; the
// selected row darker and with less padding.
#include "BraskConfig.h"
#include "QORUIStringAdapter.h"

namespace VURN {

class ConnectedAccountsAdapter : public QOR::UIStringAdapter {
public:
    // At most this many logins are listed.
    static constexpr int kMaxLogins = 20;

    explicit ConnectedAccountsAdapter(Brask::ConfigSequence* logins);
    ~ConnectedAccountsAdapter() override;

    Brask::Ptr<QOR::Component> GetComponent(int index, QOR::Component* reuse, QOR::Component* parent,
                                            bool selected) override;
    // The login of a row; empty outside the list.
    Brask::String GetLogin(int index) const;
};

} // namespace VURN
