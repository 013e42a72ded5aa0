// The action menu's frame, list and layout; the checks, the civil card
// menus and the hand menus are in the VURNActionMenu*.cpp files beside it.
#include "VURNActionMenu.h"

#include "VURNCivilCard.h"
#include "VURNFontKeys.h"
#include "VURNGameScene.h"
#include "VURNGame.h"

#include "BraskBaseGame.h"
#include "BraskStringManager.h"
#include "BraskVirtualScreen.h"

#include <algorithm>

namespace VURN {

const char* const ActionMenu::CLASS_NAME = "ActionMenu";

namespace {

// The menu's text colour.
constexpr uint8_t kTextR = 243, kTextG = 229, kTextB = 197;
// The top frame's height without a description; with one, kMinTopFrameHeight is the lower limit.
constexpr float kTopFrameHeight = 160;
constexpr float kMinTopFrameHeight = 280;
constexpr float kBottomFrameHeight = 108;
// Replaces the alpha of 96 from SetDisabled once the buttons are laid out.
constexpr uint8_t kArrangedDisabledAlpha = 191;

// Alpha 0 is set before the animation begins, which makes it the starting value; the 255 set
// inside is the target.
void FadeIn(QOR::Component* component) {
    component->SetAlpha(0);
    component->BeginAnimation();
    component->SetAlpha(255);
    component->CommitAnimation(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR);
}

// The height of the game's canvas, which follows the window's shape; the
// requested virtual height stays 1536 on a wide window.
float VirtualScreenHeight() {
    Brask::BaseGame* game = Brask::GetGame();
    Brask::VirtualScreen* screen = game ? game->GetVirtualScreen() : nullptr;
    // A canvas height of 0 counts as unknown and gives 1536, as does a missing game or screen.
    return screen && screen->canvasHeight > 0 ? screen->canvasHeight : 1536.0f;
}

} // namespace

int ActionButtonListAdapter::GetCount() { return menu ? int(menu->GetButtons().size()) : 0; }

// Ignores the view offered for reuse and returns the menu's own button, so sizes, labels and alpha
// that ArrangeList sets afterwards show in the list.
Brask::Ptr<QOR::Component> ActionButtonListAdapter::GetComponent(int position, QOR::Component*, QOR::Component*,
                                                                 bool) {
    if (!menu || position < 0 || position >= GetCount())
        return nullptr;
    return Brask::Ptr<QOR::Component>(menu->GetButtons()[size_t(position)].get());
}

ActionMenu::ActionMenu() : QOR::Area(QOR::Area::BgNone) {}

ActionMenu::~ActionMenu() = default;

bool ActionMenu::Is(const char* className) const { return className == CLASS_NAME || QOR::Area::Is(className); }

// Card, owner and index are stored first because the two fill methods take no arguments. A null
// card leaves both descriptions empty, which hides the menu; a card that is not a CivilCard is
// handled as a military one.
void ActionMenu::PrepareActionMenuForCard(MyCard* shown, Player* owner, int index) {
    card = shown;
    player = owner;
    cardIndex = index;
    ClearDescAndButtons();
    if (shown && shown->Is(CivilCard::CLASS_NAME))
        PrepareActionMenuForCivilCard();
    else if (shown)
        PrepareActionMenuForMilitaryCard();
    SetVisible(!description.isEmpty() || !additionalDescription.isEmpty());
}

void ActionMenu::ClearDescAndButtons() {
    description = "";
    additionalDescription = "";
    if (descriptionLabel) {
        descriptionLabel->RemoveFromParent();
        descriptionLabel = nullptr;
    }
    // A button has a parent only after the list or ShowOnly took it in; one that was never shown
    // is just dropped.
    for (Brask::Ptr<ActionButton>& button : buttons)
        if (button->GetParent())
            button->RemoveFromParent();
    buttons.clear();
}

void ActionMenu::AppendToDescription(const Brask::String& text) {
    description.Append(" ");
    description.Append(text);
}

void ActionMenu::AppendToAdditionalDescription(const Brask::String& text) {
    additionalDescription.Append(" ");
    additionalDescription.Append(text);
}

// The order of calls is the order of the rows. The returned pointer refers to the button in the
// list, so fields set through it reach the menu.
Brask::Ptr<ActionButton> ActionMenu::AddButton(const char* id, const Brask::String& cost, const Brask::String& text,
                                               bool compact) {
    Brask::Ptr<ActionButton> button(new ActionButton(compact));
    button->id = id;
    button->cost = cost;
    button->text = text;
    buttons.push_back(button);
    return button;
}

Brask::Ptr<ActionButton> ActionMenu::AddCancelDecisionButton() {
    Brask::StringManager* texts = GS();
    return AddButton(ButtonIds::kCancel, "", texts ? texts->Msg("ab-decision-cancel") : Brask::String(), false);
}

// Call it after the last AddButton, since the loop reaches only the buttons present now.
void ActionMenu::SetGenericUI() {
    for (Brask::Ptr<ActionButton>& button : buttons)
        button->AcceptTap(false);
    // The menu takes a tap itself: a tap on its text reaches the scene (the
    // tutorial goes on with it) instead of vanishing at the blocked frame.
    AcceptTap(false);
    SetBlockAllEvents(true);
}

float ActionMenu::ArrangeTopFrame(float textWidth, float centerHeight) {
    topFrame = QOR::Area::Create9Patch("common/ActionFrame_top.png", 0.45f, 0.55f, 0.45f, 0.55f);
    topFrame->SetPosition(0, 0);
    topFrame->SetSize(textWidth + 160, kTopFrameHeight);
    Brask::String text = description;
    if (!additionalDescription.isEmpty() && !text.isEmpty()) {
        text.Append("<br /><br />");
        text.Append(additionalDescription);
    }
    if (text.isEmpty())
        return kTopFrameHeight;
    descriptionLabel = new QOR::BMLabel(FontKeys::kCost, "", true);
    descriptionLabel->SetVAlign(Brask::TextStyle::V_TOP);
    descriptionLabel->SetHAlign(Brask::TextStyle::H_CENTER);
    descriptionLabel->SetMultiline(Brask::TextStyle::WRAP_ANYWHERE);
    descriptionLabel->SetFontSize2Scale(40);
    descriptionLabel->SetColor(kTextR, kTextG, kTextB, 255);
    topFrame->Add(descriptionLabel);
    descriptionLabel->SetPosition(80, 80);
    // The height of 1000 is provisional: the text is measured at its final width, then the real
    // height replaces it.
    descriptionLabel->SetSize(textWidth, 1000);
    descriptionLabel->SetText(text, Brask::TEXT_MODE_RICH);
    descriptionLabel->SetTextAutoresizing(true);
    descriptionLabel->CheckMinimalRealHeight();
    float height = descriptionLabel->GetTextHeight();
    const float scaleY = GetScaleY() > 0 ? GetScaleY() : 1.0f;
    // The room that the list and margins leave for the text, divided by the scale to be in the
    // menu's own units. With a canvas of 1536, scale 1 and three rows (centerHeight 557) the limit
    // is 569; it does not fall below 120.
    const float most = std::max(float(int(VirtualScreenHeight())) / scaleY - 250 - centerHeight - 160, 120.0f);
    height = std::min(height, most);
    descriptionLabel->SetSize(descriptionLabel->GetWidth(), height);
    descriptionLabel->SetTextAutoresizing(true);
    // Text 90 high would give 250 and is raised to 280, with the label at 95; text 300 high gives
    // 460, with the label at 80.
    const float frameHeight = std::max(height + 160, kMinTopFrameHeight);
    topFrame->SetSize(topFrame->GetWidth(), frameHeight);
    descriptionLabel->SetPosition(80, (frameHeight - height) / 2);
    return frameHeight;
}

void ActionMenu::ArrangeList(float textWidth, float listHeight, float centerHeight, bool animate) {
    const float topHeight = topFrame->GetHeight();
    centerFrame = QOR::Area::Create9Patch("common/ActionFrame_center.png", 0.33f, 0.67f, 0.333333f, 0.666666f);
    Add(centerFrame);
    centerFrame->SetPosition(35, topHeight - 20);
    centerFrame->SetSize(textWidth + 90, centerHeight);
    // Rows are 141 high, gap included, while the list takes them over; the later loop sets 135
    // before PrepareCost and PrepareText read the height.
    for (Brask::Ptr<ActionButton>& button : buttons)
        button->SetSize(textWidth - 10, kRowHeight + kRowGap);
    adapter = new ActionButtonListAdapter(this);
    adapter->SetReady(true);
    // A squeezed list: the row cut by the list's edge shrinks to the part that is seen.
    list = new QOR::UIScrollList(QOR::UIScrollList::LIST_SQUEEZED, true, false);
    list->SetSelected(-1, false);
    centerFrame->Add(list);
    list->SetPosition(50, 55);
    list->SetSize(textWidth - 10, listHeight);
    // Without a scene the list is still built, but nothing is registered for its select events.
    if (GameScene* scene = GetVURNScene())
        list->RegisterListener(QOR::UIOnSelectEvent::CLASS_NAME, scene);
    list->SetAdapter(adapter.get());
    list->SetValignCenter(true);

    bottomFrame = QOR::Area::Create3Patch("common/ActionFrame_bottom.png", 0.45f, 0.55f);
    Add(bottomFrame);
    bottomFrame->SetPosition(0, centerFrame->GetY() + centerFrame->GetHeight() - 50);
    bottomFrame->SetSize(GetWidth(), kBottomFrameHeight);
    Add(topFrame);
    for (Brask::Ptr<ActionButton>& button : buttons)
        button->SetSize(textWidth - 10, kRowHeight);
    // The frames overlap by 20 and 50. With a top frame of 280 and one row (centerHeight 275) the
    // centre frame spans 260 to 535 and the bottom frame 485 to 593, the height set here.
    SetSize(GetWidth(), topHeight + centerHeight - 20 + kBottomFrameHeight - 50);

    // Two passes, as the widest cost must be known before a text is placed: widths of 60, 0 and 90
    // start all texts at 135.
    float costWidth = 0;
    for (Brask::Ptr<ActionButton>& button : buttons) {
        button->PrepareCost(false);
        costWidth = std::max(costWidth, button->GetCostWidth());
    }
    for (Brask::Ptr<ActionButton>& button : buttons)
        button->PrepareText(costWidth);
    if (animate) {
        FadeIn(centerFrame.get());
        FadeIn(bottomFrame.get());
    }
    for (Brask::Ptr<ActionButton>& button : buttons) {
        if (button->IsDisabled())
            button->SetTexture("common/ButtonAction1Disabled.png");
        button->SetAlpha(button->IsDisabled() ? kArrangedDisabledAlpha : 255);
    }
}

void ActionMenu::ArrangeAndShow(bool animate) {
    const float textWidth = wide ? kWideTextWidth : kTextWidth;
    const int n = int(buttons.size());
    // Four rows need 558 and fit; five need 699 and are limited to 631.5.
    const float listHeight = n == 0 ? 0 : std::min(n * kRowHeight + (n - 1) * kRowGap, kMaxListHeight);
    // The 55 is the list's offset inside the centre frame, and the 50 is the strip that the bottom
    // frame overlaps.
    const float centerHeight = n == 0 ? 0 : listHeight + 55 + 35 + 50;
    ArrangeTopFrame(textWidth, centerHeight);
    // ArrangeList reads this width for the bottom frame, so it is set first: 1100, or 1760 when
    // wide.
    SetSize(topFrame->GetWidth(), topFrame->GetHeight());
    if (animate)
        FadeIn(topFrame.get());
    if (n == 0) {
        Add(topFrame);
        return;
    }
    ArrangeList(textWidth, listHeight, centerHeight, animate);
}

// Makes no frames and no list: the buttons become direct children of the menu and keep the size
// they were created with.
void ActionMenu::ShowOnly() {
    float costWidth = 0;
    for (Brask::Ptr<ActionButton>& button : buttons) {
        button->PrepareCost(true);
        costWidth = std::max(costWidth, button->GetCostWidth());
    }
    for (Brask::Ptr<ActionButton>& button : buttons)
        button->PrepareText(costWidth);
    SetSize(costWidth, 100);
    for (Brask::Ptr<ActionButton>& button : buttons) {
        Add(button);
        button->SetAlpha(button->IsDisabled() ? kArrangedDisabledAlpha : 255);
    }
}

} // namespace VURN
