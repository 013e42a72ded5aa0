#pragma once
// A game object for the chat, relation and users-cache tests: it keeps the
// messages the providers send (type name and written tree) instead of
// sending them, and records the data events its providers post.
#include "BraskBaseGame.h"
#include "BraskConfig.h"
#include "BraskDataModules.h"
#include "BraskNetMessageObject.h"
#include "BraskVirtualScreen.h"

#include <string>
#include <vector>

namespace SocialTest {

class SentMessagesGame : public Brask::BaseGame {
public:
    struct Sent {
        std::string type;
        Brask::Ptr<Brask::Config> tree;
        Brask::ConfigMapping& body() const { return tree->AsMapping(); }
    };

    void InitVirtualScreen(Brask::VirtualScreen& screen) override {
        screen.setVirtualTransform(1280, 720, Brask::VirtualScreen::FitExpand, Brask::VirtualScreen::OriginCenter);
    }
    Brask::QORApp GetGameID() const override { return Brask::QOR_APP_2; }
    void OnNetClientFailed() override {}
    bool SendMessageObject(Brask::NetMessageObject& message, unsigned short*, bool) override {
        sent.push_back({message.GetQORClassName(), message.CreateDataConfig(350)});
        return true;
    }
    std::vector<std::string> SentTypes() const {
        std::vector<std::string> types;
        for (const Sent& s : sent)
            types.push_back(s.type);
        return types;
    }

    std::vector<Sent> sent;
};

// Class names of the events received, in order.
class EventLog : public Brask::DataListener {
public:
    void ProcessDataEvent(const Brask::Ptr<Brask::DataEvent>& event, Brask::DataProvider*) override {
        names.push_back(event->GetQORClassName());
        events.push_back(event);
    }
    std::vector<std::string> names;
    std::vector<Brask::Ptr<Brask::DataEvent>> events;
};

// The keys of a mapping in its own order.
inline std::vector<std::string> KeysOf(const Brask::Config& tree) {
    std::vector<std::string> keys;
    if (tree.IsMap())
        for (const auto& [key, value] : tree.AsMapping().GetNodes())
            keys.push_back(key.c_str());
    return keys;
}

} // namespace SocialTest
