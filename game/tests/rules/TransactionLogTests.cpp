// A performed transaction's lines in the game log: markers step the
// indentation, a big indent three steps at a time, and the writer answers
// the log's entry count.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "QORLogArea.h"
#include "VURNGameScene.h"
#include "VURNGameSession.h"
#include "VURNRulesTestWorld.h"
#include "VURNTransaction.h"

TEST(TransactionLog, MarkersStepTheIndentBigOnesThreeAtATimeAndTheCountIsAnswered) {
    VURNTest::RulesWorld world;
    world.session->InitGame();
    QOR::Log& log = *world.session->GetVURNGameScene()->GetLogArea()->GetLog();
    const int start = log.GetEntriesCount();
    const int base = log.currentIndentLevel;

    Brask::Ptr<VURN::Transaction> t(new VURN::Transaction());
    t->LogMsg("top");
    t->LogBigIndent();
    t->LogMsg("detail");
    t->LogMsgIndented("deeper");
    t->LogBigUnindent();
    t->LogMsg("back");
    EXPECT_EQ(t->DoLogging(), start + 4);

    std::vector<std::pair<std::string, int>> lines;
    for (int i = start; i < log.GetEntriesCount(); ++i)
        lines.emplace_back(log.GetEntryText(i).c_str(), log.GetEntry(i)->indentLevel - base);
    EXPECT_EQ(lines, (std::vector<std::pair<std::string, int>>{{"top", 0}, {"detail", 3}, {"deeper", 4}, {"back", 0}}));

    t->UndoLogging();
    EXPECT_EQ(log.GetEntriesCount(), start);
    EXPECT_EQ(t->RedoLogging(), start + 4);
}
