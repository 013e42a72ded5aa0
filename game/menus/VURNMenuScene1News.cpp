// The main menu's news: the unread count asked of the makers' count script
// and shown on a red badge, the news page opened in the browser, and the
// cross-promotion window behind the more-games picture.
#include "VURNMenuScene1.h"

#include "BraskConfig.h"
#include "BraskFile.h"
#include "BraskHttpManager.h"
#include "BraskOptions.h"
#include "BraskUtils.h"
#include "BraskVirtualScreen.h"
#include "QORMoreGamesData.h"
#include "QORNotifCircle.h"
#include "QORUIEvents.h"
#include "QORUIWindowScene.h"
#include "VURNButton.h"
#include "VURNButtonRound.h"
#include "VURNGame.h"
#include "VURNUpdateNewsWindow.h"
#include "VURNWeb.h"
#include "VURNWindow.h"
#include "s3eDebug.h"
#include "s3eSurface.h"
#include "s3eTimer.h"

#include <algorithm>
#include <cstring>
#include <ctime>

namespace VURN {

namespace {

const char* const kStampFile = "last_seen_news_time";
// Stands in while no usable stamp is stored. It must itself have twelve digits, because it goes
// into the query without a further check.
const char* const kDefaultStamp = "140901010101";
// Milliseconds, as s3eTimerGetUTC counts them: 600000 / 1000 / 60 gives ten minutes between two
// questions.
constexpr int64_t kNewsPollMs = 600000;
// The count script's reply is small: anything larger or deeper is refused.
constexpr int kMaxCountReply = 64 * 1024;
constexpr int kMaxCountDepth = 8;
constexpr int kMaxUnread = 999;

const Brask::ConfigMapping* MenuConfig() {
    Game* game = GetVURNGame();
    Brask::Config* config = game ? game->GetConfig() : nullptr;
    return config && config->IsMap() ? &config->AsMapping() : nullptr;
}

// An http(s) address of the configuration, else empty.
Brask::String WebAddress(const char* key) {
    const Brask::ConfigMapping* config = MenuConfig();
    const Brask::String url = config ? config->GetValueAsString(key, "") : Brask::String();
    const char* text = url.c_str();
    // The comparison is case-sensitive and looks at the prefix alone. An empty result means "not
    // configured": AskUnreadNewsCount then sends nothing and ShowNews shows a notice.
    if (std::strncmp(text, "https://", 8) != 0 && std::strncmp(text, "http://", 7) != 0)
        return Brask::String();
    return url;
}

// The address followed by "?" and the query (no second "?").
Brask::String WithQuery(const Brask::String& address) {
    Brask::String url = address;
    // The empty test must come first, as the index would be -1 for an empty address. An address
    // ending in "count" becomes "count?" plus the values, while one ending in "count?" gets only
    // the values.
    if (!url.isEmpty() && url.c_str()[url.getLength() - 1] != '?')
        url.Append("?");
    url.Append(MenuScene1::GetNewsParams());
    return url;
}

bool IsTwelveDigits(const Brask::String& text) {
    if (text.getLength() != 12)
        return false;
    for (int i = 0; i < 12; ++i)
        if (text.c_str()[i] < '0' || text.c_str()[i] > '9')
            return false;
    return true;
}

Brask::String StoredStamp() {
    if (!Brask::File::fileExists(kStampFile))
        return kDefaultStamp;
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromFile(kStampFile, Brask::Config::COMPRESSION_NONE);
    if (!tree || !tree->IsMap() || !tree->HasScalar("timestamp"))
        return kDefaultStamp;
    const Brask::String stamp = tree->AsMapping().GetValueAsString("timestamp", "");
    return IsTwelveDigits(stamp) ? stamp : Brask::String(kDefaultStamp);
}

// Returns the number of nested levels, a leaf being 1. The limit falls by one per level and bounds
// the recursion: called with 9, a chain of 8 levels gives 8, one of 9 gives 9, and one of 50 stops
// at the tenth node and gives 10, still above the 8 allowed.
int Depth(const Brask::Config& node, int limit) {
    if (limit <= 0)
        return 1;
    int deepest = 0;
    if (node.IsSeq()) {
        for (const Brask::Ptr<Brask::Config>& child : node.AsSeq())
            if (child)
                deepest = std::max(deepest, Depth(*child, limit - 1));
    } else if (node.IsMap()) {
        for (const auto& entry : node.AsMapping().GetNodes())
            if (entry.second)
                deepest = std::max(deepest, Depth(*entry.second, limit - 1));
    }
    return deepest + 1;
}

Brask::String Encoded(const Brask::String& value) { return Brask::String::URLEncodeStatic(value.c_str(), "-_.~"); }

Analytics* NewsTags() {
    Game* game = GetVURNGame();
    return game ? &game->GetAnalytics() : nullptr;
}

} // namespace

// Whole addresses from the configuration: the makers' news host is not this
// project's, so a build names the scripts of the server it is tried against.
Brask::String MenuScene1::NewsCountAddress() { return WebAddress("newsCountApi"); }
Brask::String MenuScene1::NewsPageAddress() { return WebAddress("newsPageUrl"); }

// The values carry no names, so their order is the whole agreement with the receiving script:
// stamp, language, device type, "380", width, height, "appstore". The count question and the news
// page send the same list.
Brask::String MenuScene1::GetNewsParams() {
    Game* game = GetVURNGame();
    Brask::Options* options = game ? game->GetOptions() : nullptr;
    // The surface the game's screen was last laid onto (the device's, in pixels).
    const Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    const int width = screen ? screen->surfaceWidth : int(s3eSurfaceGetWidth());
    const int height = screen ? screen->surfaceHeight : int(s3eSurfaceGetHeight());
    const Brask::String values[] = {
        StoredStamp(),
        options ? options->GetLanguage() : Brask::String("EN"),
        Brask::Utils::getDeviceTypeAsStr(),
        "380",
        Brask::String::Format("%d", width),
        Brask::String::Format("%d", height),
        "appstore",
    };
    Brask::String query;
    for (const Brask::String& value : values) {
        // The empty test serves as the "first value" test. It works because StoredStamp never
        // returns an empty text; a first value that could be empty would lose a separator.
        if (!query.isEmpty())
            query.Append("&");
        query.Append(Encoded(value));
    }
    return query;
}

bool MenuScene1::MarkNewsReadTime() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    char stamp[80] = "";
    // UTC keeps the stamp independent of the device's time zone. Six fields of two digits make the
    // twelve that IsTwelveDigits demands; a format of another length would make StoredStamp fall
    // back to the default each time.
    if (!gmtime_r(&now, &utc) || std::strftime(stamp, sizeof stamp, "%y%m%d%H%M%S", &utc) == 0) {
        IwTrace(GAME, ("news: no time stamp"));
        return false;
    }
    Brask::Ptr<Brask::ConfigMapping> tree(new Brask::ConfigMapping());
    tree->Set("timestamp", stamp);
    if (!tree->SaveAsBinaryFile(kStampFile, Brask::Config::COMPRESSION_NONE)) {
        IwTrace(GAME, ("news: cannot write %s", kStampFile));
        return false;
    }
    return true;
}

void MenuScene1::AskUnreadNewsCount() {
    if (unreadNewsRequest)
        return;
    const Brask::String address = NewsCountAddress();
    Brask::HttpManager* manager = Brask::HttpManager::GetInstance();
    if (address.isEmpty() || !manager)
        return;
    unreadNewsRequest = new Brask::HttpRequest();
    unreadNewsRequest->method = Brask::HttpRequest::GET;
    unreadNewsRequest->url = WithQuery(address);
    // The delegate holds a plain pointer to this scene, so a pending request has to be withdrawn
    // with WithdrawNewsRequest before the scene goes away.
    unreadNewsRequest->setContentAvailableCallback(
        fastdelegate::MakeDelegate(this, &MenuScene1::OnRecieveUnreadNewsCount), nullptr, false);
    // A refused request must not stay in the member, where it would block each later question at
    // the test above.
    if (!manager->addRequest(unreadNewsRequest))
        unreadNewsRequest = nullptr;
}

void MenuScene1::OnRecieveUnreadNewsCount(Brask::HttpRequest* request, void*) {
    // An answer to a request already withdrawn or replaced is dropped here, since the member no
    // longer points at it.
    if (!request || request != unreadNewsRequest.get())
        return;
    // The local pointer keeps the request and its body alive while the member is cleared. Clearing
    // comes before the checks, so that each early return below still lets the next poll ask again.
    Brask::Ptr<Brask::HttpRequest> done = unreadNewsRequest;
    unreadNewsRequest = nullptr;
    if (done->getError() || done->getResponseCode() != 200)
        return;
    const Brask::String& body = done->getContent();
    if (body.getLength() == 0 || body.getLength() > kMaxCountReply) {
        IwTrace(GAME, ("news: count reply of %d bytes ignored", int(body.getLength())));
        return;
    }
    Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromYamlString(body);
    if (!tree || !tree->IsMap() || Depth(*tree, kMaxCountDepth + 1) > kMaxCountDepth ||
        !tree->HasScalar("unread"))
        return;
    // Bounds what the badge has to show: -3 becomes 0 and hides it, 1500 becomes 999.
    unreadNewsCount = std::clamp(tree->AsMapping().GetValueAsInt("unread", 0), 0, kMaxUnread);
    SetNewsCount();
}

// Brings the button's text and the badge in line with unreadNewsCount. Before the texts and the
// button exist it does nothing, but the count stays in the member for a later call.
void MenuScene1::SetNewsCount() {
    if (!commonStrings || !newsButton)
        return;
    newsButton->SetText(commonText("news").c_str());
    if (unreadNewsCount < 1) {
        unreadNewsCount = 0;
        // The circle is faded and not removed, so CreateNewsNotification can use the same one
        // again. A running animation is cleared first, so that it cannot work against the fade.
        if (newsCircle && newsCircle->IsVisible()) {
            newsCircle->clearAnimations();
            newsCircle->BeginAnimation();
            newsCircle->SetAlpha(0);
            newsCircle->CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
        }
        return;
    }
    CreateNewsNotification();
}

// Serves a new count and a page change alike. The circle is made once, on the first call with a
// page strip; later calls only restore, move and renumber it.
void MenuScene1::CreateNewsNotification() {
    if (!pageStrip)
        return;
    if (!newsCircle) {
        newsCircle = new QOR::NotifCircle(Brask::String("Friendlist/redcircle.png"));
        newsCircle->SetSize(60, 60);
        newsCircle->SetPivot(0.5f, 0.5f);
        pageStrip->Add(newsCircle, 0, 0);
    }
    // A badge that faded out comes back whole.
    newsCircle->clearAnimations();
    newsCircle->SetAlpha(255);
    const CIwFVec2 at = GetNewsNotificationPosition();
    newsCircle->SetPosition(at.x, at.y);
    // Remembers for which page the place was computed; UpdateNews compares it to see when the
    // badge must move.
    newsCirclePage = currentPage;
    newsCircle->SetNumber(unreadNewsCount, true);
}

CIwFVec2 MenuScene1::GetNewsNotificationPosition() {
    if (currentPage == 2 && newsButton) {
        // The badge marks the button's upper right corner, where a player
        // looks for a count, wherever the extras window sits.
        const CIwFVec2 pivot = newsButton->GetPivot();
        // The corner relative to the button's pivot: with pivot (0.5, 0.5) and a size of 300 by
        // 100 it is (150, -50), with pivot (0, 0) it is (300, 0).
        const CIwFVec2 corner((1.0f - pivot.x) * newsButton->GetWidth(), -pivot.y * newsButton->GetHeight());
        const CIwFVec2 at = pageStrip->GetModelPos2(newsButton->GetWorldPos2(corner));
        return CIwFVec2(at.x + 5, at.y);
    }
    if (!toExtrasButton)
        return CIwFVec2(0, 0);
    return CIwFVec2(toExtrasButton->GetX() + 85, toExtrasButton->GetY() + toExtrasButton->GetScaledHeight() - 50);
}

void MenuScene1::ShowNews(bool show) {
    Game* game = GetVURNGame();
    if (!show) {
        if (newsWeb)
            newsWeb->Close();
        return;
    }
    if (Analytics* tags = NewsTags())
        tags->News();
    // The order matters: WithQuery reads the stamp from the file, so the page's query carries the
    // time of this tap once the write succeeds. The count is cleared even when no page address is
    // configured.
    MarkNewsReadTime();
    unreadNewsCount = 0;
    SetNewsCount();
    const Brask::String address = NewsPageAddress();
    if (address.isEmpty() || !game) {
        ShowNotice("news_no_page");
        return;
    }
    // One news page at a time: the page of an earlier tap shows the new
    // address instead of another page stacking over it.
    if (!newsWeb) {
        newsWeb = new Web(this, WebViewInset{50, 50, 50, 50});
        game->AddScene(newsWeb.get());
    }
    newsWeb->SetActive(WithQuery(address));
}

void MenuScene1::WithdrawNewsRequest() {
    if (!unreadNewsRequest)
        return;
    if (Brask::HttpManager* manager = Brask::HttpManager::GetInstance())
        manager->removeRequest(unreadNewsRequest);
    // From here on a late callback finds the member empty and returns without touching the menu.
    unreadNewsRequest = nullptr;
}

void MenuScene1::UpdateNews() {
    const int64_t now = s3eTimerGetUTC();
    // The next time is set whether or not a question went out, so a missing address or a pending
    // request is looked at again after ten minutes and not on each update. A poll at 1000000 sets
    // 1600000.
    if (nextNewsPoll < now) {
        AskUnreadNewsCount();
        nextNewsPoll = now + kNewsPollMs;
    }
    // The badge moves with the page: the button on the extras, the arrow elsewhere.
    if (newsCircle && newsCirclePage != currentPage && unreadNewsCount > 0)
        CreateNewsNotification();
}

void MenuScene1::ProcessNewsEvents(Brask::GestureAccepter*, const Brask::GestureEvent* event) {
    if (event && event->Is(UINewsMoreEvent::CLASS_NAME))
        ShowNews(true);
}

void MenuScene1::RefreshMoreGamesBox() {
    if (moreGamesBox)
        moreGamesBox->SetVisible(!QOR::MoreGamesData::GetEndpoint().isEmpty() ||
                                 QOR::MoreGamesData::GetConfig() != nullptr);
}

void MenuScene1::ShowMoreGames() {
    Game* game = GetVURNGame();
    if (!game)
        return;
    QOR::MoreGamesSetting setting;
    setting.windowBg.image = "common/frames/fancy_window.png";
    setting.windowBg.type = QOR::Area::Bg9Patch;
    setting.closeButtonBg.image = "common/close_frame.png";
    setting.closeButtonBg.type = QOR::Area::BgImage;
    setting.closeOffsetX = setting.closeOffsetY = 70;
    setting.closeWidth = setting.closeHeight = 100;
    setting.labelBg.image = "moreGames/images/title_bg.png";
    setting.labelBg.type = QOR::Area::BgImage;
    setting.labelFont = "#merri";
    setting.labelFontSize = 58;
    setting.labelColor = CIwColour{58, 38, 23, 255};
    setting.titleFont = "#merri";
    setting.titleFontSize = 35;
    setting.titleColor = CIwColour{130, 65, 39, 255};
    setting.insetLeft = 90;
    setting.insetTop = 55;
    setting.insetRight = 90;
    setting.insetBottom = 50;
    setting.sectionLabels[1] = commonText("moregames_apps");
    setting.sectionLabels[2] = commonText("moregames_boardgames");
    setting.shownSections = {{-1, true}, {0, false}, {1, true}, {2, true}};
    // These delegates hold plain pointers to the menu as well, so it must outlive the window.
    setting.onOpen = fastdelegate::MakeDelegate(this, &MenuScene1::AnalOpenMoreGames);
    setting.onClose = fastdelegate::MakeDelegate(this, &MenuScene1::AnalCloseMoreGames);
    setting.onTap = fastdelegate::MakeDelegate(this, &MenuScene1::AnalTapMoreGames);

    moreGamesWindow = new QOR::MoreGamesWindow(setting);
    moreGamesWindow->SetBackdrop(0, 0, 0, 128, true);
    moreGamesWindow->RegisterListener(QOR::UIWindowCloseEvent::CLASS_NAME, this);
    moreGamesWindow->closeOnTap = true;
    const float scale = game->GetUIScaling();
    if (QOR::Area* panel = moreGamesWindow->GetPanel())
        panel->SetScaleXY(scale, scale);
    const float W = float(int(screenWidth)), H = float(int(screenHeight));
    if (wideScreen) {
        // Equal margins: a screen of 2048 by 1536 gives 1848 by 1486 at (100, 25), leaving 100 at
        // each side and 25 above and below.
        moreGamesWindow->SetSize(W - 200, H - 50);
        moreGamesWindow->SetPosition(100, 25);
    } else {
        moreGamesWindow->SetSize(W - 200, H - 300);
        moreGamesWindow->SetPosition(100, 150);
    }
    // The local pointer holds the config while Set reads it; get() gives null when no config is
    // loaded.
    Brask::Ptr<Brask::Config> sections = QOR::MoreGamesData::GetConfig();
    moreGamesWindow->Set(sections.get());
    game->AddScene(new QOR::UIWindowScene(moreGamesWindow.get(), false));
}

void MenuScene1::AnalOpenMoreGames(bool) {
    if (Analytics* tags = NewsTags())
        tags->MoreGames();
}

void MenuScene1::AnalCloseMoreGames(bool) {
    if (Analytics* tags = NewsTags())
        tags->MoreGamesClose();
}

void MenuScene1::AnalTapMoreGames(const Brask::String& product) {
    if (Analytics* tags = NewsTags())
        tags->MoreGamesTap(product);
}

} // namespace VURN
