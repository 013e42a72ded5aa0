/*
 * Builds and runs a scene that stacks up to six graph canvases beside a column of player boxes and
 * a grid of graph-type boxes. The first loadResources creates everything in a fixed order, since
 * each build step reads positions or objects made by the one before. After that, each accepted
 * click on a box ends in DrawGraphs, which reads the state of the type boxes and the list of
 * ticked player boxes and hands every canvas its place, size and player list. Open puts the scene
 * on the game's stack, and SetActive handles both the opening bookkeeping and the whole closing
 * sequence.
 */
#include "VURNGraphStatsArea.h"

#include "BraskBaseGame.h"
#include "BraskGestureEvent.h"
#include "BraskUtils.h"
#include "QORUIEvents.h"
#include "QORUIManager.h"
#include "VURNGame.h"
#include "VURNGameSession.h"
#include "VURNGraphStatsCanvasCulture.h"
#include "VURNGraphStatsCanvasFood.h"
#include "VURNGraphStatsCanvasLeaders.h"
#include "VURNGraphStatsCanvasResources.h"
#include "VURNGraphStatsCanvasScience.h"
#include "VURNGraphStatsCanvasStrength.h"
#include "VURNPlayer.h"
#include "VURNPlayerImage.h"
#include "VURNSounds.h"
#include "s3eDebug.h"

#include <algorithm>
#include <cmath>

namespace VURN {

namespace {

constexpr const char* kFontFile = "Fonts/Merriweather-Bold-Banner-Bold-merged.ttf";
constexpr const char* kCheckIcon = "GameScene/statsGraph/icons/vurn_graphs_icon_check_ok.png";
// Room above and below the stack of graphs.
constexpr float kStackMargin = 150;
// Alpha, out of 255, of a type box whose graph is hidden: about 70 percent.
constexpr uint8_t kDimmed = 178;

// Wherever IsAndroid holds the phone sizes apply, whatever the screen size; the tablet sizes are
// for everything that is neither Android nor an iPhone.
bool GraphStatsAreaIsPhone() { return Brask::Utils::IsAndroid() || Brask::Utils::IsIPhone(); }

// Builds a second counted pointer from the raw one, which relies on the reference count living in
// the object itself. The window keeps its typed pointer while rootArea holds the component.
template <typename T>
Brask::RefCountedPtr<QOR::Component> AsComponent(const Brask::Ptr<T>& component) {
    return Brask::RefCountedPtr<QOR::Component>(component.get());
}

} // namespace

GraphStatsArea::GraphStatsArea(const Brask::Ptr<GraphStats>& stats) : graphStats(stats) {}

// The explicit release is needed because fontBuffers is the last member declared, and C++ destroys
// members in reverse order: left to the implicit destruction, the buffers would go before the
// canvases.
GraphStatsArea::~GraphStatsArea() {
    // The canvases' drawing contexts read the font buffers: they go first.
    for (const Brask::Ptr<GraphStatsCanvas>& canvas : canvases)
        canvas->RemoveFromParent();
    // A canvas is held by this list, by the box map and by its typed member. All three have to let
    // go before the font buffers may be freed.
    canvases.clear();
    boxCanvases.clear();
    foodCanvas = nullptr;
    resourcesCanvas = nullptr;
    scienceCanvas = nullptr;
    cultureCanvas = nullptr;
    strengthCanvas = nullptr;
    leadersCanvas = nullptr;
    fontBuffers.clear();
}

// ---- building ----

void GraphStatsArea::loadResources() {
    // The flag is cleared before the building starts, so a later load skips straight to DrawGraphs
    // and keeps the existing boxes and their ticks.
    if (resourcesPending) {
        resourcesPending = false;
        QOR::Scene::loadResources();
        rootArea->SetBgType(QOR::Area::BgColor);
        rootArea->SetBgColor(0, 0, 0, 255);
        rootArea->SetBlockAllEvents(true);
        // The order matters: the player boxes start below the close button, the type boxes below
        // the player boxes and at the same columnX, the canvases are mapped to existing type
        // boxes, and the font is given to existing canvases.
        BuildFrameAndCloseButton();
        float columnX = 0;
        const float below = BuildPlayerBoxes(columnX);
        BuildGraphTypeBoxes(columnX, below);
        BuildCanvases();
        LoadGraphFont();
    }
    DrawGraphs();
}

void GraphStatsArea::releaseResources() {
    if (QOR::UIManager* manager = QOR::UIManager::GetInstance())
        manager->ResetUIState(this);
}

void GraphStatsArea::BuildFrameAndCloseButton() {
    frame = new QOR::Area(QOR::Area::BgNone);
    frame->SetBgType(QOR::Area::Bg9Patch);
    frame->SetPatchScale(0.5f, 0.5f);
    frame->SetTexture("common/frames/fancy_window.png");
    frame->SetSize(rootArea->GetWidth(), rootArea->GetHeight());
    frame->SetPosition(rootArea->GetX(), rootArea->GetY());
    rootArea->Add(AsComponent(frame));

    closeButton = new QOR::UITextButton("", "common/close_frame.png", QOR::UITextArea::FIT_NONE, nullptr);
    closeButton->SetPressedTexture(Brask::String("common/close_frame_pushed.png"));
    closeButton->SetBgType(QOR::Area::Bg3Patch);
    const float right = rootArea->GetX() + rootArea->GetWidth();
    // Leaves 40 units free at the right and at the top: with a size of 80 the button runs from
    // right - 120 to right - 40 and from 40 to 120 below the window's top.
    closeButton->SetPosition(right - buttonSize - 40, rootArea->GetY() + buttonSize - 40);
    closeButton->SetSize(buttonSize, buttonSize);
    rootArea->Add(AsComponent(closeButton));
    closeButton->RegisterListener(QOR::UIButtonEvent::CLASS_NAME, this);
}

// Places one box per seat in a column and returns the y where the next box would start. columnX is
// an output that BuildGraphTypeBoxes uses for its own grid. The close button must exist already,
// as its bottom edge gives the start.
float GraphStatsArea::BuildPlayerBoxes(float& columnX) {
    const bool phone = GraphStatsAreaIsPhone();
    const float width = phone ? playerBoxSizePhone : playerBoxWidthTablet;
    const float height = phone ? playerBoxSizePhone : playerBoxHeightTablet;
    const float spacing = phone ? playerBoxSpacingPhone : playerBoxSpacingTablet;
    const float graphsRight = graphLeft + graphWidth;
    const float right = rootArea->GetX() + rootArea->GetWidth();
    // Centres the column between the right edge of the graphs and that of the window. With the
    // default layout the graphs end at 150 + 1570 = 1720; in a window from 0 to 2000 a tablet box
    // 175 wide gets 1720 + 140 - 87.5 = 1772.5.
    columnX = graphsRight + ((right - graphsRight) * 0.5f - width * 0.5f);
    float y = closeButton->GetBottom() + 2 * spacing;
    // Without series the seats are not known: a box for every seat a game can have.
    const int count =
        graphStats ? std::min(int(graphStats->players.size()), int(playerBoxes.size())) : int(playerBoxes.size());
    for (int i = 0; i < count; ++i) {
        playerBoxes[size_t(i)] = new GraphPlayerCheckbox();
        SetUpPlayerCheckBox(playerBoxes[size_t(i)], columnX, y, width, height, kCheckIcon, true, false, i);
        // All boxes have the same size, so the height of the first serves for each step: on a
        // tablet 5 + 175 = 180 per seat.
        y += spacing + playerBoxes[0]->GetHeight();
    }
    for (const Brask::Ptr<GraphPlayerCheckbox>& box : playerBoxList)
        box->SetVisible(true);
    return y;
}

void GraphStatsArea::BuildGraphTypeBoxes(float columnX, float top) {
    struct Type {
        const char* name;
        Brask::Ptr<QOR::UICheckBox>* box;
        int column, row;
        bool checked;
    };
    // The order of this table becomes the order of graphTypeBoxes, and so the order from top to
    // bottom in which DrawGraphs stacks the graphs. The last value is the state at first opening:
    // culture and leaders are ticked, so two graphs show.
    const Type types[] = {
        {"food", &foodBox, 0, 0, false},          {"resources", &resourcesBox, 1, 0, false},
        {"science", &scienceBox, 0, 1, false},    {"strength", &strengthBox, 1, 1, false},
        {"culture", &cultureBox, 0, 2, true},     {"leaders_wonders_govs", &leadersBox, 1, 2, true},
    };
    const float x1 = columnX + (GraphStatsAreaIsPhone() ? typeBoxOffsetPhone : typeBoxOffsetTablet);
    // One cell of the grid of two columns and three rows. With the defaults the step is 80 + 20 =
    // 100, so the leaders box in column 1, row 2 lies 100 to the right of and 200 below the food
    // box.
    const float step = buttonSize + typeBoxGap;
    const float y1 = top + typeBoxGap;
    for (const Type& type : types) {
        // A reference to the member named in the table, so the assignment below fills foodBox,
        // resourcesBox and so on, which BuildCanvases needs for its map.
        Brask::Ptr<QOR::UICheckBox>& box = *type.box;
        box = new QOR::UICheckBox("", QOR::UITextArea::FIT_NONE, nullptr);
        const Brask::String name(type.name);
        SetUpGraphTypeCheckBox(box, x1 + step * float(type.column), y1 + step * float(type.row), buttonSize,
                               buttonSize, buttonTexturePrefix + name + buttonTextureSuffix,
                               buttonTexturePrefix + name + "_checked" + buttonTextureSuffix, type.checked, true);
        rootArea->Add(AsComponent(box));
    }
}

void GraphStatsArea::BuildCanvases() {
    // A canvas without series draws its axes only.
    foodCanvas = new GraphStatsCanvasFood(graphStats);
    resourcesCanvas = new GraphStatsCanvasResources(graphStats);
    scienceCanvas = new GraphStatsCanvasScience(graphStats);
    strengthCanvas = new GraphStatsCanvasStrength(graphStats);
    cultureCanvas = new GraphStatsCanvasCulture(graphStats);
    leadersCanvas = new GraphStatsCanvasLeaders(graphStats);
    for (GraphStatsCanvas* canvas : std::initializer_list<GraphStatsCanvas*>{
             foodCanvas.get(), resourcesCanvas.get(), scienceCanvas.get(), strengthCanvas.get(),
             cultureCanvas.get(), leadersCanvas.get()}) {
        // Full size and hidden is just a starting state; DrawGraphs sets the real place and size
        // of each canvas whose box is ticked.
        canvas->SetPosition(0, 0);
        canvas->SetSize(rootArea->GetWidth(), rootArea->GetHeight());
        canvas->SetVisible(false);
        canvases.emplace_back(canvas);
        rootArea->Add(Brask::RefCountedPtr<QOR::Component>(canvas));
    }
    // The indexes follow the list in the loop above, where strength is 3 and culture is 4. A
    // change of that order has to be repeated here, or a box would switch the wrong graph.
    boxCanvases[foodBox.get()] = canvases[0];
    boxCanvases[resourcesBox.get()] = canvases[1];
    boxCanvases[scienceBox.get()] = canvases[2];
    boxCanvases[cultureBox.get()] = canvases[4];
    boxCanvases[strengthBox.get()] = canvases[3];
    boxCanvases[leadersBox.get()] = canvases[5];
}

void GraphStatsArea::LoadGraphFont() {
    if (canvases.empty())
        return;
    unsigned size = 0;
    std::unique_ptr<unsigned char[]> buffer(Nanovg::LoadFile(kFontFile, &size));
    if (!buffer)
        IwTrace(GAME, ("GraphStatsArea: the graph font %s cannot be read; the graphs show no texts", kFontFile));
    // All canvases get the same bytes under the same font name. The size is forced to 0 when the
    // file could not be read.
    for (const Brask::Ptr<GraphStatsCanvas>& canvas : canvases)
        canvas->AddFont(fontName.c_str(), buffer.get(), buffer ? size : 0);
    // Moving the unique_ptr leaves the bytes at their address, so the pointers just handed to the
    // canvases stay valid for as long as this list holds the buffer.
    fontBuffers.push_back(std::move(buffer));
}

void GraphStatsArea::SetUpPlayerCheckBox(const Brask::Ptr<GraphPlayerCheckbox>& box, float x, float y, float width,
                                         float height, const Brask::String& checkIcon, bool checked, bool visible,
                                         int seatIndex) {
    box->SetPosition(x, y);
    box->SetSize(width, height);
    box->SetVisible(visible);
    GameSession* session = GetVURNGameSession();
    Player* player = session ? session->GetOriginVURNPlayer(seatIndex) : nullptr;
    // Without a session or a player the box keeps its own default colour and picture; it is still
    // added and can be ticked.
    if (player) {
        box->colourIndex = int(player->GetPlayerColor());
        PlayerImage* image = player->GetPlayerImage();
        box->avatarName = image && image->leader ? image->leader->GetOriginalIdentifier() : Brask::String();
        box->ownPicture = player->GetAvatar();
    }
    box->RegisterListener(QOR::UICheckBoxEvent::CLASS_NAME, this);
    box->GetCheckMarkArea()->SetTexture(checkIcon.c_str());
    box->UpdateCheckBox();
    rootArea->Add(AsComponent(box));
    box->SetLabelName(GetCheckBoxPlayerName(seatIndex));
    playerBoxList.push_back(box);
    if (checked) {
        box->SetChecked();
        // checkedPlayerBoxes, not the state of the box, is what DrawGraphs and
        // ChangePlayerIdxToDraw consult, so the two are set together here.
        checkedPlayerBoxes.push_back(box);
    } else {
        box->SetUnchecked();
    }
    playerBoxIndexes.emplace(box.get(), seatIndex);
}

void GraphStatsArea::SetUpCheckBox(const Brask::Ptr<QOR::UICheckBox>& box, float x, float y, float width,
                                   float height, const Brask::String& icon, const Brask::String& checkedIcon,
                                   bool checked, bool visible) {
    box->SetPosition(x, y);
    box->SetSize(width, height);
    box->SetIcon(icon, checkedIcon);
    box->SetChecked(checked);
    box->UpdateUIState();
    box->SetVisible(visible);
    box->RegisterListener(QOR::UICheckBoxEvent::CLASS_NAME, this);
}

void GraphStatsArea::SetUpGraphTypeCheckBox(const Brask::Ptr<QOR::UICheckBox>& box, float x, float y, float width,
                                            float height, const Brask::String& icon,
                                            const Brask::String& checkedIcon, bool checked, bool visible) {
    SetUpCheckBox(box, x, y, width, height, icon, checkedIcon, checked, visible);
    graphTypeBoxes.push_back(box);
}

Brask::String GraphStatsArea::GetCheckBoxPlayerName(int seatIndex) const {
    GameSession* session = GetVURNGameSession();
    // The unsigned comparison rejects negative seats as well: -1 turns into a huge number that is
    // beyond any player count.
    if (!session || unsigned(seatIndex) >= unsigned(session->GetAllPlayers().size()))
        return Brask::String();
    Player* player = session->GetOriginVURNPlayer(seatIndex);
    return player ? Brask::String::escapeHTML(player->GetName().c_str()) : Brask::String();
}

// ---- the graphs ----

void GraphStatsArea::DrawGraphs() {
    if (!rootArea)
        return;
    // The ticked graphs share the height left after the margin and the gaps. For a window 1200
    // high, 1050 is available: one graph gets 1050, two get (1050 - 15) / 2 = 517.5, rounded up to
    // 518, and three get 340 each.
    const int shown = int(std::count_if(graphTypeBoxes.begin(), graphTypeBoxes.end(),
                                        [](const Brask::Ptr<QOR::UICheckBox>& box) { return box->IsChecked(); }));
    const float available = rootArea->GetHeight() - kStackMargin;
    float height = 0;
    if (shown == 1)
        height = std::ceil(available);
    else if (shown > 1)
        height = std::ceil((available - float(shown - 1) * graphGap) / float(shown));

    for (const Brask::Ptr<GraphPlayerCheckbox>& box : playerBoxList) {
        // emplace leaves an existing entry alone and returns it, so this reads the seat stored at
        // set-up; 0 would be stored just for a box without an entry.
        const int seat = playerBoxIndexes.emplace(box.get(), 0).first->second;
        const bool checked =
            std::find(checkedPlayerBoxes.begin(), checkedPlayerBoxes.end(), box) != checkedPlayerBoxes.end();
        // Seats that stay ticked keep their place in the list, while one ticked again goes to the
        // end. The canvases draw in list order, so that player's bars and lines then lie over the
        // others.
        const bool listed = std::find(playersToDraw.begin(), playersToDraw.end(), seat) != playersToDraw.end();
        if (checked && !listed)
            playersToDraw.push_back(seat);
        else if (!checked)
            playersToDraw.erase(std::remove(playersToDraw.begin(), playersToDraw.end(), seat), playersToDraw.end());
    }

    // -1 marks that no graph has been placed yet.
    float y = -1;
    GraphStatsCanvas* last = nullptr;
    for (const Brask::Ptr<QOR::UICheckBox>& box : graphTypeBoxes) {
        auto found = boxCanvases.find(box.get());
        if (found == boxCanvases.end())
            continue;
        GraphStatsCanvas& canvas = *found->second;
        if (box->IsChecked()) {
            box->SetAlpha(255);
            // The first graph starts at -1 + 60 = 59, each later one a gap below its predecessor.
            // With two graphs 518 high the second starts at 59 + 518 + 15 = 592.
            y += y == -1 ? 60 : graphGap;
            // The height a single graph would have. The canvas compares its real height with it to
            // scale its texts and markers.
            canvas.SetDefaultCanvasHeight(available);
            canvas.SetDefaultCanvasWidth(graphWidth);
            canvas.SetPosition(graphLeft, std::ceil(y));
            canvas.SetSize(graphWidth, height);
            canvas.SetVisible(true);
            canvas.SetPlayersToDraw(playersToDraw);
            // A canvas keeps its computed bars, points and markers between frames, so a new size
            // or player list has to be announced for them to be computed again.
            canvas.CanvasIsChanged(true);
            y += height;
            last = &canvas;
        } else {
            box->SetAlpha(kDimmed);
            canvas.SetVisible(false);
        }
        // Cleared on every canvas first, then set below on the lowest visible one, which alone
        // draws the round numbers under the stack.
        canvas.SetLastGraph(false);
    }
    if (last)
        last->SetLastGraph(true);
    // Boxes of types without a canvas (no series) still show their state.
    if (boxCanvases.empty())
        for (const Brask::Ptr<QOR::UICheckBox>& box : graphTypeBoxes)
            box->SetAlpha(box->IsChecked() ? 255 : kDimmed);
}

// Toggles by membership in checkedPlayerBoxes rather than by the box's own state. The caller must
// run DrawGraphs afterwards, as playersToDraw is updated there.
void GraphStatsArea::ChangePlayerIdxToDraw(const Brask::Ptr<GraphPlayerCheckbox>& box) {
    auto found = std::find(checkedPlayerBoxes.begin(), checkedPlayerBoxes.end(), box);
    if (found != checkedPlayerBoxes.end()) {
        box->SetUnchecked();
        checkedPlayerBoxes.erase(found);
    } else {
        box->SetChecked();
        checkedPlayerBoxes.push_back(box);
    }
}

// ---- input ----

void GraphStatsArea::PlayClick() const {
    if (Sounds* sounds = Sounds::GetInstance())
        sounds->Click();
}

bool GraphStatsArea::ProcessGesture(Brask::GestureAccepter* accepter, const Brask::GestureEvent* event) {
    if (event && event->Is(QOR::UICheckBoxEvent::CLASS_NAME)) {
        // For a type box no state is changed here: DrawGraphs reads IsChecked, so the box must
        // have toggled itself before its event arrives. The casts convert to the accepter base so
        // that pointers of the same type are compared.
        for (const Brask::Ptr<QOR::UICheckBox>& box : graphTypeBoxes)
            if (accepter == static_cast<Brask::GestureAccepter*>(box.get())) {
                PlayClick();
                DrawGraphs();
                return true;
            }
        for (const Brask::Ptr<GraphPlayerCheckbox>& box : playerBoxList)
            if (accepter == static_cast<Brask::GestureAccepter*>(box.get())) {
                PlayClick();
                ChangePlayerIdxToDraw(box);
                DrawGraphs();
                return true;
            }
        // A check-box event from any other sender is reported as not handled and does not reach
        // the base class.
        return false;
    }
    if (event && event->Is(QOR::UIButtonEvent::CLASS_NAME)) {
        if (!closeButton || accepter != static_cast<Brask::GestureAccepter*>(closeButton.get()))
            return false;
        PlayClick();
        SetActive(false, nullptr);
        return true;
    }
    return QOR::Scene::ProcessGesture(accepter, event);
}

// ---- opening and closing ----

bool GraphStatsArea::Open(QOR::Scene* resume) {
    Brask::BaseGame* running = Brask::GetGame();
    if (!running)
        return false;
    // The window joins the stack before the other scene is stopped. With a null scene nothing is
    // stopped, and closing falls back on the scene below.
    running->AddScene(this);
    SetActive(true, resume);
    if (resume)
        resume->Stop();
    return true;
}

Brask::BaseScene* GraphStatsArea::SceneBelow() const {
    Brask::BaseGame* running = GetGame() ? GetGame() : Brask::GetGame();
    if (!running)
        return nullptr;
    // Position 0 has nothing beneath it, and a position beyond the scene count is treated as not
    // being on the stack.
    const unsigned position = running->GetSceneId(const_cast<GraphStatsArea*>(this));
    if (position == 0 || position > running->GetScenesCount())
        return nullptr;
    return running->GetScene(position - 1);
}

void GraphStatsArea::SetActive(bool active, QOR::Scene* resume) {
    Game* vurnGame = GetVURNGame();
    if (active) {
        if (vurnGame)
            vurnGame->GetAnalytics().ShowStatistics();
        // A soft link does not keep the scene alive; if it is destroyed while the window is open,
        // the link reads as null on closing.
        sceneToResume.AssignPtr(resume);
        if (rootArea)
            rootArea->SetVisible(true);
        return;
    }
    if (vurnGame)
        vurnGame->GetAnalytics().HideStatistics();
    if (rootArea)
        rootArea->SetVisible(false);
    // The scene to restart is looked up before the window is removed, because SceneBelow needs the
    // window's own position on the stack.
    Brask::BaseScene* restart = sceneToResume.get();
    if (!restart)
        restart = SceneBelow();
    if (Brask::BaseGame* running = GetGame() ? GetGame() : Brask::GetGame())
        running->RemoveSceneSafely(this);
    if (restart)
        restart->Play();
}

} // namespace VURN
