#include "VURNGame.h"

#include "VURNGameSessionStates.h"
#include "VURNProfiles.h"
#include "VURNStatsUploader.h"

#include "BraskBaseApp.h"
#include "BraskConfigLoader.h"
#include "BraskConsoleLog.h"
#include "BraskFile.h"
#include "BraskGestureEngine.h"
#include "BraskImagePrefetch.h"
#include "BraskNetClient.h"
#include "BraskOnlineProfileDetailsData.h"
#include "BraskOptions.h"
#include "BraskResFontFT.h"
#include "BraskResourceGroupScope.h"
#include "BraskResourceManager.h"
#include "BraskTextureAtlasHelper.h"
#include "BraskUtils.h"
#include "BraskVirtualScreen.h"
#include "QORAchievements.h"
#include "QORChatCommunicationData.h"
#include "QORFriendList.h"
#include "QOREventSaver.h"
#include "QORLanguageDownloader.h"
#include "QORLobbyData.h"
#include "QORMoreGamesData.h"
#include "QORUserRelations.h"
#include "QORUsersData.h"
#include "QORUsersSessionsData.h"
#include "QORUIManager.h"
#include "VURNAchievements.h"
#include "VURNAreaDecorator.h"
#include "VURNDataLoader.h"
#include "VURNFontKeys.h"
#include "VURNGameEvent.h"
#include "VURNGameScene.h"
#include "VURNInterfaceFonts.h"
#include "VURNGameMessages.h"
#include "VURNGameSession.h"
#include "VURNLoadingScene.h"
#include "VURNLobbyOpenedSessionsComparator.h"
#include "VURNMenuScene1.h"
#include "VURNPreLoadingScene.h"
#include "VURNProfilesCloudData.h"
#include "VURNSounds.h"
#include "netlib.h"
#include "s3eConfig.h"
#include "s3eFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

namespace VURN {

const Brask::ResourceGroup RG_COMMON("vurn-common");

namespace {

using GroupScope = Brask::ResourceGroupScope;

struct AtlasFiles {
    const char* atlas;
    const char* page;
};

const AtlasFiles kCommonAtlases[] = {
    {"Atlases/common_avatars.pack", "Atlases/common_avatars.png"},
    {"Atlases/common_ui1.pack", "Atlases/common_ui1.png"},
    {"Atlases/common_ui2.pack", "Atlases/common_ui2.png"},
    {"Atlases/common_ui3.pack", "Atlases/common_ui3.png"},
    {"Atlases/achievements_ui.pack", "Atlases/achievements_ui.png"},
};

// A downloaded language names its fonts by file names inside its folder.
bool IsPlainRelativePath(const Brask::String& path) {
    const char* text = path.c_str();
    if (path.isEmpty() || text[0] == '/' || std::strchr(text, '\\') || std::strchr(text, ':'))
        return false;
    for (const char* segment = text; segment;) {
        const char* next = std::strchr(segment, '/');
        const size_t length = next ? size_t(next - segment) : std::strlen(segment);
        if (length == 2 && segment[0] == '.' && segment[1] == '.')
            return false;
        segment = next ? next + 1 : nullptr;
    }
    return true;
}

// A pack from the network is bounded like any outside input: each face is
// searched before the game's own for every glyph drawn.
constexpr int kMaxDownloadedFonts = 8;

} // namespace

// The game's events are made by the event factory when saved games and
// the server's frames are read; their factories are registered before main,
// and the call below is what links the registry into the program.
Game::Game() {
    VURNGEvent::RegisterAllEvents();
    RegisterGameMessages();
    if (!DataLoader::_instance) {
        ownLoader = new DataLoader();
        DataLoader::_instance = ownLoader.get();
    }
    if (!Sounds::GetInstance())
        ownSounds = std::make_unique<Sounds>();
    GameSession::EndOfGame::SetChallengeRecorder(&Game::RecordChallengeResult);
}

Game::~Game() {
    if (ownLoader && DataLoader::_instance == ownLoader.get())
        DataLoader::_instance = nullptr;
    ownLoader = nullptr;
    ownSounds.reset();
    loadingScene = nullptr;
    Brask::ImagePrefetch::Clear();
}

void Game::init() {
    QOR::Game::init();
    if (Brask::GestureEngine* gestures = Brask::BaseApp::GetGestureEngine())
        gestures->SetSingleTouch(true);
    analytics.SetInterface(GetAnalyticsInterface());
    // A live session the lobby reports as started only shows the game's notice.
    autoLoadStartedLiveSessions = false;
    RegisterNetMsgListener("BRASK_CreateUserResponseMessage", this, 0);
    ApplyResolutionOption();
    ApplyNetSettings();
    CreateDefaultLoadingScreen();
    ChangeLanguage(GetCurrentLanguage());
    // The social hub writes the mark at its first sign-in: without it this
    // is the first launch.
    firstLaunch = !Brask::File::fileExists("ram://gssfrst.check");
    if (firstLaunch) {
        Brask::ConsoleLog::Info("Game", "first launch");
        analytics.FirstLaunch();
    }
    LoadDefaultCommonResources();
    if (GetOptions()) {
        requestedFrameRate = (uint32_t)GetOptions()->GetFPS();
        frameRateSetRequested = true;
    }
    StartFirstScene();
    for (const char* type : {"QOR_UpdateFirebaseCloudMessagingTokenResponseMessage",
                             "QOR_RemoveFirebaseCloudMessagingTokenResponseMessage", "Brask_ClientConnectedMsg"})
        RegisterNetMsgListener(type, this, 0);
}

void Game::ApplyNetSettings() {
    char value[S3E_CONFIG_STRING_MAX] = {};
    if (s3eConfigGetString("NET", "TrustedCAFile", value) == S3E_RESULT_SUCCESS && value[0]) {
        std::ifstream in(value, std::ios::binary);
        std::stringstream pem;
        pem << in.rdbuf();
        // Verification stays on whatever happens: only the extra authorities are missing.
        if (!in || pem.str().empty())
            Brask::ConsoleLog::Error("Game", Brask::String::Format("TrustedCAFile %s cannot be read", value));
        else if (qorhttp_set_extra_root_certificates(pem.str().c_str()) != 0)
            Brask::ConsoleLog::Error("Game", Brask::String::Format("TrustedCAFile %s holds no certificate", value));
    }
    value[0] = 0;
    if (s3eConfigGetString("NET", "AccountServer", value) == S3E_RESULT_SUCCESS && value[0])
        Brask::LoginServer::AddCustomLoginServerURL(value, true);
    // The HTTP client's own DNS client asks only the name servers named here;
    // without them every name goes to the system's resolver alone.
    value[0] = 0;
    if (s3eConfigGetString("NET", "DnsServers", value) == S3E_RESULT_SUCCESS && value[0] &&
        qorhttp_set_dns_servers(value) != 0)
        Brask::ConsoleLog::Error("Game", Brask::String::Format("DnsServers %s is not a list of name servers", value));
}

void Game::InitAfterLoadingScene() {
    RegisterSocialServices(Brask::Utils::getDeviceType());
    LoadProfiles();
    if (DataLoader* loader = DataLoader::GetInstance()) {
        loader->LoadCivilsFromYaml();
        loader->LoadMilitaryFromYaml();
    }
    SetUpReconnectOverlay();
    CreateDataProviders();
    AddCurrentLanguageFonts();
    RegisterDataListener(Brask::WeakPtr<Brask::DataListener>(static_cast<Brask::DataListener*>(this)),
                         QOR::LobbyData_ClassName);
    // The reset loads the achievements' structure, which the active
    // profile's progress then fills.
    ResetAchievements();
    // Statistics belong to a profile: without one the uploader waits for the
    // first profile change, which makes it.
    if (Brask::Ptr<QOR::Profile> active = GetActiveProfile()) {
        statsUploader = std::make_unique<StatsUploader>(*this);
        if (Brask::Ptr<QOR::Achievements> achievements = GetAchievements()) {
            achievements->UpdateProgressFromFile("");
            if (active->linked)
                achievements->EnableSync();
        }
    }
    Brask::ConsoleLog::Info("Game", "start-up complete");
}

int Game::CountSplashFrame() { return ++preLoadingFrames; }

bool Game::update(float ms) {
    UpdateSceneChange();
    // Replaced before it is clocked: the frame of a profile change sends
    // for the new profile, and the old one starts no upload that would
    // hold the replacement back.
    if (statsUploaderRecreateRequested && (!statsUploader || statsUploader->IsPossibleToDelete()))
        RecreatStatsUploader();
    if (statsUploader)
        statsUploader->Update(ms);
    return QOR::Game::update(ms);
}

void Game::LoadProfiles() {
    SetProfiles(Brask::Ptr<QOR::Profiles>(new Profiles()));
    if (!Brask::ConfigLoader::FileExist("profiles/profiles_config", ""))
        return;
    // A list that cannot be read leaves this store empty; it never writes
    // over a file it could not read.
    Brask::Ptr<QOR::Profiles> loaded(new Profiles());
    loaded->LoadProfilesFromMemory();
    SetProfiles(loaded);
}

void Game::CreateDataProviders() {
    AddDataProvider(new QOR::UsersData());
    AddDataProvider(new QOR::ChatCommunicationData());
    // The lobby registers with the chat provider, so the chat comes first.
    AddDataProvider(new QOR::LobbyData(true, false, new LobbyOpenedSessionsComparator()));
    AddDataProvider(new QOR::UserRelations());
    AddDataProvider(new Brask::OnlineProfileDetailsData());
    AddDataProvider(new Achievements());
    AddDataProvider(new ProfilesCloudData());
    AddDataProvider(new QOR::MoreGamesData());
    AddDataProvider(new QOR::LanguageDownloader());
    AddDataProvider(new QOR::UsersSessionsData());
}

void Game::AddCurrentLanguageFonts() {
    if (Brask::Ptr<Brask::DataProvider> downloader = GetDataProvider(QOR::LanguageDownloader::CLASS_NAME))
        if (Brask::Ptr<QOR::DownloadedLanguage> pack =
                static_cast<QOR::LanguageDownloader*>(downloader.get())->GetLangInfo(GetCurrentLanguage()))
            AddDownloadedLanguageFonts(pack->GetAsConfig().get());
}

void Game::AddDownloadedLanguageFonts(const Brask::Config* languageInfo) {
    if (!languageInfo || !languageInfo->IsMap() || !languageInfo->HasSeq("fonts"))
        return;
    int added = 0;
    for (const Brask::Ptr<Brask::Config>& entry : languageInfo->AsMapping().GetValueAsSeq("fonts")) {
        if (!entry || !entry->IsSeq() || entry->GetSize() != 2)
            continue;
        if (added == kMaxDownloadedFonts) {
            Brask::ConsoleLog::Error("Game", "a downloaded language names more than 8 fonts; the rest are skipped");
            return;
        }
        const Brask::String file = (*entry)[0].AsString();
        if (!IsPlainRelativePath(file)) {
            Brask::ConsoleLog::Error("Game", "a downloaded language names a font outside its folder; skipped");
            continue;
        }
        AddPriorityFont(file.c_str(), (*entry)[1].AsInt());
        ++added;
    }
}

void Game::SwitchResolutionToOption() {
    Brask::ResourceManager* manager = Brask::ResourceManager::GetInstance();
    if (Brask::ResourceManager::ShouldUseSDByDefault() || !manager)
        return;
    const bool wanted = GetOptions() && GetOptions()->GetBool("sd", false);
    if (wanted == manager->IsUsingSD())
        return;
    // Shown components keep their own references until they are built anew.
    manager->RemoveGroup(RG_COMMON);
    manager->SetUsingSDResources(wanted ? Brask::ResourceManager::SD_ON : Brask::ResourceManager::SD_OFF);
    LoadDefaultCommonResources();
    // The new fonts need the downloaded language's faces as the old ones had.
    AddCurrentLanguageFonts();
}

void Game::ApplyResolutionOption() {
    if (Brask::ResourceManager::ShouldUseSDByDefault())
        return;
    if (Brask::ResourceManager* manager = Brask::ResourceManager::GetInstance())
        manager->SetUsingSDResources(GetOptions() && GetOptions()->GetBool("sd", false)
                                         ? Brask::ResourceManager::SD_ON
                                         : Brask::ResourceManager::SD_OFF);
}

// The common atlases and the main menu's landscape are decoded on worker
// threads while the splash is drawn; their textures are made from the
// decoded rows when the set-up and the menu ask for them.
void Game::DecodeFirstPicturesAhead() {
    Brask::ResourceManager* manager = Brask::ResourceManager::GetInstance();
    if (!manager)
        return;
    std::vector<Brask::String> pictures;
    for (const AtlasFiles& files : kCommonAtlases)
        pictures.push_back(manager->GetPrefix(files.page));
    for (const Brask::String& picture : MenuScene1::LargeBackgroundPictures())
        pictures.push_back(manager->GetPrefix(picture.c_str()));
    Brask::ImagePrefetch::Start(pictures, true);
}

void Game::StartFirstScene() { changeScene(Brask::Ptr<Brask::BaseScene>(new PreLoadingScene())); }

void Game::CreateDefaultLoadingScreen() {
    loadingScene = new LoadingScene();
    SetLoadingScene(loadingScene.get());
}

void Game::SetDefaultLoadingScene() { SetLoadingScene(loadingScene.get()); }

void Game::LoadDefaultCommonResources() {
    {
        GroupScope scope(RG_COMMON);
        for (const AtlasFiles& files : kCommonAtlases)
            Brask::TextureAtlasHelper::LoadAtlas(files.atlas, files.page, true, "");
        if (Brask::ResourceManager* manager = Brask::ResourceManager::GetInstance()) {
            manager->GetFontBM("Fonts/myriadNums.fnt");
            RegisterInterfaceFonts(*manager);
            AddScriptFallbackFont(*manager);
        }
    }
    if (QOR::UIManager* ui = QOR::UIManager::GetInstance())
        ui->SetDefaultFont(FontKeys::kTitle);
}

void Game::AddPriorityFont(const char* file, int offset) {
    GroupScope scope(RG_COMMON);
    for (const InterfaceFont& each : DefaultInterfaceFonts()) {
        const char* name = each.key + 1;
        Brask::Resource* found = Brask::ResourceManager::GetInstance()
                                     ? Brask::ResourceManager::GetInstance()->Get(
                                           Brask::ResourceManager::Hash(name), name)
                                     : nullptr;
        if (Brask::ResFontFT* font = dynamic_cast<Brask::ResFontFT*>(found))
            font->AddPriorityFont(file, 64, offset);
    }
}

Brask::String Game::GetBuildVersion(int type) const {
    static const char* const kRenderers[] = {"AUTO",   "Others", "DIRECT3D9", "DIRECT3D11", "DIRECT3D12", "Others",
                                             "Others", "Others", "OpenGL ES", "OpenGL",     "Vulkan"};
    const char* renderer = type >= 0 && type <= 10 ? kRenderers[type] : "Others";
    return Brask::String::Format("%s_%s-%d Renderer:%s", Brask::Utils::getDeviceTypeAsStr().c_str(),
                                 Brask::Utils::getAppVersion().c_str(), clientApiVersion, renderer);
}

void Game::InitVirtualScreen(Brask::VirtualScreen& screen) {
    screen.setVirtualTransform(2048, 1536, Brask::VirtualScreen::FitWidth, Brask::VirtualScreen::OriginTopLeft);
    screen.update();
    uiScaling = (float)(int)screen.canvasHeight / 1536.0f;
}

float Game::GetScreenRatio() const {
    const Brask::VirtualScreen* screen = GetVirtualScreen();
    if (!screen || screen->canvasHeight <= 0)
        return 1.0f;
    return (float)(int)screen->canvasHeight / 1536.0f;
}

// A window taller than 4 : 3 (a portrait one) has a canvas taller than
// 1536 but still 2048 wide: windows scaled up by its height would run past
// both sides, so they keep their own size there.
float Game::GetUIScaling() const {
    return uiScaling >= 0.89f ? std::min(uiScaling, 1.0f) : QOR::Game::GetUIScaling();
}

Brask::String Game::GetGText(const char* key) {
    Brask::Ptr<Brask::StringManager> texts = GetGTexts();
    Brask::String text = texts ? texts->GetText(key) : Brask::String();
    return text.isEmpty() ? Brask::String(key) : text;
}

Brask::Ptr<GameSession> Game::GetVURNGameSession() const { return VURN::GetVURNGameSession(); }

namespace {

// The save folder ends with its separator: names are appended directly.
Brask::String SaveFolder() {
    QOR::Game* game = QOR::GetQORGame();
    if (!game || !game->GetActiveProfile())
        return Brask::String();
    return QOR::EventSaver().GetSaveFolderPath();
}

Brask::String RulebookIn(const Brask::String& language) {
    Brask::String lower = language;
    lower.toLower();
    Brask::String rel("rulebook/manual_");
    rel.Append(lower);
    rel.Append("/index.html");
    for (const char* drive : {"ram://", "rom://"}) {
        if (drive[1] == 'o' && s3eFileGetInt(S3E_FILE_ROM_EXISTS) == 0)
            continue;
        Brask::String path(drive);
        path.Append(rel);
        if (Brask::File::fileExists(path.c_str()))
            return path;
    }
    return Brask::String();
}

} // namespace

Brask::String Game::GetSaveFilePath(int gameType, bool events) const {
    Brask::String stem = SaveFolder();
    if (stem.isEmpty())
        return stem;
    stem.Append("autosave");
    stem.Append(GameSession::GetNameOfTypeGame(gameType));
    if (events)
        return stem + ".events";
    for (const char* extension : {".v2", ".info2"}) {
        Brask::String path = stem + extension;
        if (Brask::File::fileExists(path.c_str()))
            return path;
    }
    return stem + ".info";
}

bool Game::LoadLastGame() {
    const Brask::String folder = SaveFolder();
    if (folder.isEmpty())
        return false;
    const std::string name = AreaDecorator::CropFileName(AreaDecorator::GetLastSaveFile(folder.c_str()));
    return !name.empty() && LoadGameFromFile(Brask::String(name.c_str()));
}

// The file the session writes, with or without a profile: its deleters
// must find it where it was written.
Brask::String Game::GetPapReloadConfigPath() const {
    return QOR::EventSaver().GetFilePath("pap_reload.config");
}

Brask::String Game::GetTutorialChapterSaveFile(int chapter) {
    return Brask::String::Format("tut_chap%d", chapter);
}

Brask::String Game::GetBenguiatFontByLang() const {
    return GetCurrentLanguageAsString() == "EN" ? Brask::String(FontKeys::kScore) : Brask::String(FontKeys::kTitle);
}

Brask::String Game::GetRulebookPath() const {
    Brask::String path = RulebookIn(GetLanguageForFiles(GetCurrentLanguage()));
    return path.isEmpty() ? RulebookIn("en") : path;
}

Game* GetVURNGame() { return dynamic_cast<Game*>(Brask::GetGame()); }

GameScene* GetVURNScene() {
    Brask::BaseGame* game = Brask::GetGame();
    if (!game || !game->getGameSession())
        return nullptr;
    Brask::Ptr<Brask::BaseScene> scene = game->getCurrentScene();
    return scene && scene->Is(GameScene::CLASS_NAME) ? static_cast<GameScene*>(scene.get()) : nullptr;
}

} // namespace VURN
