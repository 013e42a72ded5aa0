/*
 * Turns text changes in a combo box into login queries and fills its list from the responses. A
 * change event sends the current text and raises pendingAnswers; a response lowers it, rebuilds
 * the list and ends in a select event, a nothing-selected event or neither. The list strings and
 * userIds are filled in step, so a row number is also the index of its user id, which
 * GetSelectedUserId relies on.
 */
#include "QORUserFindAutocomplete.h"

#include "BraskBaseGame.h"
#include "QORAskAutocompleteLoginMsg.h"
#include "QORAutocompleteLoginResponseMsg.h"
#include "QORUserRelations.h"

namespace QOR {

UserFindAutocomplete::UserFindAutocomplete(Type type, uint8_t r, uint8_t g, uint8_t b, uint8_t a)
    : UIComboBox("", FIT_NONE, nullptr), type(type) {
    SetTextColor(r, g, b, a);
    SetExpandDirection(EXPAND_UP);
    SetAdapter(new UIStringAdapter(nullptr));
    SetClearButton("X", 200, 0, 0, 255);
    clearButtonOnlyWhenFocused = true;
    UpdateLabel(padding);
    if (Brask::BaseGame* game = Brask::GetGame())
        game->RegisterNetMsgListener(AutocompleteLoginResponseMessage_ClassName, this, 2);
}

UserFindAutocomplete::~UserFindAutocomplete() = default;

// Null without a game, without the provider or when it is of another class; ShowID then hides the
// own user only.
UserRelations* UserFindAutocomplete::Relations() const {
    Brask::BaseGame* game = Brask::GetGame();
    Brask::Ptr<Brask::DataProvider> provider = game ? game->GetDataProvider(UserRelations::CLASS_NAME) : nullptr;
    return provider && provider->Is(UserRelations::CLASS_NAME) ? static_cast<UserRelations*>(provider.get())
                                                               : nullptr;
}

void UserFindAutocomplete::SetAutocompleteLineHeight(float height) {
    if (adapter)
        adapter->itemHeight = height;
}

bool UserFindAutocomplete::ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) {
    if (event && event->Is(UIInputChangeEvent::CLASS_NAME))
        SendAskAutocompleteLogin();
    return UIComboBox::ProcessGesture(sender, event);
}

void UserFindAutocomplete::SendAskAutocompleteLogin() {
    AskAutocompleteLoginMessage ask(text);
    // Only a send that succeeds is counted: a failed one would get no answer, and pendingAnswers
    // would stay above 0 and keep IsAnswered false.
    if (Brask::BaseGame* game = Brask::GetGame())
        if (game->SendMessageObject(ask, nullptr, false))
            ++pendingAnswers;
}

bool UserFindAutocomplete::ProcessNetMessage(const Brask::NetMessage& message) {
    if (message.Is(AutocompleteLoginResponseMessage_ClassName))
        ProcessAutocompleteResponse(static_cast<const AutocompleteLoginResponseMessage&>(message));
    return false;
}

void UserFindAutocomplete::ProcessAutocompleteResponse(const AutocompleteLoginResponseMessage& response) {
    // Lowered before the adapter check, so the count stays right without an adapter; the guard
    // keeps an unasked answer from making it negative.
    if (pendingAnswers > 0)
        --pendingAnswers;
    if (!adapter)
        return;
    userIds.clear();
    // Only the text at this moment decides the automatic choice: an answer
    // to an older text is shown all the same.
    const Brask::String current = text;
    int match = -1;
    bool holdsTyped = false;
    std::vector<Brask::String> logins;
    for (const auto& [userId, login] : response.GetLogins()) {
        // Equal length plus a prefix match means the whole login is equal ignoring case: "anna"
        // matches "Anna" but not "Annabel". Done before ShowID so that hidden users count too.
        holdsTyped = holdsTyped ||
                     (login.getLength() == current.getLength() && login.StartsWith(current.c_str(), false));
        if (!ShowID(userId))
            continue;
        // This test is exact in case, and the size before the push is the row the login will get:
        // 2 after two shown users.
        if (login == current)
            match = int(userIds.size());
        logins.push_back(login);
        userIds.push_back(userId);
    }
    adapter->ClearStrings();
    adapter->AddStrings(logins, false);
    // Answers come in the order of the asks: once none is on its way, this
    // one answers the text as it stands.
    if (pendingAnswers == 0) {
        answeredText = current;
        answerHoldsTypedLogin = holdsTyped;
    }
    if (match < 0) {
        if (pendingAnswers == 0 && !current.isEmpty())
            InvokeListeners(UIOnNothingSelectedEvent::CLASS_NAME, &nobodyEvent);
        return;
    }
    // Selected before the event is raised, so that a listener calling GetSelectedUserId gets this
    // user.
    dropDownList->SetSelected(match, false);
    InvokeListeners(UIOnSelectEvent::CLASS_NAME, dropDownList->GetSelectEvent());
}

bool UserFindAutocomplete::ShowID(int userId) const {
    if (userId == ownUserId)
        return false;
    const UserRelations* relations = Relations();
    if (!relations || !relations->GetRelation(userId))
        return true;
    if (type == ANY_USER)
        return true;
    if (relations->IsIgnored(userId))
        return false;
    return type != NEW_FRIEND || !(relations->IsFriend(userId) || relations->IsRequestForMe(userId));
}

int UserFindAutocomplete::GetSelectedUserId() const {
    const int row = dropDownList ? dropDownList->GetSelectedIndex() : -1;
    return row >= 0 && row < int(userIds.size()) ? userIds[size_t(row)] : -1;
}

} // namespace QOR
