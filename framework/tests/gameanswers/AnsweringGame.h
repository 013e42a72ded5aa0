/*
 * Replaces the outgoing hooks of the test game with ones that append to public vectors, so a test
 * drives the game and then compares what was recorded. The send hooks return true and pass nothing
 * on to the base class, so the caller goes on as after a successful send. Entries pile up in call
 * order until a test clears them, so a count covers everything since the last clear.
 */
#pragma once
// A framework game that records what it would tell the server and show the
// player: configuration notices, typed messages, popups and load requests.
#include "BraskNetMessageConfig.h"
#include "BraskNetMessageObject.h"
#include "QORTestGame.h"

#include <string>
#include <vector>

namespace GameAnswersTest {

class AnsweringGame : public QORTest::TestGame {
public:
    struct Typed {
        std::string type;
        Brask::Ptr<Brask::ConfigMapping> data;
    };

    bool SendConfigEvent(Brask::NetMessageConfig*, const char* query, unsigned short*, bool) override {
        queries.push_back(query);
        return true;
    }
    bool SendMessageObject(Brask::NetMessageObject& message, unsigned short*, bool) override {
        // The content is taken out during the call, as only a reference to the message comes in. A
        // tree that is missing or not a map leaves data null, so check it before reading.
        Brask::Ptr<Brask::Config> tree = message.CreateDataConfig(350);
        typed.push_back({message.GetQORClassName(), tree && tree->IsMap() ? Brask::Ptr<Brask::ConfigMapping>(&tree->AsMapping())
                                                                          : Brask::Ptr<Brask::ConfigMapping>()});
        return true;
    }
    void OnLoadSessionRequestSend(const Brask::SessionId& id) override { loadRequests.push_back(id.id); }

    void CreateAndShowLiveJoinPopup(const Brask::String& login, const Brask::String& name, bool) override {
        popups.push_back("join " + std::string(login.c_str()) + " " + name.c_str());
    }
    void CreateAndShowliveFullPopup(const Brask::String& login, const Brask::String& name, bool) override {
        popups.push_back("full " + std::string(login.c_str()) + " " + name.c_str());
    }
    void CreateAndShowLiveStartedPopup(const Brask::String& name, const Brask::SessionId& id) override {
        popups.push_back("started " + std::string(name.c_str()) + " " + std::to_string(id.id));
    }

    std::vector<std::string> queries;
    std::vector<Typed> typed;
    std::vector<int> loadRequests;
    std::vector<std::string> popups;
};

} // namespace GameAnswersTest
