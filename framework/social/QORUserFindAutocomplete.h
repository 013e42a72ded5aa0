#pragma once
// A one-line input that finds other users by login: every change of the
// text asks the game server for logins that begin with it, and the answer
// fills the suggestion list, in ascending user id, without the users the
// input's type leaves out. Picking a suggestion, or an answer that holds
// the typed login itself, raises "UIOnSelectEvent"; the owner then reads
// the chosen user with GetSelectedUserId. An answer to the text as it
// stands that selects nobody raises "UIOnNothingSelectedEvent", so that the
// owner can say that nobody has that login (AnswerHoldsTypedLogin false).
// Main thread only.
#include "BraskNetMessagesListener.h"
#include "QORUIComboBox.h"
#include "QORUIScrollList.h"

#include <vector>

namespace QOR {

class AutocompleteLoginResponseMessage;
class UserRelations;

class UserFindAutocomplete : public UIComboBox, public Brask::NetMessagesListener {
public:
    // Who is never offered besides the own user.
    enum Type : int32_t {
        ANY_USER = 0,
        SKIP_IGNORED = 1, // users the signed-in player ignores
        NEW_FRIEND = 2,   // also friends and open friend requests to the player
    };

    // Registers for the server's answers with the running game.
    UserFindAutocomplete(Type type, uint8_t r, uint8_t g, uint8_t b, uint8_t a);
    ~UserFindAutocomplete() override;

    using UIComboBox::ProcessGesture;
    // Every change of the text asks the server at once.
    bool ProcessGesture(Brask::GestureAccepter* sender, const Brask::GestureEvent* event) override;
    // Never consumes the message.
    bool ProcessNetMessage(const Brask::NetMessage& message) override;

    void SetAutocompleteLineHeight(float height);
    void SendAskAutocompleteLogin();
    void ProcessAutocompleteResponse(const AutocompleteLoginResponseMessage& response);
    // Whether the user may be suggested.
    bool ShowID(int userId) const;

    Type GetType() const { return type; }
    // The user id of each suggestion, in list order.
    const std::vector<int32_t>& GetUserIds() const { return userIds; }
    // The user of the selected suggestion; -1 when none is selected.
    int GetSelectedUserId() const;
    // The server has answered for the text as it stands (no ask is on its way).
    bool IsAnswered() const { return pendingAnswers == 0 && answeredText == text; }
    // The last answer holds a user whose login is the typed text, ignoring
    // case, whether or not the input's type offers that user.
    bool AnswerHoldsTypedLogin() const { return answerHoldsTypedLogin; }

    // The signed-in user's id, never offered; the owner sets it.
    int32_t ownUserId = 0;

private:
    // The game's relations provider, looked up when needed so that no link
    // outlives it; none without one.
    UserRelations* Relations() const;

    Type type;
    std::vector<int32_t> userIds;
    // Asks sent and not yet answered; the server answers them in order.
    int pendingAnswers = 0;
    Brask::String answeredText;
    bool answerHoldsTypedLogin = false;
    UIOnNothingSelectedEvent nobodyEvent;
};

} // namespace QOR
