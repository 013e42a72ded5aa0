/*
 * Supplies small helpers that rules code shares when it fills a transaction: names for log lines,
 * a leader's culture bonus and the playing of an action card. The bonus is added by one function
 * and logged by another, with the returned amount passed between them.
 */
#include "VURNRulesBuilders.h"

#include "VURNPlayerImage.h"
#include "VURNRulesContext.h"
#include "VURNRulesLog.h"
#include "VURNRulesRecord.h"
#include "VURNRulesText.h"
#include "VURNTransaction.h"

namespace VURN::Rules {

// An unknown card yields its identifier, so the text is not left blank.
Brask::String CardName(const char* identifier) {
    Civil* card = CivilCard(identifier);
    return card ? card->GetMsgName() : Brask::String(identifier);
}

Brask::String LeaderName(const PlayerImage& image) {
    return image.leader ? image.leader->GetMsgName() : Brask::String();
}

// Returns 0 and adds nothing before version 273 or without a leader.
int AddUskavelCulture(const PlayerImage& image, Transaction* transaction, bool useUskavel) {
    if (!useUskavel || Version() < 273 || !image.leader)
        return 0;
    const int culture = image.leader->GetGenericEffect(2);
    transaction->AddChangeCulture(culture);
    return culture;
}

// The two lines are independent: a use that brought no culture logs only the first.
void LogUskavel(const PlayerImage& image, Transaction* transaction, int culture, bool useLine) {
    if (useLine)
        PlayerImage::ActionLogDetail(transaction, GameText("log-use-uskavel", image.Who(), LeaderName(image)));
    if (culture >= 1)
        PlayerImage::ActionLogDetail(transaction, GameText("log-ad-uskavel", image.Who(), culture, LeaderName(image)));
}

void PlayActionCardOfAction(PlayerImage& image, Transaction* transaction, Civil* actionCard, int index, bool log) {
    if (!actionCard)
        return;
    image.AddActionCardPlaying(transaction, actionCard, index, log, -1);
    if (log)
        AddAchievementIfRegistered(transaction, image.GetPlayer(), "n_actions", 1);
}

} // namespace VURN::Rules
