#include "VURNGame.h"
#include "BraskNetClient.h"
#include "QORLanguageDownloader.h"
#include "VURNMenuScene1.h"
#include "VURNProfile.h"
#include "VURNProfiles.h"
#include "VURNStatsUploader.h"

namespace VURN {

// A framework profile of another type is not the game's: cast to the
// game's, its fields would be read where it has none.
Brask::Ptr<Profile> Game::GetActiveVURNProfile() const {
    Brask::Ptr<QOR::Profile> profile = GetActiveProfile();
    if (!profile || !profile->Is(Profile_ClassName))
        return nullptr;
    return Brask::Ptr<Profile>(static_cast<Profile*>(profile.get()));
}

Brask::Ptr<Profiles> Game::GetProfiles() const {
    Brask::Ptr<QOR::Profiles> store = QOR::Game::GetProfiles();
    if (!store || !store->Is(Profiles_ClassName))
        return nullptr;
    return Brask::Ptr<Profiles>(static_cast<Profiles*>(store.get()));
}

void Game::RecreatStatsUploader() {
    statsUploaderRecreateRequested = false;
    statsUploader.reset();
    statsUploader = std::make_unique<StatsUploader>(*this);
}

// A profile with an online account goes online as it becomes active,
// unless the player put it in offline mode.
void Game::OnProfileChanged(const Brask::Ptr<QOR::Profile>& profile) {
    if (profile && !profile->offlineMode && profile->onlineAccount)
        if (Brask::NetClient* client = GetNetClient())
            client->OpenConnectionAutomatic(profile.get());
    statsUploaderRecreateRequested = true;
    // The framework's part loads the new profile's achievements first: the
    // main menu's refresh below counts them for its badge, and would count
    // the old profile's otherwise.
    QOR::Game::OnProfileChanged(profile);
    Brask::Ptr<Brask::BaseScene> main = GetMainScene();
    if (main && main->Is(MenuScene1::CLASS_NAME))
        static_cast<MenuScene1*>(main.get())->OnProfileChanged();
    // The first profile of a run that started without one gets its uploader.
    if (!statsUploader && GetActiveProfile())
        statsUploader = std::make_unique<StatsUploader>(*this);
    // The new profile's account and server may see other packs.
    if (Brask::Ptr<Brask::DataProvider> provider = GetDataProvider(QOR::LanguageDownloader::CLASS_NAME)) {
        auto* downloader = static_cast<QOR::LanguageDownloader*>(provider.get());
        downloader->DeactivateLanguages();
        downloader->DownloadLangList();
    }
}

} // namespace VURN
