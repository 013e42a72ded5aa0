#pragma once
// The rows of the profile screen's list: one per local profile, most
// recently used first. The selected row carries the remove button when
// there is more than one profile to choose from.
#include "QORProfile.h"
#include "QORUIListAdapter.h"
#include "VURNButton.h"

#include <vector>

namespace QOR {
class Scene;
}

namespace VURN {

class ProfileListAdapter : public QOR::UIListAdapter {
public:
    static const char* const REMOVE_PICTURE; // "common/cross.png"
    static const char* const ROW_PICTURE;    // "lobby/running_session.png"
    static const char* const SELECTED_ROW_PICTURE; // "lobby/running_session_selected.png"

    explicit ProfileListAdapter(QOR::Scene* owner);
    ~ProfileListAdapter() override;

    int GetCount() override { return int(profiles.size()); }
    // A text row of the profile's name on a three-patch background; the
    // selected one gets the selected look and, with two or more profiles,
    // the remove button at its right end.
    Brask::Ptr<QOR::Component> GetComponent(int index, QOR::Component* row, QOR::Component* parent,
                                           bool selected) override;

    // Null for an index outside the rows.
    Brask::Ptr<QOR::Profile> GetProfileByIndex(int index) const;
    // The following rows move up; nothing for an index outside the rows.
    void RemoveItem(int index);
    void SetProfiles(std::vector<Brask::Ptr<QOR::Profile>> sorted) { profiles = std::move(sorted); }

    Button* GetRemoveButton() const { return removeButton.get(); }
    QOR::Scene* GetOwner() const { return owner; }

    // The text of a row: the name, and " | " with the account server's name
    // for an account on another server than the production one.
    static Brask::String RowText(const QOR::Profile* profile);

private:
    std::vector<Brask::Ptr<QOR::Profile>> profiles;
    Brask::Ptr<Button> removeButton;
    QOR::Scene* owner; // not kept: the scene owns the adapter
};

} // namespace VURN
