#pragma once
// The game's profile store: the framework's store making game profiles and
// reporting created and activated profiles to the usage events.
#include "QORProfiles.h"

namespace VURN {

extern const char* const Profiles_ClassName; // "VURNProfiles"

class Profiles : public QOR::Profiles {
public:
    bool Is(const char* className) const override;
    const char* GetQORClassName() const override { return Profiles_ClassName; }

    Brask::Ptr<QOR::Profile> CreateEmptyProfileObject() override;
    int AddProfile(QOR::Profile* profile, bool makeActive) override;
    int SetActiveProfile(QOR::Profile* profile) override;
    int SetActiveProfile(int position) override { return QOR::Profiles::SetActiveProfile(position); }
    int SetActiveProfile(const Brask::String& name) override { return QOR::Profiles::SetActiveProfile(name); }
    // The running game's achievements start again.
    virtual void OnProfileChanged(const Brask::Ptr<QOR::Profile>& profile) const;
};

} // namespace VURN
