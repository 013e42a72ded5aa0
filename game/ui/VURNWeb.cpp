/*
 * Shows one page over the scene that opened it, or hands the page to the system browser where
 * there is no embedded view. SetActive stores the address, checks that it is a web address or a
 * data drive page, then pauses the opener and shows the view. A refused address, the browser
 * route, the close button, the shade and the back key all end in Close, which hides the view,
 * pauses this scene, resumes the opener and reports which page was left. loadResources has to run
 * before SetActive can show a page, since it builds the areas that SetActive makes visible.
 */
#include "VURNWeb.h"

#include "BraskFile.h"
#include "BraskGestureEvent.h"
#include "BraskVirtualScreen.h"
#include "QORGame.h"
#include "VURNGame.h"
#include "VURNMenuScene1.h"
#include "VURNSounds.h"
#include "VURNWindow.h"
#include "s3eDebug.h"
#include "s3eOSExec.h"
#include "s3eScreenInsets.h"
#include "s3eWebView.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace VURN {

const char* const Web::CLASS_NAME = "Web";

namespace {

bool StartsWith(const Brask::String& text, const char* prefix) {
    return std::strncmp(text.c_str(), prefix, std::strlen(prefix)) == 0;
}

bool IsWebAddress(const Brask::String& address) {
    return StartsWith(address, "http://") || StartsWith(address, "https://");
}

// A relative path that stays inside its drive.
bool StaysInDrive(const char* path) {
    // An empty path, a leading slash, a backslash or a colon is refused at once, so the loop below
    // only has segments between forward slashes to check.
    if (!*path || *path == '/' || std::strchr(path, '\\') || std::strchr(path, ':'))
        return false;
    for (const char* segment = path; segment;) {
        const char* end = std::strchr(segment, '/');
        const size_t length = end ? size_t(end - segment) : std::strlen(segment);
        // Only a whole segment of two dots is refused: "a/../b" fails, while "a..b/c" passes
        // because its first segment is four characters long.
        if (length == 2 && segment[0] == '.' && segment[1] == '.')
            return false;
        segment = end ? end + 1 : nullptr;
    }
    return true;
}

constexpr int kNoticeMs = 4000;

float InterfaceScale() {
    QOR::Game* game = QOR::GetQORGame();
    return game ? game->GetUIScaling() : 1.0f;
}

} // namespace

Web::Web(QOR::Scene* openingScene, const WebViewInset& inset) : inset(inset) { opener.AssignPtr(openingScene); }

Web::~Web() = default;

// The name is compared by pointer, so a caller has to pass CLASS_NAME itself and not another copy
// of the text.
bool Web::Is(const char* className) const { return className == CLASS_NAME || QOR::Scene::Is(className); }

void Web::loadResources() {
    QOR::Scene::loadResources();
    shade = QOR::Area::CreateColor(0, 0, 0, 128);
    // The false does not turn taps off: the shade takes them, and ProcessGesture closes the page
    // on one.
    shade->AcceptTap(false);
    shade->SetBlockAllEvents(true);
    rootArea->Add(shade);

    panel = new QOR::Area(Window::FRAME_PICTURE, QOR::Area::Bg9Patch);
    panel->SetPatchCornerMax(128);
    panel->SetBlockAllEvents(true);
    rootArea->Add(panel);

    closeButton = new Button(Window::CLOSE_PICTURE, Window::CLOSE_PUSHED_PICTURE);
    closeButton->AcceptTap(false);
    panel->Add(closeButton);

    webView = new QOR::WebView(Brask::String());
    webView->SetOpenLinksInExternalBrowser(true);
    panel->Add(webView);
}

void Web::OnScreenSizeChanged(const Brask::VirtualScreen& screen) {
    QOR::Scene::OnScreenSizeChanged(screen);
    if (!panel)
        return;
    const float width = rootArea->GetWidth(), height = rootArea->GetHeight();
    shade->SetPosition(0, 0);
    shade->SetSize(width, height);
    // The safe insets are scaled from surface pixels to the layout's units. With a root 2048 wide
    // on a surface of 1024, k is 2 and a safe inset of 44 becomes 88; the inset given by the
    // opener is added unscaled.
    const float k = screen.surfaceWidth > 0 ? width / float(screen.surfaceWidth) : 1.0f;
    const s3eScreenInsetsValues safe = s3eScreenInsetsGet().screenInsets;
    const float left = float(safe.left) * k + inset.left, top = float(safe.top) * k + inset.top;
    const float right = float(safe.right) * k + inset.right, bottom = float(safe.bottom) * k + inset.bottom;
    panel->SetPosition(left, top);
    panel->SetSize(width - left - right, height - top - bottom);
    const float u = InterfaceScale();
    closeButton->SetSize(100 * u, 100 * u);
    closeButton->SetPosition(panel->GetWidth() - 100 * u - 20, 20);
    webView->SetPosition(50, 50);
    // The view's right edge comes to width - 100u - 40 and the button's left edge is at width -
    // 100u - 20, so 20 units stay free between them at any interface scale.
    webView->SetSize(panel->GetWidth() - 50 - 100 * u - 40, panel->GetHeight() - 100);
}

Brask::String Web::LocalPageUrl(const Brask::String& address) {
    for (const char* drive : {"rom://", "ram://"}) {
        if (!StartsWith(address, drive))
            continue;
        if (!StaysInDrive(address.c_str() + std::strlen(drive)))
            return Brask::String();
        const Brask::String real = Brask::File::getRealPath(address.c_str());
        return real.isEmpty() || real.c_str()[0] != '/' ? Brask::String() : "file://" + real;
    }
    return Brask::String();
}

Brask::String Web::ForLog(const Brask::String& address) {
    std::string text(address.c_str());
    text.resize(std::strcspn(text.c_str(), "?#"));
    // Credentials before the host stay out too.
    const size_t host = text.find("://");
    if (host != std::string::npos) {
        const size_t pathStart = text.find('/', host + 3);
        const size_t at = text.rfind('@', pathStart);
        // Behind the scheme, "user:pw@host/page" becomes "host/page". The search for '@' ends at
        // the first slash of the path, so an '@' within the path stays.
        if (at != std::string::npos && at > host)
            text.erase(host + 3, at - host - 2);
    }
    return Brask::String(text.c_str());
}

bool Web::SetActive(const Brask::String& value) {
    // Stored before the check, because Close reads the member to report the page, even when the
    // address is refused.
    address = value;
    if (!IsWebAddress(address) && LocalPageUrl(address).isEmpty()) {
        IwTrace(GAME, ("web: refused %s", ForLog(address).c_str()));
        Close();
        return false;
    }
    if (!s3eWebViewAvailable())
        return OpenInBrowser();
    rootArea->SetVisible(true);
    webView->SetVisible(true);
    webView->SetURL(address);
    if (QOR::Scene* scene = opener.get())
        scene->Pause();
    Resume();
    return true;
}

bool Web::OpenInBrowser() {
    const Brask::String url = IsWebAddress(address) ? address : LocalPageUrl(address);
    const bool opened = s3eOSExecExecute(url.c_str(), S3E_FALSE) == S3E_RESULT_SUCCESS;
    if (!opened)
        IwTrace(GAME, ("web: the browser did not open %s", ForLog(address).c_str()));
    Close();
    // The page shows outside the window, or nowhere: either way the player
    // is told, or the tap would seem to do nothing.
    if (Game* game = GetVURNGame())
        game->ShowCommonNotice(opened ? "web_opened_in_browser" : "web_no_browser", Brask::String(), kNoticeMs);
    return opened;
}

void Web::Close() {
    // The null checks let Close run before loadResources has made the areas.
    if (rootArea)
        rootArea->SetVisible(false);
    if (webView)
        webView->SetVisible(false);
    Pause();
    if (QOR::Scene* scene = opener.get())
        scene->Resume();
    TagClosedPage();
}

// The usage events tell which of the game's pages was left.
void Web::TagClosedPage() const {
    Game* game = GetVURNGame();
    if (!game)
        return;
    const std::string page(address.c_str());
    const std::string newsHost = HostOf(MenuScene1::NewsPageAddress());
    // The first match wins, so a score page on the news host counts as the leaderboard. The news
    // host must not be empty, since an empty text is found in every address.
    if (page.find("score.php") != std::string::npos)
        game->GetAnalytics().LeaderboardClose();
    else if (!newsHost.empty() && page.find(newsHost) != std::string::npos)
        game->GetAnalytics().NewsClose();
    else if (page.find("rulebook") != std::string::npos)
        game->GetAnalytics().RulebookClose();
}

std::string Web::HostOf(const Brask::String& address) {
    const std::string text(address.c_str());
    const size_t scheme = text.find("://");
    if (scheme == std::string::npos)
        return std::string();
    const size_t start = scheme + 3;
    const size_t end = text.find_first_of("/?#", start);
    const std::string authority = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const size_t at = authority.rfind('@');
    std::string host = at == std::string::npos ? authority : authority.substr(at + 1);
    // Without a port find gives npos, and the smaller value keeps the whole host; "host:80" is cut
    // to "host".
    host.resize(std::min(host.size(), host.find(':')));
    return host;
}

bool Web::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (event && event->Is(Brask::TapGestureEvent_ClassName)) {
        // The cast matters: the button's address as a GestureAccepter can differ from its address
        // as a Button.
        if (closeButton && accepter == static_cast<Brask::GestureAccepter*>(closeButton.get())) {
            if (Sounds* sounds = Sounds::GetInstance())
                sounds->Click();
            Close();
            return true;
        }
        if (shade && accepter == static_cast<Brask::GestureAccepter*>(shade.get())) {
            Close();
            return true;
        }
    }
    return QOR::Scene::ProcessGesture(accepter, event);
}

bool Web::OnBackButtonTapped() {
    // Close pauses this scene, so a further back key finds it paused and is not taken here.
    if (!panel || !rootArea || !rootArea->IsVisible() || IsPaused())
        return false;
    Close();
    return true;
}

} // namespace VURN
