/*
 * Runs the achievements screen around two pieces of state, the adapters (one per category) and
 * currentTab. loadResources must come first, since Show fades the root area it fills. Show groups
 * the provider's visible achievements into adapters, makes the total and selects tab 0. Tab taps,
 * swipes and provider events then lead to SelectTab, which remakes the labels and hands an adapter
 * to the list. LayOut replaces the parts but keeps adapters and tab.
 */
#include "QORAchievementsScene.h"

#include "BraskBaseGame.h"
#include "BraskGestureEvent.h"
#include "BraskVirtualScreen.h"
#include "QORAchievements.h"
#include "QORGame.h"

#include <cmath>

namespace QOR {

const char* const AchievementsScene::CLASS_NAME = "AchievementsScene";

namespace {

constexpr int kTabLayer = 5;

// Compares identity through the accepter base, whose address may differ from the component's own.
// A part the game did not make is null and matches nothing.
bool Accepts(Brask::GestureAccepter* accepter, Component* component) {
    return component && accepter == static_cast<Brask::GestureAccepter*>(component);
}

} // namespace

// The achievements list: two columns, rows squeezed at the viewport's edges.
AchievementsScene::AchievementsScene() {
    // Only stored here: BuildParts passes the configuration to each list it makes, so a derived
    // class can still change it before loadResources.
    listConfig.edgeEffect = ListView::EdgeSqueeze;
    listConfig.orientation = 0;
    listConfig.flags = 8;
    listConfig.columns = 2;
    listConfig.minimumBreadth = 100;
    listConfig.leadingSpace = 0;
    listConfig.trailingSpace = 0;
    listConfig.sideMargin = 20;
    listConfig.rowSpacing = 5;
    listConfig.columnSpacing = 5;
    listConfig.preloadMargin = 100;
}

AchievementsScene::~AchievementsScene() {
    tabLabels.clear();
    adapters.clear();
}

// Compares the pointer, not the characters, so a match here needs CLASS_NAME itself; other
// pointers go to the base class.
bool AchievementsScene::Is(const char* className) const {
    return className == CLASS_NAME || Scene::Is(className);
}

Brask::Ptr<Achievements> AchievementsScene::Provider() {
    Game* game = GetQORGame();
    return game ? game->GetAchievements() : nullptr;
}

void AchievementsScene::loadResources() {
    Scene::loadResources();
    // Made once and kept by LayOut; it must exist before BuildParts, which sizes it.
    background = Area::CreateTransparent();
    rootArea->Add(background, 0, 0);
    BuildParts();
    if (!shown) {
        rootArea->SetVisible(false);
        rootArea->SetAlpha(0);
        PauseInput();
    }
}

void AchievementsScene::BuildParts() {
    rootWidth = rootArea->GetWidth();
    rootHeight = rootArea->GetHeight();
    // The height test avoids a division by zero. 1500 x 1000 gives 1.5 and is wide; 1200 x 900
    // gives 1.33 and is not.
    wide = rootHeight > 0 && rootWidth / rootHeight > 1.4f;
    background->SetSize(rootWidth, rootHeight);
    header = CreateHeader();
    if (header)
        rootArea->Add(header, 0, 0);
    body = CreateBody();
    const float headerHeight = header ? header->GetHeight() : 0;
    if (body)
        rootArea->Add(body, 0, headerHeight);
    list = new AchievementList(listConfig);
    const float bodyWidth = body ? body->GetWidth() : rootWidth;
    const float bodyHeight = body ? body->GetHeight() : rootHeight - headerHeight;
    // Without a body, a root 600 high with a header of 100 and a listTop of 40 leaves 460 for the
    // list, placed at 140. The clamp keeps the height from going negative when listTop exceeds the
    // room.
    list->SetSize(bodyWidth, std::max(0.0f, bodyHeight - listTop));
    if (body)
        body->Add(list, 0, listTop);
    else
        rootArea->Add(list, 0, headerHeight + listTop);
    swipeArea = Area::CreateTransparent();
    swipeArea->SetSize(list->GetWidth(), list->GetHeight());
    swipeArea->AcceptSwipe(false);
    // The list may sit inside the body but this area sits in the root, so the header's height is
    // added to cover the same place.
    rootArea->Add(swipeArea, 0, headerHeight + listTop);
    closeButton = CreateCloseButton();
    if (closeButton) {
        closeButton->AcceptTap(false);
        rootArea->Add(closeButton);
    }
}

// The parts the game made for the old shape are made anew for this one, as
// an opening at this shape makes them; the open category stays open.
void AchievementsScene::LayOut() {
    if (!rootArea || !background)
        return;
    // The old list lets go of its adapter before it is dropped, since the adapters live on and
    // serve the new list.
    if (list)
        list->SetAchievements(nullptr);
    for (const Brask::Ptr<Component>& part : {header, body, Brask::Ptr<Component>(list.get()),
                                              Brask::Ptr<Component>(swipeArea.get()), closeButton, totalProgressBar})
        if (part)
            part->RemoveFromParent();
    tabLabels.clear();
    header = body = closeButton = totalProgressBar = nullptr;
    list = nullptr;
    swipeArea = nullptr;
    BuildParts();
    // While closed there is no total or tab to restore; the next Show makes them.
    if (!shown)
        return;
    Brask::Ptr<Achievements> provider = Provider();
    BuildTotal(provider ? provider->GetVisibleAchievementsList() : std::vector<Brask::Ptr<Achievement>>());
    // Needed although the tab is unchanged: the labels went with the old header and the new list
    // has no adapter yet.
    SelectTab(currentTab);
}

bool AchievementsScene::IsFullscreenOpaque() const {
    return rootArea && rootArea->IsVisible() && rootArea->GetColor().a == 255;
}

void AchievementsScene::Fade(bool in) {
    rootArea->clearAnimations();
    // Sets the transparent start state at once, so that the animation below runs from 0 to 255
    // whatever an interrupted fade had left.
    if (in) {
        rootArea->SetVisible(true);
        rootArea->SetAlpha(0);
        rootArea->WarpAnimation();
    }
    rootArea->BeginAnimation();
    rootArea->SetVisible(in);
    rootArea->SetAlpha(in ? 255 : 0);
    rootArea->CommitAnimation(Component::ANIM_DURATION, Brask::AnimEaseType(0));
}

void AchievementsScene::Show() {
    Brask::Ptr<Achievements> provider = Provider();
    // Show can run many times, but the scene registers only once.
    if (provider && !listening) {
        provider->RegisterListener(Brask::WeakPtr<Brask::DataListener>(static_cast<Brask::DataListener*>(this)));
        RegisterProvider(provider); // forgets this listener when the scene goes
        listening = true;
    }
    ResumeInput();
    Resume();
    Fade(true);
    const std::vector<Brask::Ptr<Achievement>> visible =
        provider ? provider->GetVisibleAchievementsList() : std::vector<Brask::Ptr<Achievement>>();
    // The tabs must exist before SelectTab, which takes the label count and the list's adapter
    // from them.
    BuildTabs(visible);
    BuildTotal(visible);
    SelectTab(0);
    shown = true;
}

void AchievementsScene::BuildTotal(const std::vector<Brask::Ptr<Achievement>>& visible) {
    int completed = 0;
    // Adds each flag as 0 or 1: three achievements with two completed ask for a bar of 2 out of 3.
    // The bar is made anew because the counts are given only at creation.
    for (const Brask::Ptr<Achievement>& each : visible)
        completed += each->IsCompleted();
    if (totalProgressBar)
        totalProgressBar->RemoveFromParent();
    totalProgressBar = CreateTotalProgressBar(completed, int(visible.size()));
    if (totalProgressBar)
        rootArea->Add(totalProgressBar);
}

void AchievementsScene::BuildTabs(const std::vector<Brask::Ptr<Achievement>>& visible) {
    adapters.clear();
    for (const Brask::Ptr<Achievement>& each : visible) {
        Brask::Ptr<AchievementsAdapter> owner;
        // An adapter takes its category from its first achievement and gets one as soon as it is
        // made, so the name is there for this search. Categories A, B, A give two tabs, A with two
        // entries and B with one.
        for (const Brask::Ptr<AchievementsAdapter>& adapter : adapters)
            if (adapter->GetCategoryName() == each->GetCategory())
                owner = adapter;
        if (!owner) {
            owner = CreateAchievementsAdapter();
            // Without an adapter the achievement is left out of the tabs, though the total still
            // counts it.
            if (!owner)
                continue;
            adapters.push_back(owner);
        }
        owner->AddAchiev(each);
    }
}

void AchievementsScene::Hide() {
    // Cleared first, so a back tap or a new layout during the fade already finds the screen
    // closed.
    shown = false;
    if (Brask::BaseGame* game = Brask::GetGame())
        if (Brask::Ptr<Brask::BaseScene> current = game->getCurrentScene())
            current->Play();
    if (rootArea)
        Fade(false);
    // Every completed achievement loses its mark, also those not listed.
    if (Brask::Ptr<Achievements> provider = Provider()) {
        // Must live through the whole loop, so that the changes of all marks fall within one
        // batch.
        Achievements::Batch batch(*provider);
        for (const Brask::Ptr<Achievement>& each : provider->GetAllAchievements())
            if (each->IsCompleted())
                each->SetNew(false);
    }
    PauseInput();
}

// Also serves to refresh the open tab. The labels are remade each time because their selection and
// count of new achievements are given only at creation.
void AchievementsScene::SelectTab(int index) {
    currentTab = index;
    if (list)
        list->SetAchievements(nullptr);
    for (const Brask::Ptr<Component>& label : tabLabels)
        label->RemoveFromParent();
    tabLabels.clear();
    // An equal share for each tab: four tabs on a root 800 wide may take 200 each.
    const float maxWidth = adapters.empty() ? rootWidth : rootWidth / float(adapters.size());
    float total = 0;
    for (size_t j = 0; j < adapters.size(); ++j) {
        Brask::Ptr<Component> label = CreateTabLabel(adapters[j]->GetCategoryName(), int(j) == index,
                                                     adapters[j]->GetNewCount(), maxWidth);
        if (!label)
            continue;
        label->AcceptTap(false);
        total += label->GetWidth();
        tabLabels.push_back(label);
    }
    const float headerHeight = header ? header->GetHeight() : 0;
    // The widths must be summed before any label is placed. Labels of 600 in all on a root of 800
    // start at x = 100, which centres the row.
    float x = (rootWidth - total) / 2;
    for (const Brask::Ptr<Component>& label : tabLabels) {
        label->SetDrawLayer(kTabLayer);
        label->SetAnimLayer(kTabLayer);
        if (header)
            header->Add(label, x, headerHeight - label->GetHeight());
        x += label->GetWidth();
    }
    // An index without a tab, such as 0 when there are no adapters, leaves the list empty.
    if (list && index >= 0 && size_t(index) < adapters.size())
        list->SetAchievements(adapters[size_t(index)].get());
}

// The cast relies on the caller having checked the event's class.
bool AchievementsScene::ProcessSwipe(const Brask::GestureEvent* event) {
    const auto* swipe = static_cast<const Brask::SwipeGestureEvent*>(event);
    const float dx = swipe->endX - swipe->startX;
    const float dy = swipe->endY - swipe->startY;
    // A mostly vertical or exactly diagonal swipe changes no tab but still counts as handled.
    if (std::fabs(dx) <= std::fabs(dy))
        return true;
    // A swipe to the right goes back one tab, one to the left goes forward. With dx = 120 and dy =
    // 30, tab 2 becomes tab 1; exactly 80 does nothing, and the first and last tabs do not wrap
    // round.
    if (dx > kSwipeDistance && currentTab > 0)
        SelectTab(currentTab - 1);
    else if (dx < -kSwipeDistance && currentTab + 1 < int(adapters.size()))
        SelectTab(currentTab + 1);
    return true;
}

bool AchievementsScene::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (!event)
        return Scene::ProcessGesture(accepter, event);
    if (event->Is(Brask::TapGestureEvent_ClassName)) {
        if (Accepts(accepter, closeButton.get())) {
            Hide();
            return true;
        }
        for (size_t j = 0; j < tabLabels.size(); ++j) {
            if (!Accepts(accepter, tabLabels[j].get()))
                continue;
            // SelectTab refills the vector this loop walks, so the return must follow directly. A
            // tap on the open tab is handled without a rebuild.
            if (int(j) != currentTab)
                SelectTab(int(j));
            return true;
        }
    }
    if (event->Is(Brask::SwipeGestureEvent_ClassName) && Accepts(accepter, swipeArea.get()))
        return ProcessSwipe(event);
    return Scene::ProcessGesture(accepter, event);
}

bool AchievementsScene::OnBackButtonTapped() {
    if (!shown)
        return false;
    Hide();
    return true;
}

void AchievementsScene::ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider*) {
    if (!event || !event->Is(AchievEvent_ClassName))
        return;
    // Marks the adapters as changed, then remakes the labels for their counts. The grouping into
    // tabs stays as Show made it.
    for (const Brask::Ptr<AchievementsAdapter>& adapter : adapters)
        adapter->Touch();
    SelectTab(currentTab);
}

} // namespace QOR
