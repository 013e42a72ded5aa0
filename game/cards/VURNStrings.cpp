/*
 * Builds the rich-text pieces that messages are made of: coloured numbers, age names, and prices
 * shown as an amount or a row of pictures. The price functions ask a PlayerImage what the player
 * has, choose between a payable and a short form, and pass plain counts on to the shared helpers
 * that write the markup. A null image is accepted throughout and gives an empty text, a marker
 * text or the short form. Localised text comes through GS, and the functions here fall back to the
 * bare key when it returns null. Nothing is kept between calls; the only player state written is
 * tradeRoutesAllowed, which is restored before the function returns.
 */
#include "VURNStrings.h"

// The event session first: the game object's header needs it complete.
#include "QOREventSession.h"
#include "QORGame.h"

namespace VURN {

// The result is a borrowed pointer that may be null, so the callers here fetch it for each message
// and test it instead of storing it.
Brask::StringManager* GS() {
    QOR::Game* game = QOR::GetQORGame();
    return game ? game->GetStringManager("gameStrings").get() : nullptr;
}

void InsertColor(Brask::String& text, const char* colour) {
    Brask::String opening = Brask::String::Format("<div color='%s'>", colour ? colour : "");
    // The opening tag takes the first mark. The second search then runs on the changed text, so a
    // lone mark sends the closing tag to the end.
    if (text.find('@') >= 0)
        text.replace("@", opening.c_str(), true);
    else
        text = opening + text;
    if (text.find('@') >= 0)
        text.replace("@", "</div>", true);
    else
        text.Append("</div>");
}

namespace {

Brask::String amountWithPicture(int n, const char* picture) {
    return Brask::String::Format("%d<img src='GameScene/%s.png' height='f' />", n, picture);
}

} // namespace

Brask::String GetSimpleScienceCostString(int n) { return amountWithPicture(n, "science"); }
Brask::String GetSimpleFoodCostString(int n) { return amountWithPicture(n, "food"); }
Brask::String GetSimpleResourceCostString(int n) { return amountWithPicture(n, "resources"); }

} // namespace VURN

#include "BraskStringManager.h"
#include "VURNPlayerImage.h"

#include <algorithm>

namespace VURN {

// A negative number brings its own minus sign, so only zero and above need the written plus.
Brask::String GetBonusUncolored(int n) { return Brask::String::Format(n >= 0 ? "+%d" : "%d", n); }

Brask::String GetBonusNumber(int n) {
    const char* colour = n > 0 ? "c0ffc0" : n < 0 ? "ff8080" : "e0e0c0";
    return Brask::String::Format("<div color='%s'>", colour) + GetBonusUncolored(n) + Brask::String("</div>");
}

// No dark ink in the table is also a light one, so the order of the pairs does not matter and a
// second pass changes nothing. A new pair must keep to this, or one ink would be swapped twice.
// The search is for the bare six digits, not for a colour attribute.
void DarkenMessageInks(Brask::String& text) {
    // Each dark ink reads at 4.5 : 1 or more on the cream of the board's
    // notes; the light ones read at 1 : 1 to 4.3 : 1 there.
    static const char* const kInks[][2] = {
        // gains, losses, nothing (GetBonusNumber)
        {"c0ffc0", "1a5e1a"}, {"ff8080", "a02020"}, {"e0e0c0", "55553a"},
        // civil cards by kind (Civil::GetMsgColor)
        {"cc9955", "7a5020"}, {"c0c0c0", "555555"}, {"ff3333", "a01c1c"}, {"33ccff", "0a5c86"},
        {"cc66ff", "6e2c9c"}, {"66ff00", "285c00"}, {"ff9900", "8a4600"}, {"ffe060", "6a5200"},
        // military cards by kind (Military::GetMsgColor)
        {"55aa00", "2e6200"}, {"cc3366", "9a1e48"}, {"996633", "74481c"}, {"666666", "555555"},
        {"3355ee", "2a46c0"}, {"009999", "006262"}, {"cc9900", "745400"}};
    for (const auto& ink : kInks)
        text.replaceAll(ink[0], ink[1]);
}

void LightenMessageInks(Brask::String& text) {
    // Only the inks under 5 : 1 on the button's brown; the others read
    // there already (the red of the urban buildings read at 3.4 : 1).
    static const char* const kInks[][2] = {
        // civil cards by kind (Civil::GetMsgColor)
        {"cc9955", "cd9b58"}, {"ff3333", "ff7c7c"}, {"cc66ff", "d582ff"},
        // military cards by kind (Military::GetMsgColor)
        {"55aa00", "6eb726"}, {"cc3366", "e28ba8"}, {"996633", "bf9f7e"}, {"666666", "a5a5a5"},
        {"3355ee", "8da0f5"}, {"009999", "42b4b4"}, {"cc9900", "ce9d0a"}};
    for (const auto& ink : kInks)
        text.replaceAll(ink[0], ink[1]);
}

// Without a texts table the key itself is shown, so age 2 reads "age2".
Brask::String GetAgeString(int age) {
    Brask::String key = Brask::String::Format("age%d", age);
    Brask::StringManager* texts = GS();
    return texts ? texts->Msg(key) : key;
}

} // namespace VURN

namespace VURN {

Brask::String GetAgeListString(std::vector<int> ages) {
    if (ages.empty())
        return Brask::String();
    Brask::StringManager* texts = GS();
    // One age has a message of its own that takes the name as a plain argument; two or more go in
    // as a list, in the given order and with duplicates kept.
    if (ages.size() == 1)
        return texts ? texts->Msg(Brask::String("log-age-add"), GetAgeString(ages[0])) : Brask::String("log-age-add");
    Brask::StringManager::StringList names;
    for (int age : ages)
        names.push_back(GetAgeString(age));
    return texts ? texts->Msg(Brask::String("log-ages-add"), names) : Brask::String("log-ages-add");
}

namespace {

// These begin in the middle of a tag: appendPictures writes the "<img " and, where needed, the
// overlap before them.
const char* const kUskavelPicture = "s='GameScene/uskavel.png' height='f' />";
const char* const kCivilPicture = "s='GameScene/action_ball_civil.png' height='f' />";
const char* const kMilitaryPicture = "s='GameScene/action_ball_military.png' height='f' />";
const char* const kMissingCivilPicture = "s='GameScene/white_actionX.png' height='f' />";
const char* const kMissingMilitaryPicture = "s='GameScene/red_actionX.png' height='f' />";

// Overlap depends on whether the row is empty, not on the loop index, so pictures of a later kind
// also overlap those already there. A count of zero or below adds nothing.
void appendPictures(Brask::String& row, int count, const char* picture) {
    for (int i = 0; i < count; ++i) {
        const bool first = row.isEmpty();
        row.Append("<img ");
        if (!first)
            row.Append(Brask::String::Format("pl='-%d%%' ", 50));
        row.Append(picture);
    }
}

bool uskavelMark(const PlayerImage* image) { return image && image->civilActionDiscount != 0; }

Brask::String redAmount(int n, const char* picture) {
    return Brask::String::Format("<div color='ff8080'>%d</div><img src='GameScene/%s.png' height='f' />", n, picture);
}

} // namespace

Brask::String GetGenericActionsString(int civil, int military, int missingCivil, int missingMilitary,
                                      bool withUskavel) {
    Brask::String row;
    if (withUskavel) {
        appendPictures(row, 1, kUskavelPicture);
        // The mark replaces a picture, so the row keeps its length: 2 civil and 1 missing become
        // the mark and 2 civil, while 3 civil and none missing also become the mark and 2 civil.
        // With no civil action either, the count drops to -1, which draws nothing.
        if (missingCivil >= 1)
            --missingCivil;
        else
            --civil;
    }
    appendPictures(row, civil, kCivilPicture);
    appendPictures(row, military, kMilitaryPicture);
    appendPictures(row, missingCivil, kMissingCivilPicture);
    appendPictures(row, missingMilitary, kMissingMilitaryPicture);
    return row;
}

Brask::String GetCivilActionCostString(PlayerImage* image, int n) {
    if (!image)
        return Brask::String();
    const int c = image->GetCivilActions();
    if (c >= n)
        return GetGenericActionsString(n, 0, 0, 0, uskavelMark(image));
    // Exactly one action short, a military one may stand in: with 2 civil actions and a price of 3
    // the row shows 2 civil and 1 military.
    if (n == c + 1 && image->CanUseSelivorus())
        return GetGenericActionsString(n - 1, 1, 0, 0, uskavelMark(image));
    return GetCivilActionShortageString(image, n);
}

Brask::String GetCivilActionShortageString(PlayerImage* image, int n) {
    if (image) {
        const int c = image->GetCivilActions();
        const bool selivorus = image->CanUseSelivorus();
        if (!selivorus && n > c)
            return GetGenericActionsString(c, 0, n - c, 0, uskavelMark(image));
        if (selivorus && n > c + 1)
            return GetGenericActionsString(c, 1, n - c - 1, 0, uskavelMark(image));
    }
    return Brask::String("[ILLEGAL ACTION SHORTAGE]");
}

// A null image counts as no actions, so the whole price is shown as missing. With 1 action and a
// price of 3 the row is 1 military and 2 missing.
Brask::String GetMilitaryActionCostString(PlayerImage* image, int n) {
    const int m = image ? image->GetMilitaryActions() : 0;
    return GetGenericActionsString(0, std::min(m, n), 0, m < n ? n - m : 0, false);
}

Brask::String PoliticsCostString(PlayerImage* image, int n) {
    return n == 0 ? Brask::String() : GetMilitaryActionCostString(image, n);
}

Brask::String GetRevolutionActionCostString(PlayerImage* image) {
    if (!image)
        return Brask::String();
    if (image->HasALeader("FELANDRE_DRAVENHOLT"))
        return GetMilitaryActionCostString(image, image->GetRevolutionCostDravnholt());
    // The price is the player's total of civil actions, not what is left, so actions already spent
    // show up as missing.
    return GetCivilActionCostString(image, image->GetCivilActionsTotal());
}

Brask::String GetScienceCostString(PlayerImage* image, Civil* tech, bool revolution) {
    if (image && image->CanPayTechCost(tech, revolution))
        return GetSimpleScienceCostString(image->GetTechCost(tech, revolution, false));
    return GetScienceShortageString(image, tech, revolution);
}

// Shows the full price in red, not the part that is lacking; a null image gives a red 0.
Brask::String GetScienceShortageString(PlayerImage* image, Civil* tech, bool revolution) {
    return redAmount(image ? image->GetTechCost(tech, revolution, false) : 0, "science");
}

Brask::String GetResourceCostString(PlayerImage* image, int n, Civil* card) {
    if (!image)
        return GetResourceShortageString(image, n);
    // The price shows what the player's own resources pay: the exchange is
    // left out of the question and the switch put back as it was.
    const bool allowed = image->tradeRoutesAllowed;
    image->tradeRoutesAllowed = false;
    // The answer is held in a local so that the switch is restored before either text is built and
    // returned.
    const bool canPay = image->CanPayResources(n, card);
    image->tradeRoutesAllowed = allowed;
    return canPay ? GetSimpleResourceCostString(n) : GetResourceShortageString(image, n);
}

Brask::String GetResourceShortageString(PlayerImage*, int n) { return redAmount(n, "resources"); }

Brask::String GetFoodCostString(PlayerImage* image, int n) {
    return image && image->CanPayFood(n) ? GetSimpleFoodCostString(n) : GetFoodShortageString(image, n);
}

Brask::String GetFoodShortageString(PlayerImage*, int n) { return redAmount(n, "food"); }

Brask::String GetFreeWorkerCostString(PlayerImage* image) {
    return Brask::String(image && image->HasFreeWorker() ? "<img src='GameScene/TokenYellow.png' height='f' />"
                                                         : "<img src='GameScene/TokenYellowX.png' height='f' />");
}

} // namespace VURN
