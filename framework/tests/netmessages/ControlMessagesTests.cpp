// The remote-control messages: the command's output format, which data
// mapping each keeps, and the class tests of the command and response.
#include <gtest/gtest.h>

#include "BraskConfig.h"
#include "QORControlMsg.h"

namespace {

using Brask::Ptr;

TEST(ControlMessages, OutputFormatIsFullOnlyForTheWordItself) {
    // Upper, capitalised and lower case all count as the word, but nothing is trimmed: "full "
    // with its trailing space gives 0. Empty and unknown text also give 0 and not an error.
    const std::vector<std::pair<const char*, int>> rows = {{"FULL", 1}, {"Full", 1}, {"full", 1},
                                                           {"full ", 0}, {"", 0}, {"short", 0}};
    for (const auto& [text, expected] : rows)
        EXPECT_EQ(QOR::ControlCommandMsg::ConvertOutputFormat(text), expected) << '"' << text << '"';
}

TEST(ControlMessages, DataMappingsAcrossReadAndWrite) {
    struct Row {
        const char* what;
        const char* yaml;
        bool commandKeepsData;
        bool responseKeepsData;
    };
    // Both messages read the same tree, each looking at its own data key. A sequence does not
    // count as data: the command then writes no mapping, while the response still has the one it
    // was made with.
    const std::vector<Row> rows = {
        {"no data keys", "{command: stats}", false, true},
        {"data as sequences", "{command: stats, customData: [1], responseData: [1]}", false, true},
        {"data as mappings", "{command: stats, customData: {a: 1}, responseData: {a: 1}}", true, true},
    };
    for (const Row& row : rows) {
        Ptr<Brask::Config> tree = Brask::Config::LoadFromYamlString(row.yaml);
        // New messages for each row, so that a mapping kept from an earlier row can't pass for one
        // read from this one.
        Ptr<QOR::ControlCommandMsg> command(new QOR::ControlCommandMsg());
        command->Init(tree.get());
        EXPECT_EQ(command->command, "stats") << row.what;
        Ptr<Brask::Config> commandTree = command->CreateDataConfig(0);
        EXPECT_EQ(commandTree->AsMapping().HasMap("customData"), row.commandKeepsData) << row.what;
        // No row gives an output format, yet the command writes the key each time.
        EXPECT_TRUE(commandTree->AsMapping().HasKey("outputFormat")) << row.what;

        Ptr<QOR::ControlResponseMsg> response(new QOR::ControlResponseMsg());
        response->Init(tree.get());
        Ptr<Brask::Config> responseTree = response->CreateDataConfig(0);
        EXPECT_EQ(responseTree->AsMapping().HasMap("responseData"), row.responseKeepsData) << row.what;
    }
    // Without "responseData" the fresh response writes its empty mapping.
    Ptr<QOR::ControlResponseMsg> fresh(new QOR::ControlResponseMsg());
    // The size is read through the value, so the key itself must be there, with nothing in it.
    EXPECT_EQ(fresh->CreateDataConfig(0)->AsMapping().GetValue("responseData")->GetSize(), 0);
}

TEST(ControlMessages, ClassTestsAndRouting) {
    Ptr<QOR::ControlCommandMsg> command(new QOR::ControlCommandMsg());
    Ptr<QOR::ControlResponseMsg> response(new QOR::ControlResponseMsg());
    EXPECT_TRUE(command->Is(QOR::ControlMsg::CLASS_NAME));
    EXPECT_TRUE(command->Is(QOR::ControlCommandMsg::CLASS_NAME));
    // The response is not a ControlMsg, only a net message: code that tests for ControlMsg catches
    // the command and misses the response.
    EXPECT_FALSE(response->Is(QOR::ControlMsg::CLASS_NAME));
    EXPECT_TRUE(response->Is(Brask::NetMessageObject_ClassName));
    // The two also differ in routing: the command has directive 0, the response -1.
    EXPECT_EQ(command->GetRoutingDirectiveType(), 0);
    EXPECT_EQ(response->GetRoutingDirectiveType(), -1);
    EXPECT_STREQ(command->GetQORClassName(), "QOR_ControlCommandMsg");
    EXPECT_STREQ(response->GetQORClassName(), "QOR_ControlResponseMsg");
}

} // namespace
