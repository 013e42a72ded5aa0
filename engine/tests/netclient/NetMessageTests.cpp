// The message class tree, the envelope of configuration messages, typed
// messages with attached objects, and the registry by type name.
#include "NetTestSupport.h"

#include "BraskMessageFactory.h"
#include "BraskNetMessageObject.h"
#include "BraskSerializableNetMessageObjectsVector.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

using namespace Brask;

namespace {

const char* const QueryProbe_ClassName = "TEST_QueryProbe";
using NetTest::SampleMsg;
using NetTest::kSampleMsgName;

// Stands for every plain query: keeps the tree it was given.
class QueryProbe : public NetMessageObject {
public:
    const char* GetQORClassName() const override { return QueryProbe_ClassName; }
    // Keeps a counted reference to the tree instead of reading it, so a test can look at exactly
    // what the factory passed after the conversion is over.
    void Init(Config* tree) override { given = tree; }
    Ptr<Config> given;
};

// A message type the factory never hears of.
class UnlistedMsg : public NetMessageObject {
public:
    // This name is not registered, so a reader finds the type name in the stream but has no
    // creator for it.
    const char* GetQORClassName() const override { return "TEST_UnlistedMsg"; }
    Ptr<Config> CreateDataConfig(int version) override {
        Ptr<Config> tree = NetMessageObject::CreateDataConfig(version);
        tree->AsMapping().Set("padding", "bytes a reader has to step over");
        return tree;
    }
};

// A second creator for the same class. The text it sets shows which of the two the factory ran.
NetMessageObject* MakeOtherSample() {
    SampleMsg* g = new SampleMsg();
    g->text = "second creator";
    return g;
}

class NetMessageClasses : public ::testing::Test {
protected:
    // The factory is one shared instance, so what is registered here stays for later suites. The
    // query type is the class the factory falls back to for a message that has a query but no
    // registered type name.
    static void SetUpTestSuite() {
        RegisterMessageClass<SampleMsg>(kSampleMsgName);
        MessageFactory::GetInstance()->RegisterMessage(QueryProbe_ClassName, &CreateMessage<QueryProbe>);
        MessageFactory::GetInstance()->SetQueryMessageType(QueryProbe_ClassName);
    }
};

} // namespace

TEST_F(NetMessageClasses, ClassNamesAndIsAnswers) {
    NetMessageConfig config;
    NetMessageGameEvent event;
    NetMessageObject object;
    SampleMsg sample;
    struct Case {
        const NetMessage* message;
        const char* name;
        // Lists every name the message must answer to, its own class and its bases. Each other
        // name in all must get a no.
        std::vector<const char*> answers;
        EMessageType kind;
    } cases[] = {
        {&config, "BRASK_NetMessageConfig", {NetMessageConfig_ClassName, NetMessage_ClassName}, MESSAGE_TYPE_CONFIG},
        {&event, "BRASK_NetMessageGameObject", {NetMessageGameEvent_ClassName, NetMessage_ClassName},
         MESSAGE_TYPE_GAME_EVENT},
        {&object, "BRASK_NetMessageObject", {NetMessageObject_ClassName, NetMessage_ClassName}, MESSAGE_TYPE_CONFIG},
        {&sample, "TEST_SampleMsg", {kSampleMsgName, NetMessageObject_ClassName, NetMessage_ClassName},
         MESSAGE_TYPE_CONFIG},
    };
    const char* all[] = {NetMessage_ClassName, NetMessageConfig_ClassName, NetMessageGameEvent_ClassName,
                         NetMessageObject_ClassName, kSampleMsgName};
    for (const Case& c : cases) {
        EXPECT_STREQ(c.message->GetQORClassName(), c.name);
        EXPECT_EQ(c.message->GetMessageType(), c.kind) << c.name;
        for (const char* name : all) {
            // The search compares pointers, not text, so answers has to use the same constants as
            // all.
            bool expected = std::find(c.answers.begin(), c.answers.end(), name) != c.answers.end();
            EXPECT_EQ(c.message->Is(name), expected) << c.name << " as " << name;
        }
    }
    EXPECT_TRUE(event.IsKept()) << "game events always survive a reconnect";
    EXPECT_EQ(config.GetRoutingDirectiveType(), -1);
    EXPECT_EQ(config.GetSessionId(), SessionId(NetMessage::NO_SESSION_ID));
}

TEST_F(NetMessageClasses, TheEnvelopeAndItsTypeName) {
    // A new message already carries an envelope with number 0, and its missing type name reads as
    // "NULL".
    NetMessageConfig plain;
    EXPECT_EQ(plain.GetConfig()->GetValueAsInt("message_number", -1), 0);
    EXPECT_EQ(plain.GetMessageID(), "NULL");

    NetMessageConfig named("hello", SessionId(4), true);
    EXPECT_EQ(named.GetQuery(), "hello");
    EXPECT_TRUE(named.IsKept());
    EXPECT_EQ(named.GetSessionId(), SessionId(4));

    Ptr<ConfigMapping> data(new ConfigMapping());
    // With no type name of its own a message takes the "messageID" inside its data. HasMessageID
    // asks only for its own and therefore still says no.
    data->Set("messageID", "A");
    named.SetData(data.get());
    EXPECT_EQ(named.GetMessageID(), "A") << "from \"data\"";
    EXPECT_FALSE(named.HasMessageID());
    named.SetMessageID("B");
    // The second call must replace the first value, not add another. From here the order of lookup
    // shows: the message's own name, then that in the data, then "NULL".
    named.SetMessageID("C");
    EXPECT_EQ(named.GetMessageID(), "C") << "replaced, and before that of \"data\"";

    // Copies share the tree.
    NetMessageConfig copy(named);
    // Written through the copy and read through the original, so a copy is no protection against
    // later changes to the tree.
    copy.GetData()->AsMapping().Set("added", 1);
    EXPECT_EQ(named.GetData()->AsMapping().GetValueAsInt("added", 0), 1);
    EXPECT_EQ(copy.GetSessionId(), SessionId(4));
}

TEST_F(NetMessageClasses, AttachedObjectsTravelInTheirTree) {
    SampleMsg message;
    for (const char* text : {"first", "second"}) {
        SampleMsg* attached = new SampleMsg();
        attached->text = text;
        // Takes the bare pointer from new; the test neither keeps nor deletes it.
        message.AttachNetMessageObject(attached);
    }
    Ptr<Config> tree = message.CreateDataConfig(350);
    // Each attached object is written as a mapping with its class name under "ID" and its own tree
    // under "object", in the order of attachment.
    const Config::Seq& list = tree->AsMapping().GetValueAsSeq("attached");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[1]->AsMapping().GetValueAsString("ID", ""), "TEST_SampleMsg");
    EXPECT_EQ((*list[1])["object"].AsMapping().GetValueAsString("text", ""), "second");

    // An element of an unknown type is skipped.
    ConfigMapping* unknown = new ConfigMapping();
    // Added by hand as a third element, so Init meets three and must come out with two.
    unknown->Set("ID", "TEST_Nobody");
    tree->AsMapping().GetValueAsSeq("attached").push_back(Ptr<Config>(unknown));
    SampleMsg back;
    back.Init(tree.get());
    ASSERT_NE(back.GetAttachedNetMessageObjects(), nullptr);
    ASSERT_EQ(back.GetAttachedNetMessageObjects()->size(), 2u);
    EXPECT_EQ(static_cast<SampleMsg&>(*back.GetAttachedNetMessageObjects()->at(0)).text, "first");

    // Copies share the attached objects; a move takes them.
    SampleMsg copy(back);
    EXPECT_EQ(copy.GetAttachedNetMessageObjects()->at(1).get(), back.GetAttachedNetMessageObjects()->at(1).get());
    // Moving into the base class takes the list along. The message moved from then returns null,
    // not an empty list.
    NetMessageObject moved(std::move(copy));
    EXPECT_EQ(moved.GetAttachedNetMessageObjects()->size(), 2u);
    EXPECT_EQ(copy.GetAttachedNetMessageObjects(), nullptr);
}

// The second argument allows creation. Null and a sequence are returned as they come, even with
// true; a mapping without a main part is returned itself until the call with true adds an empty
// one.
TEST_F(NetMessageClasses, MainConfigOfEachKindOfTree) {
    Ptr<ConfigSequence> sequence(new ConfigSequence());
    EXPECT_EQ(NetMessageObject::GetMainConfig(nullptr, true), nullptr);
    EXPECT_EQ(NetMessageObject::GetMainConfig(sequence.get(), true), sequence.get());
    Ptr<ConfigMapping> mapping(new ConfigMapping());
    // Has to run before the call with true: once the main part exists, the same question gives
    // that part, as the last line checks.
    EXPECT_EQ(NetMessageObject::GetMainConfig(mapping.get(), false), mapping.get());
    Config* main = NetMessageObject::GetMainConfig(mapping.get(), true);
    ASSERT_NE(main, mapping.get());
    EXPECT_TRUE(main->IsMap());
    EXPECT_EQ(main->GetSize(), 0);
    EXPECT_EQ(NetMessageObject::GetMainConfig(mapping.get(), false), main);
}

TEST_F(NetMessageClasses, TheFactoryKeepsTheFirstCreator) {
    Ptr<MessageFactory> factory = MessageFactory::GetInstance();
    // The name must be new to the shared factory, or this first registration would already be
    // refused.
    EXPECT_TRUE(factory->RegisterMessage("TEST_Twice", &CreateMessage<SampleMsg>));
    EXPECT_FALSE(factory->RegisterMessage("TEST_Twice", &MakeOtherSample));
    Ptr<NetMessageObject> made(factory->CreateMessage("TEST_Twice"));
    // An empty text means that the first creator made the object; the refused one would have set
    // "second creator".
    EXPECT_EQ(static_cast<SampleMsg&>(*made).text, "");
    EXPECT_TRUE(SampleMsg::_registeredInMessageFactory);
    // False because the suite's set-up has already registered this name.
    EXPECT_FALSE(RegisterMessageClass<SampleMsg>(kSampleMsgName));
    EXPECT_TRUE(SampleMsg::_registeredInMessageFactory) << "a second registration does not clear it";
    EXPECT_EQ(factory->CreateMessage("TEST_Unknown"), nullptr);
    // An unknown name must be turned down before initialisation, so no tree is needed here.
    EXPECT_EQ(factory->CreateAndInitMessage("TEST_Unknown", nullptr), nullptr);
}

TEST_F(NetMessageClasses, ConfigurationMessagesConvertToTypedOnes) {
    Ptr<MessageFactory> factory = MessageFactory::GetInstance();
    NetMessageConfig typed;
    Ptr<ConfigMapping> data(new ConfigMapping());
    data->Set("text", "hi");
    typed.SetData(data.get());
    typed.SetMessageID(kSampleMsgName);
    // The type name is registered, so the factory creates a SampleMsg and fills it from the
    // message's data.
    Ptr<NetMessageObject> sample = factory->ConvertConfigToObject(&typed);
    ASSERT_TRUE(sample);
    EXPECT_EQ(static_cast<SampleMsg&>(*sample).text, "hi");

    NetMessageConfig query("x", SessionId(), false);
    // No creator has this name, but the message has a query, so the factory makes the query type
    // instead. That object gets a mapping with the query text and the configuration's tree.
    query.SetMessageID("Unknown");
    Ptr<NetMessageObject> probe = factory->ConvertConfigToObject(&query);
    ASSERT_TRUE(probe);
    ASSERT_TRUE(probe->Is(NetMessageObject_ClassName));
    EXPECT_STREQ(probe->GetQORClassName(), QueryProbe_ClassName);
    Ptr<Config> given = static_cast<QueryProbe&>(*probe).given;
    ASSERT_TRUE(given && given->IsMap());
    EXPECT_EQ(given->AsMapping().GetValueAsString("query", ""), "x");
    EXPECT_EQ(given->AsMapping().GetValue("config").get(), query.GetConfig()) << "the whole tree";

    // With neither a type name nor a query there is nothing to choose a class by, and the result
    // is empty.
    NetMessageConfig neither;
    EXPECT_FALSE(factory->ConvertConfigToObject(&neither));
}

TEST_F(NetMessageClasses, MessageVectorsTravelAsNamesAndTreesAndSkipUnknownTypes) {
    SerializableNetMessageObjectsVector::Objects written;
    // The null stands for an empty entry, which is why it is tested before the text is compared.
    for (const char* text : std::vector<const char*>{"first", nullptr, "unlisted", "second"}) {
        if (!text) {
            written.push_back(Ptr<NetMessageObject>());
        } else if (std::string(text) == "unlisted") {
            written.push_back(Ptr<NetMessageObject>(new UnlistedMsg()));
        } else {
            SampleMsg* sample = new SampleMsg();
            sample->text = text;
            // Numbers by position, counting the empty and the unlisted entry: "first" gets 1 and
            // "second", added when three entries are there, gets 4.
            sample->count = (int)written.size() + 1;
            written.push_back(Ptr<NetMessageObject>(sample));
        }
    }
    StringStream stream;
    StringStreamBinFormatter formatter(&stream);
    Serializer out;
    out.formatter = &formatter;
    out.writing = true;
    ASSERT_EQ(SerializableNetMessageObjectsVector::Serialize(written, out), SERIALIZATION_OK);

    // The count of messages, then the first one's type name as a string
    // and its tree as a length and its binary form.
    const std::string bytes = stream.str();
    // Copies four bytes from any offset, aligned or not.
    auto intAt = [&](size_t at) {
        int value = 0;
        std::memcpy(&value, bytes.data() + at, 4);
        return value;
    };
    ASSERT_GT(bytes.size(), 8u);
    // Three of the four entries: "first", the unlisted message and "second". The writer does not
    // look types up, so only the reader skips the unlisted one.
    EXPECT_EQ(intAt(0), 3) << "an empty entry is not written";
    const size_t nameLength = std::strlen(kSampleMsgName);
    ASSERT_EQ(intAt(4), (int)nameLength);
    EXPECT_EQ(bytes.substr(8, nameLength), kSampleMsgName);
    // Four bytes of count, four of name length, then the name; the tree's own length stands here.
    const size_t treeAt = 8 + nameLength;
    const int treeLength = intAt(treeAt);
    ASSERT_GT(treeLength, 0);
    // The length is passed because the binary form can contain zero bytes. These trees are packed
    // with LZ4, whereas the strings in configuration messages use zlib.
    Ptr<Config> tree = Config::LoadFromBinaryString(String(bytes.data() + treeAt + 4, treeLength), Config::COMPRESSION_LZ4);
    ASSERT_TRUE(tree && tree->IsMap());
    EXPECT_EQ(tree->AsMapping().GetValueAsString("text", ""), "first");

    // Starts with one entry, so that a reader which appends would end up with three.
    SerializableNetMessageObjectsVector::Objects read = {Ptr<NetMessageObject>(new SampleMsg())};
    Serializer in;
    in.formatter = &formatter;
    in.writing = false;
    ASSERT_EQ(SerializableNetMessageObjectsVector::Serialize(read, in), SERIALIZATION_OK);
    ASSERT_EQ(read.size(), 2u) << "the unknown type is skipped, the old content replaced";
    EXPECT_EQ(static_cast<SampleMsg&>(*read[0]).text, "first");
    EXPECT_EQ(static_cast<SampleMsg&>(*read[0]).count, 1);
    // Correct only if the reader used the stored length to step over the unlisted message's tree;
    // otherwise this entry would be read from the wrong place.
    EXPECT_EQ(static_cast<SampleMsg&>(*read[1]).text, "second");
    EXPECT_EQ(static_cast<SampleMsg&>(*read[1]).count, 4);

    // A count beyond the bounds is refused before the vector changes.
    StringStream hostile(std::string("\x01\x00\x00\x01", 4));
    StringStreamBinFormatter hostileFormatter(&hostile);
    in.formatter = &hostileFormatter;
    EXPECT_EQ(SerializableNetMessageObjectsVector::Serialize(read, in), SERIALIZATION_INVALID_DATA);
    // Still the two messages from the read before, so a refused count does not cost the caller its
    // old content.
    EXPECT_EQ(read.size(), 2u);
}
