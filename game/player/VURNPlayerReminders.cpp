// The seat's side of the decisions a player owes: every change to the rules
// image's queues goes through here, and the seat keeps one reminder per
// queued action in the bar, in the queues' order (wars first).
#include "VURNPlayer.h"

#include "VURNCardRow.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNGameSessionStates.h"
#include "VURNInvisibleDeck.h"
#include "VURNMilitary.h"
#include "VURNMilitaryCard.h"
#include "VURNPlayerArea.h"
#include "VURNReminder.h"

#include <algorithm>

namespace VURN {

namespace {

constexpr float kReminderGap = 20;

// The music follows the reminders: war music while a war waits.
void restartMusic() {
    if (GameSession* session = GetVURNGameSession())
        session->StartCorrespondingMusic();
}

void reportInconsistency(const char* text) {
    if (GameSession* session = GetVURNGameSession())
        session->ConsistencyCheck(false, text);
}

// The action the session's current state is resolving; null when none.
UnresolvedAction* currentlyResolvedAction() {
    GameSession* session = GetVURNGameSession();
    if (!session)
        return nullptr;
    auto* state = dynamic_cast<GameSession::BaseState*>(session->GetCurrentState().get());
    return state ? state->GetCurrentlyResolvedAction() : nullptr;
}

} // namespace

// Inside a BoardOnly scope the atomic executor has already changed the
// image's queues: these operations then only bring the reminders in step.

void Player::AddUnresolvedAction(UnresolvedAction* action, bool next) {
    if (boardOnly) {
        SyncRemindersWithImage();
        return;
    }
    // A war already queued is refused too: a second entry would show it twice.
    if (!action || image->HasUnresolvedAction(action) || image->IsInSpecificWar(action))
        return;
    const int index = next ? image->AddUnresolvedActionAfterCurrentlyResolved(action) : image->AddUnresolvedAction(action);
    insertReminder(action, index);
}

void Player::RemoveUnresolvedAction(UnresolvedAction* action) {
    if (!boardOnly && action)
        image->RemoveUnresolvedAction(action);
    RemoveReminder(action);
    updateWarSky();
}

void Player::ResolveAction(UnresolvedAction* action) {
    if (!action)
        return;
    if (!boardOnly) {
        resolvedActions.emplace_back(action);
        image->RemoveUnresolvedAction(action);
        image->ClearEventChoices();
    }
    updateWarSky();
    RemoveReminder(action);
}

void Player::ResolveCurrentAction() {
    if (boardOnly) {
        SyncRemindersWithImage();
        return;
    }
    UnresolvedAction* current = image->GetCurrentUnresolvedAction();
    if (!current) {
        reportInconsistency("ResolveCurrentAction - no decision to resolve");
        return;
    }
    ResolveAction(current);
    image->nextUnresolvedIndex = std::max(0, image->nextUnresolvedIndex - 1);
}

void Player::ResolveCurrentWar() {
    if (boardOnly) {
        SyncRemindersWithImage();
        return;
    }
    UnresolvedAction* war = image->GetNextWarToBeResolved();
    if (!war) {
        reportInconsistency("ResolveCurrentWar - no war to resolve");
        return;
    }
    ResolveAction(war);
}

void Player::UndoResolveCurrentAction() {
    if (boardOnly) {
        // The executor has put the decision back at the front of its queue:
        // it is the front entry the bar shows no reminder for.
        auto unreminded = [&](const std::vector<Brask::Ptr<UnresolvedAction>>& queue) -> UnresolvedAction* {
            if (queue.empty() || std::any_of(reminders.begin(), reminders.end(), [&](const Brask::Ptr<Reminder>& r) {
                    return r && r->GetAction() == queue.front().get();
                }))
                return nullptr;
            return queue.front().get();
        };
        UnresolvedAction* undone = unreminded(image->unresolvedActions);
        leadingAction = undone ? undone : unreminded(image->wars);
        SyncRemindersWithImage();
        return;
    }
    if (resolvedActions.empty()) {
        reportInconsistency("UndoResolveCurrentAction - no resolved decision");
        return;
    }
    Brask::Ptr<UnresolvedAction> action = resolvedActions.back();
    resolvedActions.pop_back();
    image->AddUnresolvedActionToFront(action.get());
    // The decision brought back is the one the player was just dealing with,
    // so its reminder leads the bar, even while wars wait behind it.
    leadingAction = action;
    insertReminder(action.get(), 0);
}

void Player::SyncRemindersWithImage() {
    if (leadingAction && !image->HasUnresolvedAction(leadingAction.get()) && !image->IsInSpecificWar(leadingAction.get()))
        leadingAction = nullptr;
    std::vector<Brask::Ptr<Reminder>> synced;
    auto take = [&](const std::vector<Brask::Ptr<UnresolvedAction>>& queue, bool lead) {
        for (const Brask::Ptr<UnresolvedAction>& action : queue) {
            if (!lead && action == leadingAction)
                continue; // taken first
            auto found = std::find_if(reminders.begin(), reminders.end(),
                                      [&](const Brask::Ptr<Reminder>& r) { return r && r->GetAction() == action.get(); });
            if (found != reminders.end()) {
                synced.push_back(*found);
                *found = nullptr; // each reminder serves one entry
            } else {
                synced.emplace_back(new Reminder(action.get(), this));
            }
        }
    };
    // The decision whose resolution was undone is the one the player was
    // just dealing with: it leads, as it does outside the executor.
    if (leadingAction)
        take({leadingAction}, true);
    take(image->wars, false);
    take(image->unresolvedActions, false);
    for (const Brask::Ptr<Reminder>& gone : reminders) {
        if (gone)
            gone->RemoveFromParent();
    }
    reminders = std::move(synced);
    ArrangeReminders();
    restartMusic();
    updateWarSky();
}

void Player::insertReminder(UnresolvedAction* action, int index) {
    Brask::Ptr<Reminder> reminder(new Reminder(action, this));
    index = std::clamp(index, 0, (int)reminders.size());
    reminders.insert(reminders.begin() + index, reminder);
    ArrangeReminders();
    restartMusic();
    updateWarSky();
}

// The war sky over the tableau shows exactly while a war waits.
void Player::updateWarSky() {
    if (playerArea)
        playerArea->SetWarSkyVisible(image->IsInWar());
}

void Player::DiscardDeclaredWarCard() {
    if (!declaredWarCard) {
        reportInconsistency("DiscardDeclaredWarCard - no declared war card");
        return;
    }
    Brask::Ptr<MilitaryCard> card = declaredWarCard;
    Brask::Ptr<GameScene> scene = GetSessionScene();
    const Military* war = card->GetMilitary();
    if (QOR::CardDeck* pile = scene && war ? scene->GetMilitaryDiscard(war->GetAge()) : nullptr)
        pile->AddCardToDeck(card.get(), true);
    AddToMyMilitaryDiscard(card);
    AddToAllOtherPlayersMilitaryDiscard(card);
    declaredWarCard = nullptr;
}

void Player::UndiscardDeclaredWarCard(int age) {
    Brask::Ptr<GameScene> scene = GetSessionScene();
    QOR::CardDeck* pile = scene ? scene->GetMilitaryDiscard(age) : nullptr;
    Brask::Ptr<QOR::Card> top = pile ? pile->TakeTopCard() : nullptr;
    Brask::Ptr<MilitaryCard> card(dynamic_cast<MilitaryCard*>(top.get()));
    if (!card) {
        reportInconsistency("UndiscardDeclaredWarCard - the discard pile has no military card on top");
        if (top)
            pile->AddCardToDeck(top.get(), true);
        return;
    }
    RemoveFromMyMilitaryDiscard(card.get());
    RemoveFromAllOtherPlayersMilitaryDiscard(card.get());
    declaredWarCard = card;
}

void Player::ArrangeReminders() {
    if (remindersHeld || !reminderBar)
        return;
    const float H = reminderBar->GetHeight();
    float x = 0;
    for (const Brask::Ptr<Reminder>& reminder : reminders) {
        const float w = reminder->GetWidth();
        if (!reminder->GetParent()) {
            // A new reminder appears at its place and fades in.
            reminder->SetPivot(0.5f, 0.5f);
            const float scale = H / reminder->GetHeight();
            reminder->SetScaleXY(scale, scale);
            reminderBar->Add(Brask::Ptr<QOR::Component>(reminder.get()), x + w * scale / 2, H / 2);
            reminder->SetAlpha(0);
        }
        const float s = reminder->GetScaleX();
        reminder->clearAnimations();
        reminder->BeginAnimation();
        reminder->SetPosition(x + w * s / 2, H / 2);
        reminder->SetAlpha(255);
        reminder->AddAnimationKeyframe(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
        x += w * s + kReminderGap;
    }
}

void Player::RemoveReminder(UnresolvedAction* action) {
    auto found = std::find_if(reminders.begin(), reminders.end(),
                              [action](const Brask::Ptr<Reminder>& reminder) { return reminder->GetAction() == action; });
    if (found != reminders.end()) {
        (*found)->RemoveFromParent();
        reminders.erase(found);
    }
    ArrangeReminders();
    restartMusic();
}

void Player::RemindersInZoomArea() {
    Brask::Ptr<GameScene> scene = GetSessionScene();
    if (!reminderBar || !scene || !scene->GetCardRow())
        return;
    reminderBar->BeginAnimation();
    reminderBar->SetPosition(scene->GetCardRow()->GetLeft() + 10, 100);
    reminderBar->AddAnimationKeyframe(QOR::Component::ANIM_DURATION, Brask::ANIM_EASE_LINEAR, Brask::ANIM_EASE_LINEAR);
}

void Player::RemindersOutZoomArea() {
    Brask::Ptr<GameScene> scene = GetSessionScene();
    if (!reminderBar || !scene || !scene->GetCardRow())
        return;
    const CardRow& row = *scene->GetCardRow();
    reminderBar->BeginAnimation();
    reminderBar->SetPosition(row.GetLeft() + 60 + 190 * scene->GetUIScaling(), row.GetBottom() + 18);
}

Reminder* Player::FindReminderByMilitary(const Military* card) const {
    for (const Brask::Ptr<Reminder>& reminder : reminders) {
        if (reminder->GetAction() && reminder->GetAction()->GetMilitary() == card)
            return reminder.get();
    }
    return nullptr;
}

Reminder* Player::GetCurrentReminder() const {
    const UnresolvedAction* current = currentlyResolvedAction();
    if (!current)
        return nullptr;
    for (const Brask::Ptr<Reminder>& reminder : reminders) {
        if (reminder->GetAction() == current)
            return reminder.get();
    }
    return nullptr;
}

Reminder* Player::GetReminderOnIndex(int index) const {
    return index >= 0 && index < (int)reminders.size() ? reminders[(size_t)index].get() : nullptr;
}

void Player::MakeActiveReminderPulsing() {
    const UnresolvedAction* current = currentlyResolvedAction();
    if (!reminders.empty() && current && reminders.front()->GetAction() == current)
        reminders.front()->SetPulsing(true);
}

} // namespace VURN
