/*
 * Supplies the pieces from which the framework's achievements screen is built, and wraps its
 * opening, closing and gestures with the game's analytics, sounds and pictures. Open reuses the
 * screen found among the game's scenes or adds a new one, then shows it and stops the opener. The
 * Create methods hand their parts to the base class and size them by the interface scale, with the
 * root or screen width. `opening` links Show to PopupCentreY: it lets a popup announced during the
 * opening find its place before the list counts as shown.
 */
#include "VURNAchievementsScene.h"

#include "BraskGestureEvent.h"
#include "BraskTextureAtlasHelper.h"
#include "BraskVirtualScreen.h"
#include "QORNotifCircle.h"
#include "QORProgressBar.h"
#include "VURNAchievAdapter.h"
#include "VURNAchievementCard.h"
#include "VURNButton.h"
#include "VURNFontKeys.h"
#include "VURNGame.h"
#include "VURNMenuScene1.h"
#include "VURNSettingsTab.h"
#include "VURNSounds.h"
#include "VURNWindow.h"

namespace VURN {

namespace {

// The header is 110 taller than its window. CreateBody subtracts the full header height, so a
// change here moves the body's size as well.
constexpr float kHeaderHeight = 440;
constexpr float kWindowHeight = 330;
constexpr float kTotalWidth = 1745;
constexpr float kTotalHeight = 112;
constexpr float kMaxTabWidth = 400;
constexpr float kCloseTouchMargin = 50;

float U() { return InterfaceScale(); }

// Drops the fraction of the canvas width, as the popup does when it centres itself, so both work
// from the same whole number. Without a screen it is 0.
float ScreenWidth() {
    const Brask::VirtualScreen* screen = RunningScreen();
    return screen ? float(int(screen->canvasWidth)) : 0;
}

Brask::Ptr<QOR::StringManager> Texts(const char* table) {
    Game* game = GetVURNGame();
    return game ? game->GetStringManager(table) : nullptr;
}

// The achievements' pictures lie on four pages (106 pictures of 160 x 160
// do not fit one 1024 page), then the screen's own pictures.
void LoadAtlases() {
    for (const char* page : {"achievements_images", "achievements_images_2", "achievements_images_3",
                             "achievements_images_4"}) {
        const Brask::String atlas = Brask::String::Format("Atlases/%s.pack", page);
        const Brask::String image = Brask::String::Format("Atlases/%s.png", page);
        Brask::TextureAtlasHelper::LoadAtlas(atlas.c_str(), image.c_str(), true, "");
    }
    Brask::TextureAtlasHelper::LoadAtlas("Atlases/achievements_ui.pack", "Atlases/achievements_ui.png", true, "");
}

// A null component never matches, so an event with a null accepter is not taken for a button that
// has not been made yet.
bool Accepts(Brask::GestureAccepter* accepter, QOR::Component* component) {
    return component && accepter == static_cast<Brask::GestureAccepter*>(component);
}

} // namespace

AchievementsScene::AchievementsScene() {
    // Also used by PopupCentreY, so the popup keeps the same distance from the header as the
    // list's top.
    listTop = 20;
    // Rows at the list's edge are cut by it, not stacked under the row
    // before (their texts were written over its texts): a cut row shows
    // that the list scrolls.
    listConfig.edgeEffect = QOR::ListView::EdgeNone;
    listConfig.leadingSpace = 0;
    listConfig.trailingSpace = 10;
    // Taken once, on construction; a later change of the screen's scale does not reach it.
    listConfig.rowSpacing = InchGap();
    listConfig.sideMargin = 30;
}

AchievementsScene* AchievementsScene::Find() {
    Game* game = GetVURNGame();
    // The test of `game` sits in the loop condition, so without a game the loop does not run and
    // the result is null.
    for (unsigned i = 0; game && i < game->GetScenesCount(); ++i) {
        Brask::BaseScene* each = game->GetScene(i);
        if (each && each->Is(CLASS_NAME))
            return static_cast<AchievementsScene*>(each);
    }
    return nullptr;
}

Brask::Ptr<AchievementsScene> AchievementsScene::Open(QOR::Scene* opener) {
    Brask::Ptr<AchievementsScene> scene(Find());
    // The scene joins the game before Show, because a popup built during Show looks for it through
    // Find. Without a game it is not registered, so the returned pointer is what keeps it, and the
    // next Open makes another.
    if (!scene) {
        scene = new AchievementsScene();
        if (Game* game = GetVURNGame())
            game->AddScene(scene.get());
    }
    scene->Show();
    // `opener` may be null. It is stopped after the new screen is shown.
    if (opener)
        opener->Stop();
    return scene;
}

void AchievementsScene::Show() {
    Game* game = GetVURNGame();
    if (game)
        game->GetAnalytics().AchievementsOpen();
    LoadAtlases();
    // The button may still look pressed from the touch that closed the screen last time, since the
    // scene and its button are reused.
    if (closeButton)
        static_cast<Button*>(closeButton.get())->SetNormal();
    // Raised around the call because the achievement is reported before the base shows the list,
    // while IsShown is still false. Without it PopupCentreY would answer -1 and the popup would
    // hang over the header's title.
    opening = true;
    if (game)
        game->AchievementDone("first_achievements");
    opening = false;
    QOR::AchievementsScene::Show();
    // Set after the base's Show, and again on every opening, so that the black colour has the last
    // word.
    if (background) {
        background->SetBgType(QOR::Area::BgColor);
        background->SetBgColor(0, 0, 0, 255);
    }
}

void AchievementsScene::Hide() {
    Game* game = GetVURNGame();
    if (game)
        game->GetAnalytics().AchievementsClose();
    // Comes before the menu is refreshed: the current scene is asked for after this one is hidden,
    // and the notifications are counted after the base has done its closing work.
    QOR::AchievementsScene::Hide();
    // The menu's badge follows the marks just cleared.
    Brask::Ptr<Brask::BaseScene> current = game ? game->getCurrentScene() : nullptr;
    if (current && current->Is(MenuScene1::CLASS_NAME))
        static_cast<MenuScene1*>(current.get())->UpdateNotifications();
}

bool AchievementsScene::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    // The close button looks pressed from the touch to its end.
    if (event && event->Is(Brask::TouchGestureEvent_ClassName) && Accepts(accepter, closeButton.get())) {
        Button* close = static_cast<Button*>(closeButton.get());
        if (event->Is(Brask::TouchStartGestureEvent_ClassName))
            close->SetPushed();
        else if (event->Is(Brask::TouchEndGestureEvent_ClassName))
            close->SetNormal();
        return true;
    }
    // Collects the close button and all the tabs into one flag, so a tap clicks once at most. The
    // sound does not consume the event: the base still gets it and acts on it.
    bool click = event && event->Is(Brask::TapGestureEvent_ClassName) && Accepts(accepter, closeButton.get());
    for (const Brask::Ptr<QOR::Component>& label : tabLabels)
        click = click || (event && event->Is(Brask::TapGestureEvent_ClassName) && Accepts(accepter, label.get()));
    if (click)
        if (Sounds* sounds = Sounds::GetInstance())
            sounds->Click();
    return QOR::AchievementsScene::ProcessGesture(accepter, event);
}

// The centre is the header's lower edge in world units, plus the list's top gap, plus half the
// popup's scaled height. With the edge at 220, a gap of 20, a height of 300 and a scale of 0.5 it
// is 220 + 20 + 75 = 315. While no header exists the answer is -1, which the popup takes as a sign
// to use its usual place.
float AchievementsScene::PopupCentreY(float popupHeight) const {
    QOR::Component* top = GetHeader();
    if ((!IsShown() && !opening) || !top)
        return -1;
    const float bottom = top->GetWorldPosCenter2(CIwFVec2(0, top->GetHeight())).y;
    return bottom + listTop + popupHeight * U() / 2;
}

// Heights follow the interface scale, but the width is the screen's own and is not scaled.
Brask::Ptr<QOR::Component> AchievementsScene::CreateHeader() {
    const float u = U();
    const float width = ScreenWidth();
    Brask::Ptr<QOR::Area> header(QOR::Area::CreateTransparent());
    header->SetSize(width, kHeaderHeight * u);
    Brask::Ptr<Window> window(new Window(width, kWindowHeight * u, false));
    header->Add(window, 0, 0);
    Brask::Ptr<QOR::StringManager> common = Texts("common");
    Brask::Ptr<QOR::BMLabel> title = CentredLabel(FontKeys::kTitle,
                                                  common ? common->GetText("ach_achievements") : "ach_achievements",
                                                  width, 100 * u, int(60 * u));
    // With the pivot in the middle, the position given to Add is the title's centre.
    title->SetPivot(0.5f, 0.5f);
    title->SetColor(51, 29, 11, 255); // dark ink on the light window, not white
    window->Add(title, width / 2, 100 * u);
    return header;
}

Brask::Ptr<QOR::Component> AchievementsScene::CreateBody() {
    Brask::Ptr<QOR::Area> body(QOR::Area::CreateColor(221, 198, 168, 255));
    // On a root lower than the scaled header the difference is negative, for example 400 - 440 =
    // -40, and the body gets height 0 instead.
    body->SetSize(GetRootWidth(), std::max(0.0f, GetRootHeight() - kHeaderHeight * U()));
    return body;
}

Brask::Ptr<QOR::Component> AchievementsScene::CreateTotalProgressBar(int completed, int total) {
    // Loaded here as well as in Show, so the bar does not depend on Show having run first.
    LoadAtlases();
    const float u = U();
    const float w = kTotalWidth * u;
    const float h = kTotalHeight * u;
    Brask::Ptr<QOR::ProgressBar> bar(QOR::ProgressBar::CreateFrom3Patches(
        w, h - 16, "achievements/progressbarbig_bg.png", "achievements/progressbarbig_full.png", nullptr));
    bar->SetPosition(ScreenWidth() / 2 - w / 2, 180 * u);
    // The maximum goes in before the progress, so that the progress is set against the real total.
    bar->maximum = total;
    bar->SetProgress(completed);
    // The side pictures are 16 higher than the bar, which gives -8: they stand out by 8 above and
    // below it.
    const float decorY = (h - bar->GetHeight()) * -0.5f;
    Brask::Ptr<QOR::Area> left(new QOR::Area("achievements/side_decor_left.png", QOR::Area::BgImage));
    left->SetSize(0.72f * h, h);
    // Places 0.6 of the picture's width outside the bar and 0.4 over it. The right one mirrors
    // this by starting 0.4 of its width before the bar's end. At scale 1 each is 80.64 wide and
    // hangs out by about 48.
    bar->Add(left, -0.6f * 0.72f * h, decorY);
    Brask::Ptr<QOR::Area> right(new QOR::Area("achievements/side_decor_right.png", QOR::Area::BgImage));
    right->SetSize(0.72f * h, h);
    bar->Add(right, bar->GetWidth() - 0.4f * 0.72f * h, decorY);
    Brask::Ptr<QOR::StringManager> common = Texts("common");
    // Kept in a member for GetTotalText. Without the texts it is the bare count, such as "7/106".
    totalText = common ? common->Msg("achievements_progress", completed, total)
                       : Brask::String::Format("%d/%d", completed, total);
    Brask::Ptr<QOR::BMLabel> label = CentredLabel(FontKeys::kCost, totalText, w, 90 * u, int(36 * u));
    bar->Add(label, 0, (bar->GetHeight() - 90 * u) / 2);
    return bar;
}

Brask::Ptr<QOR::Component> AchievementsScene::CreateTabLabel(const Brask::String& category, bool selected,
                                                             int newCount, float maxWidth) {
    const float u = U();
    Brask::Ptr<QOR::StringManager> names = Texts("achievementsStrings");
    Brask::Ptr<SettingsTab> tab(new SettingsTab(names ? names->GetText(category) : category, u));
    // The cap of 400 is not scaled, while the height is. A `maxWidth` of 520 gives 400, one of 300
    // stays 300.
    tab->SetSize(std::min(maxWidth, kMaxTabWidth), 100 * u);
    tab->SetActive(selected);
    if (newCount > 0) {
        Brask::Ptr<QOR::NotifCircle> circle(new QOR::NotifCircle(Brask::String("Friendlist/redcircle.png")));
        circle->SetSize(60, 60);
        circle->SetPivot(0.5f, 0.5f);
        // The circle is scaled about its centre instead of being resized, so its number shrinks
        // with it. The position below is that centre, near the tab's upper right corner.
        circle->SetScaleXY(u, u);
        circle->SetNumber(newCount, false);
        tab->Add(circle, tab->GetWidth() - 20 * u, 40 * u);
    }
    return tab;
}

// The window's close pictures: the pushed one while a finger is on it. The
// finger may land a little outside the small button.
Brask::Ptr<QOR::Component> AchievementsScene::CreateCloseButton() {
    // Follows the interface scale by half, so the button stays easier to hit on small scales: 0.5
    // becomes 0.75, and 1 stays 1.
    const float scale = 1 - (1 - U()) * 0.5f;
    Brask::Ptr<Button> close(new Button(Window::CLOSE_PICTURE, Window::CLOSE_PUSHED_PICTURE));
    close->SetSize(90, 85);
    close->AcceptTouch(false);
    close->SetTouchExtension(kCloseTouchMargin, kCloseTouchMargin, kCloseTouchMargin, kCloseTouchMargin);
    close->SetPivot(0.5f, 0.5f);
    close->SetScaleXY(scale, scale);
    // The position is the centre, so half the scaled size is added to keep 12 units free at the
    // top and right. With a root width of 1000 and a scale of 0.75 the centre is at 954.25 and the
    // right edge at 988.
    close->SetPosition(GetRootWidth() - 90 * scale / 2 - 12, 85 * scale / 2 + 12);
    return close;
}

Brask::Ptr<QOR::AchievementsAdapter> AchievementsScene::CreateAchievementsAdapter() {
    return Brask::Ptr<QOR::AchievementsAdapter>(new AchievAdapter());
}

} // namespace VURN
