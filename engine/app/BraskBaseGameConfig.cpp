// The game object's ties to its surroundings: engine configuration and user
// options, window mode, renderer choice, server queries and received files.
#include "BraskBaseGame.h"

#include "BraskBaseApp.h"
#include "BraskCamera2D.h"
#include "BraskConfigLoader.h"
#include "BraskFile.h"
#include "BraskGestureEngine.h"
#include "BraskNetClient.h"
#include "BraskNetMessageConfig.h"
#include "BraskNetMessageObject.h"
#include "BraskRenderer.h"
#include "BraskUtils.h"
#include "BraskVirtualScreen.h"

#include "imgui_impl_qor.h"
#include "s3eConfig.h"
#include "s3eDebug.h"
#include "s3eDevice.h"
#include "s3eKeyboard.h"
#include "s3eWindow.h"

#include <cstring>
#include <string>

namespace Brask {

namespace {
// Builds a new table on each call. The lambdas capture nothing, so they convert to the plain
// function pointers of WindowPlatform, and the platform's result codes become bools here.
WindowPlatform realWindowPlatform() {
    WindowPlatform w;
    w.isDeferred = [] { return s3eIsDisplaySubsystemInitDeferred(); };
    w.createWindow = [](int width, int height, bool fullscreen, int display) {
        return s3eCreateWindowAtDisplay(width, height, fullscreen ? 1 : 0, display) == S3E_RESULT_SUCCESS;
    };
    w.initDisplay = [] { return s3eInitDisplaySubsystems() == S3E_RESULT_SUCCESS; };
    w.setFullscreen = [](bool fullscreen) { s3eWindowSetFullscreen(fullscreen); };
    w.resize = [](int width, int height) { s3eWindowResize(width, height); };
    w.center = [] { s3eWindowCenterOnScreen(); };
    w.isFullscreen = [] { return s3eWindowIsFullscreen(); };
    w.width = [] { return (int)s3eWindowGetWidth(); };
    w.height = [] { return (int)s3eWindowGetHeight(); };
    w.displayIndex = [] { return (int)s3eWindowGetDisplayIndex(); };
    return w;
}

// Shared by all game objects: the window calls below go through this table, not to the platform
// directly.
WindowPlatform g_Window = realWindowPlatform();
} // namespace

WindowPlatform BaseGame::GetRealWindowPlatform() { return realWindowPlatform(); }
// The table is copied whole and its entries are called without a null check, so a replacement must
// fill in every pointer its callers will reach. A test can start from GetRealWindowPlatform and
// change single entries.
void BaseGame::SetWindowPlatform(const WindowPlatform& platform) { g_Window = platform; }

// ---- configuration and options ---------------------------------------------

void BaseGame::LoadConfig(const char* path) {
    SetConfig(ConfigLoader::Load(path, "yaml", Config::COMPRESSION_ZLIB_TWOFISH));
}

void BaseGame::SetConfig(Ptr<Config> tree) {
    // A null tree becomes an empty mapping, so GetConfig gives an object from here until Release.
    config = tree ? tree : Ptr<Config>(new ConfigMapping());
    // A root that is not a mapping is still kept as the configuration, but version, API version
    // and languages stay as they were.
    if (!config->IsMap())
        return;
    const ConfigMapping& map = config->AsMapping();
    // HasScalar passes over a missing key or a nested value. The current number then stays, so a
    // second configuration without "version" leaves the first one's in force.
    if (config->HasScalar("version"))
        version = map.GetValueAsInt("version", version);
    if (config->HasScalar("client_api_version"))
        clientApiVersion = map.GetValueAsInt("client_api_version", clientApiVersion);
    if (config->HasKey("languages"))
        languages.Import(map.GetValue("languages"));
}

void BaseGame::LoadOptions(const char* name) { options = new Options(name); }

void BaseGame::Release() {
    // KeyboardHandler gets the game as a raw pointer, so it must be unregistered before the game
    // goes away. Clearing the flag keeps a second Release from unregistering again.
    if (keyboardRegistered)
        s3eKeyboardUnRegister(S3E_KEYBOARD_KEY_EVENT, KeyboardHandler);
    keyboardRegistered = false;
    if (GestureEngine* gestures = BaseApp::GetGestureEngine())
        gestures->SetMouseCaptureQuery(nullptr);
    ImGui_QOR_SetRenderer(nullptr);
    ImGui_QOR_Shutdown();
    config = nullptr;
    // Saved before the pointer is dropped. A later call finds options null and skips the save.
    if (options)
        options->Save(nullptr);
    options = nullptr;
}

// ---- window mode -----------------------------------------------------------------

bool BaseGame::windowModeFromOptions(bool& fullscreen, int& width, int& height) const {
    // Full screen and windowed sizes are stored under separate keys, so switching modes does not
    // overwrite the other size. Each value falls back to its own default: with only "w_wide"
    // stored as 1280, a windowed start gets 1280 by defaultWindowHeight.
    fullscreen = options ? options->GetBool("fullscreen", defaultFullscreen) : defaultFullscreen;
    const char* wideKey = fullscreen ? "f_wide" : "w_wide";
    const char* highKey = fullscreen ? "f_height" : "w_height";
    width = options ? options->GetInt(wideKey, defaultWindowWidth) : defaultWindowWidth;
    height = options ? options->GetInt(highKey, defaultWindowHeight) : defaultWindowHeight;
    return true;
}

bool BaseGame::InitWindowWhenDeferred() {
    // A display that is already up counts as success, and neither the stored mode nor the resource
    // variant is touched.
    if (!g_Window.isDeferred())
        return true;
    bool fullscreen;
    int width, height;
    windowModeFromOptions(fullscreen, width, height);
    // -1 is passed on as the display when no choice is stored.
    int display = options ? options->GetInt("display_index", -1) : -1;
    if (!g_Window.createWindow(width, height, fullscreen, display))
        return false;
    if (!g_Window.initDisplay())
        return false;
    // The platform opens its window full screen; a windowed choice is
    // applied now.
    if (!fullscreen)
        setWindowMode(false, width, height);
    // Decided last, once the window exists and has its final mode.
    DecideResourceVariant();
    return true;
}

void BaseGame::setWindowMode(bool fullscreen, int width, int height) {
    if (fullscreen) {
        g_Window.setFullscreen(true);
    } else {
        // Full screen is left first, so that the resize and the centering act on the windowed
        // size. Centering comes last because it depends on that size. With fullscreen true, width
        // and height are not used.
        g_Window.setFullscreen(false);
        g_Window.resize(width, height);
        g_Window.center();
    }
}

void BaseGame::RequestWindowMode(bool fullscreen, int width, int height, float trialSeconds) {
    // Set before the mode changes: while the countdown is above zero, OnScreenChanged does not
    // save, so the options keep the old mode to return to. A trial of 15 holds saving back for the
    // countdown; 0 or -5 gives 0, and the next screen change saves the new mode.
    windowModeCountdown = std::max(trialSeconds, 0.0f);
    windowModeChanged = true;
    setWindowMode(fullscreen, width, height);
}

void BaseGame::FinishWindowModeCountdown(bool keep) {
    // Without a running trial this does nothing, so a second answer to the same trial cannot
    // revert or save again.
    if (!(windowModeCountdown > 0))
        return;
    endWindowTrial(keep);
}

void BaseGame::endWindowTrial(bool keep) {
    // Zeroed first, which ends the trial for both outcomes and lets OnScreenChanged save again.
    windowModeCountdown = 0;
    if (keep) {
        SaveWindowModeOptions();
        return;
    }
    bool fullscreen;
    int width, height;
    // The options were not written by OnScreenChanged during the trial, so they still describe the
    // mode before it, and reading them back is the whole undo.
    windowModeFromOptions(fullscreen, width, height);
    windowModeChanged = true;
    setWindowMode(fullscreen, width, height);
}

void BaseGame::SaveWindowModeOptions() {
    windowModeChanged = false;
    if (!options)
        return;
    // Stores what the window reports now, not what was requested, so a size the platform adjusted
    // is the one remembered.
    bool fullscreen = g_Window.isFullscreen();
    int width = g_Window.width();
    int height = g_Window.height();
    int display = g_Window.displayIndex();
    // Only the size pair of the mode in force is compared and written; the other mode's pair keeps
    // its values.
    const char* wideKey = fullscreen ? "f_wide" : "w_wide";
    const char* highKey = fullscreen ? "f_height" : "w_height";
    bool storedFullscreen = options->GetBool("fullscreen", defaultFullscreen);
    int storedWidth = options->GetInt(wideKey, defaultWindowWidth);
    int storedHeight = options->GetInt(highKey, defaultWindowHeight);
    int storedDisplay = options->GetInt("display_index", 0);
    // Screen changes can come often, and this avoids a write to disk when nothing differs. A
    // missing "display_index" reads as 0 here, so a window on display 0 counts as unchanged.
    if (storedFullscreen == fullscreen && storedWidth == width && storedHeight == height && storedDisplay == display)
        return;
    options->SetBool("fullscreen", fullscreen);
    options->SetInt(wideKey, width);
    options->SetInt(highKey, height);
    options->SetInt("display_index", display);
    options->Save(nullptr);
}

void BaseGame::OnScreenChanged(const VirtualScreen& screen) {
    if (!(windowModeCountdown > 0))
        SaveWindowModeOptions();
    // The camera is brought up to date before the scenes are told, so their handlers already see
    // the new screen-to-virtual matrix.
    if (camera) {
        camera->RecalcIfDirty();
        ScreenToVirtualChanged(camera->GetScreenToVirtual());
    }
    // The copy holds references, so a handler may add or remove scenes without upsetting the loop.
    // A scene added meanwhile is not told in this round.
    auto copy = scenes;
    for (auto& scene : copy)
        if (scene && scene->IsValid())
            scene->OnScreenSizeChanged(screen);
}

// ---- renderer choice ---------------------------------------------------------------

namespace {
// Indexed by renderer type, so the order matters, and the limit 10 in the two lookup functions
// must follow the table's length. Entry 1 has no name.
const char* const kRendererNames[] = {"auto", "", "Direct3D9", "Direct3D11", "Direct3D12", "GNM",
                                      "Metal", "NVN", "OpenGLES", "OpenGL", "Vulkan"};

// A missing or empty file gives an empty string, from which ChangeRendererAfterRestart makes a
// file with just the section and its key.
std::string readWholeFile(const char* path) {
    std::string text;
    if (!File::fileExists(path))
        return text;
    File file;
    if (!file.open(path, "rb", true))
        return text;
    int size = file.getFileSize();
    if (size > 0) {
        text.resize((size_t)size);
        if (!file.read(text.data(), size))
            text.clear();
    }
    return text;
}

// Looks at the first character that is not a blank: "  [S3E]" is a section line, "a=[1]" and an
// empty line are not.
bool isSectionLine(const std::string& line) {
    size_t start = line.find_first_not_of(" \t");
    return start != std::string::npos && line[start] == '[';
}

// Also strips the carriage return that lines of a CRLF file keep after splitting at the newline:
// "\t[S3E]\r" becomes "[S3E]".
std::string trimmed(const std::string& line) {
    size_t start = line.find_first_not_of(" \t\r");
    size_t end = line.find_last_not_of(" \t\r");
    return start == std::string::npos ? std::string() : line.substr(start, end - start + 1);
}
} // namespace

OskelRendererType BaseGame::GetRendererType() const {
    return renderer ? renderer->getRendererType() : OSKEL_RENDERER_AUTO;
}

const char* BaseGame::GetRendererTypeName(int type) {
    return (type >= 0 && type <= 10) ? kRendererNames[type] : "";
}

int BaseGame::GetRendererTypeFromName(const char* name) {
    // Exact, case-sensitive match: "OpenGL" gives 9, "opengl" gives -1. The unnamed entry is
    // skipped, so an empty name gives -1 rather than 1, as does null.
    for (int i = 0; i <= 10; ++i)
        if (name && kRendererNames[i][0] && std::strcmp(name, kRendererNames[i]) == 0)
            return i;
    return -1;
}

bool BaseGame::ChangeRendererAfterRestart(OskelRendererType type) {
    const char* path = "s3e.icf";
    std::string line = std::string("RendererType=") + GetRendererTypeName(type);
    // Only the renderer key changes: the file holds the player's other
    // platform settings as well.
    std::string text = readWholeFile(path);
    std::vector<std::string> lines;
    size_t begin = 0;
    // Splits at newlines, and a last line without one still counts. "a\nb\n" and "a\nb" both give
    // two lines, and no empty line grows at the end with each rewrite.
    while (begin < text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    int section = -1, keyLine = -1, sectionEnd = (int)lines.size();
    for (int i = 0; i < (int)lines.size(); ++i) {
        std::string t = trimmed(lines[(size_t)i]);
        if (isSectionLine(t)) {
            // The first header after the section closes it; sectionEnd still equal to the line
            // count means it is open. With "[S3E]", "A=1", "[Other]", section is 0 and sectionEnd
            // goes from 3 to 2.
            if (section >= 0 && sectionEnd == (int)lines.size() && i > section)
                sectionEnd = i;
            if (t == "[S3E]" || t == "[s3e]")
                section = i, sectionEnd = (int)lines.size();
            continue;
        }
        // The first match inside the section wins, and the same key in another section is left
        // alone. The name is trimmed, so "RendererType = Metal" matches too.
        if (section >= 0 && i < sectionEnd && keyLine < 0) {
            size_t eq = t.find('=');
            if (eq != std::string::npos && trimmed(t.substr(0, eq)) == "RendererType")
                keyLine = i;
        }
    }
    if (keyLine >= 0) {
        lines[(size_t)keyLine] = line;
    } else if (section >= 0) {
        // Right below the header, the one place sure to be inside the section even if it is empty
        // or another follows.
        lines.insert(lines.begin() + section + 1, line);
    } else {
        lines.push_back("[S3E]");
        lines.push_back(line);
    }
    std::string out;
    for (const std::string& l : lines)
        out += l + "\n";
    // Only the file changes; the running renderer is not touched. A failed write is logged and
    // reported to the caller.
    bool ok = File::saveAtomically(path, out.data(), (int)out.size());
    if (!ok)
        s3eDebugTraceLinef("could not write the renderer choice to %s", path);
    return ok;
}

// ---- server requests -----------------------------------------------------------------

bool BaseGame::SendConfigEvent(NetMessageConfig* message, const char* query, unsigned short* outId, bool flag) {
    return netClient && netClient->SendMessageConfigToServer(message, query, outId, flag);
}

bool BaseGame::SendMessageObject(NetMessageObject& message, unsigned short* outId, bool flag) {
    return netClient && netClient->SendMessageObjectToServer(message, outId, flag);
}

bool BaseGame::ProcessNetMessage(const NetMessage& message) {
    // The class name check is what makes the downcast valid. The const is cast away because the
    // Process hooks take a pointer they may write through.
    if (!message.Is(NetMessageConfig_ClassName))
        return false;
    return ProcessConfigMessage(const_cast<NetMessageConfig*>(static_cast<const NetMessageConfig*>(&message)));
}

// Hands each known query to its virtual hook. False does not mean that nothing was done:
// "user_online_games_info" and "receive_files" are processed and still return false, like an
// unknown query.
bool BaseGame::ProcessConfigMessage(NetMessageConfig* message) {
    if (!message)
        return false;
    String query = message->GetQuery();
    if (query == "test")
        return true;
    if (query == "server_lobby_info") {
        ProcessServerLobbyInfo(message, false);
        return true;
    }
    if (query == "server_lobby_info_batch") {
        ProcessServerLobbyInfo(message, true);
        return true;
    }
    if (query == "user_online_games_info") {
        ProcessUserOnlineGamesInfo(message);
        return false;
    }
    if (query == "playmate_left_session_notification") {
        ProcessPlaymateLeftSession(message);
        return true;
    }
    if (query == "url_news_data") {
        ProcessUrlNewsData(message);
        return true;
    }
    if (query == "notification_user_replaced_with_ai") {
        ProcessUserReplacedWithAI(message);
        return true;
    }
    if (query == "server_defined_message") {
        ProcessServerDefinedMessage(message);
        return true;
    }
    if (query == "server_defined_error") {
        ProcessServerDefinedError(message);
        return true;
    }
    if (query == "receive_files") {
        // The file list is a sequence: GetData gives mappings only.
        ProcessReceiveFiles(message->GetConfig()->GetValue("data").get());
        return false;
    }
    return false;
}

void BaseGame::SendAskFiles(const std::vector<String>& names) {
    Ptr<ConfigSequence> fileNames(new ConfigSequence());
    bool anyNew = false;
    for (const String& name : names) {
        // A name stays in requestedFiles until ProcessReceiveFiles removes it, so a file on its
        // way is not asked for twice. With "a" pending, asking for "a", "b", "b" sends just "b".
        if (requestedFiles.count(name))
            continue;
        requestedFiles.insert(name);
        fileNames->Add(new ConfigScalar(name));
        anyNew = true;
    }
    if (!anyNew)
        return;
    // The whole pending set is stored before the request goes out, so that
    // AskWaitingFilesToDownload can ask again in a later run.
    if (options)
        options->SetFilesToDownload(requestedFiles, false), options->Save(nullptr);
    Ptr<ConfigMapping> data(new ConfigMapping());
    data->Add("fileNames", fileNames.get());
    Ptr<NetMessageConfig> message(new NetMessageConfig());
    message->SetData(data.get());
    SendConfigEvent(message.get(), "ask_files", nullptr, false);
}

void BaseGame::SendAskFile(const String& name) { SendAskFiles(std::vector<String>{name}); }

void BaseGame::AskWaitingFilesToDownload() {
    if (!options)
        return;
    // Taken as a copy, since SendAskFiles writes the list in the options anew.
    std::set<String> waiting = options->GetFilesToDownload();
    if (!waiting.empty())
        SendAskFiles(std::vector<String>(waiting.begin(), waiting.end()));
}

const char* BaseGame::GetDownloadFolder() { return "ram://"; }

namespace {
// A name from the server names a file below the download folder and
// nothing else: no drive, no absolute path, no way up, no backslash.
bool isSafeDownloadName(const String& name) {
    const char* s = name.c_str();
    // A zero byte inside the name makes the two lengths differ. File calls would see only the part
    // before it, not the name checked here.
    int length = name.getLength();
    if (length == 0 || (int)std::strlen(s) != length || s[0] == '/')
        return false;
    if (name.find("://") >= 0 || name.contains('\\') || name.contains(':'))
        return false;
    int start = 0;
    for (int i = 0; i <= length; ++i) {
        // The step at i == length closes the last part. In "img/../x" the part from 4 to 6 is
        // "..", so the name is refused; "a//b" and "a/" fail on an empty part, while "..a" passes.
        if (i == length || s[i] == '/') {
            int part = i - start;
            if (part == 0 || (part == 2 && s[start] == '.' && s[start + 1] == '.'))
                return false;
            start = i + 1;
        }
    }
    return true;
}
} // namespace

void BaseGame::ProcessReceiveFiles(Config* data) {
    if (!data || !data->IsSeq())
        return;
    for (const Ptr<Config>& entry : data->AsSeq()) {
        if (!entry || !entry->HasKey("fileName") || !entry->HasKey("fileData"))
            continue;
        String name = entry->AsMapping().GetValueAsString("fileName", "");
        // Struck off before the checks below, so a refused or already present file does not stay
        // on the waiting list.
        requestedFiles.erase(name);
        if (options)
            options->RemoveFileToDownload(name);
        // Must come before the name reaches any file call. A refused entry is skipped and the rest
        // of the list goes on.
        if (!isSafeDownloadName(name)) {
            s3eDebugTraceLinef("received file \"%s\" refused: unsafe name", name.c_str());
            continue;
        }
        // Looked for on every drive: a file the program ships is kept, not
        // hidden behind a downloaded copy.
        if (File::fileExists(name.c_str()))
            continue;
        String path = String(GetDownloadFolder()) + name;
        Ptr<Config> value = entry->AsMapping().GetValue("fileData");
        String bytes = (value && value->IsScalar()) ? value->AsString() : String();
        Utils::CreateDirectories(name.c_str());
        // The length is passed along, so zero bytes in the data do not cut the file short.
        if (!File::saveAtomically(path.c_str(), bytes.c_str(), bytes.getLength())) {
            s3eDebugTraceLinef("received file \"%s\" could not be written", name.c_str());
            continue;
        }
        // Called only after the write succeeded, so an override can open the file at once.
        FileReceived(name);
    }
    // One save after the loop covers all the names removed in it.
    if (options)
        options->Save(nullptr);
}

Ptr<ConfigMapping> BaseGame::GetLoginCustomData() {
    Ptr<ConfigMapping> data(new ConfigMapping());
    data->Set("BuildVersion", Utils::getAppVersion());
    data->Set("OS", Utils::getDeviceTypeAsStr());
    data->Set("HWID", Utils::GetDeviceUniqueID());
    return data;
}

String BaseGame::GetApplicationIdentifier() { return "DADIVUZI"; }

} // namespace Brask
