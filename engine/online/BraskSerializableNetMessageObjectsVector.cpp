/*
 * Writes and reads a list of typed objects as a count followed by name and data pairs.
 * SerializeObjects picks the direction from the serializer's writing flag. Both directions must go
 * through the sections in the same order, since binary forms carry no names to resynchronise on.
 * The type name comes before the data because the reader needs it to create the object that then
 * reads its own data.
 */
#include "BraskSerializableNetMessageObjectsVector.h"

#include "BraskMessageFactory.h"
#include "BraskSerializable.h"

#include <algorithm>

namespace Brask {

namespace {

SerializationResult WriteObjects(SerializableNetMessageObjectsVector::Objects& objects, Serializer& serializer) {
    SerializationFormatter& f = *serializer.formatter;
    // A null entry has no type to write; the count holds only what is written.
    int count = (int)std::count_if(objects.begin(), objects.end(), [](const Ptr<NetMessageObject>& o) { return o; });
    SerializationResult r;
    f.OpenMapping(nullptr);
    // SERIALIZATION_OK is zero, so the chain stops at the first step that fails and `r` keeps its
    // result.
    if ((r = f.OpenSection("size")) || (r = SerializeCount(count, serializer)) || (r = f.CloseSection("size")))
        return r;
    f.DelimMapping();
    f.OpenSequence("items");
    bool first = true;
    for (Ptr<NetMessageObject>& object : objects) {
        if (!object)
            continue;
        // The separator goes before every written item but the first. For A, null, B the count is
        // 2 and one separator is written, because the null is passed over before this test.
        if (!first)
            f.DelimMapping();
        first = false;
        f.OpenMapping(nullptr);
        String name(object->GetQORClassName());
        if ((r = f.OpenSection("messageId")) || (r = Serializable<String>::Serialize(name, serializer)) ||
            (r = f.CloseSection("messageId")))
            return r;
        f.DelimMapping();
        if ((r = f.OpenSection("object")) || (r = object->Serialize(serializer)) || (r = f.CloseSection("object")))
            return r;
        f.CloseMapping();
    }
    f.CloseSequence();
    f.CloseMapping();
    return SERIALIZATION_OK;
}

SerializationResult ReadObjects(SerializableNetMessageObjectsVector::Objects& objects, Serializer& serializer) {
    SerializationFormatter& f = *serializer.formatter;
    int count = 0;
    SerializationResult r;
    f.OpenMapping(nullptr);
    if ((r = f.OpenSection("size")) || (r = SerializeCount(count, serializer)) || (r = f.CloseSection("size")))
        return r;
    // Cleared only after the count was read, so a failure up to there leaves the caller's vector
    // as it was. A later failure leaves the objects read so far.
    objects.clear();
    // The count is outside input: reserve a small start and grow with what
    // is really read.
    objects.reserve(std::min(count, 4096));
    f.OpenSequence("items");
    Ptr<MessageFactory> factory = MessageFactory::GetInstance();
    for (int i = 0; i < count; ++i) {
        String name;
        f.OpenSection("messageId");
        Serializable<String>::Serialize(name, serializer);
        f.CloseSection("messageId");
        // An unknown name gives null here. The vector can therefore end up shorter than the count,
        // and positions after a skipped item shift down by one.
        Ptr<NetMessageObject> object(factory->CreateMessage(name));
        if (!object) {
            // Every message carries its data as one tree: reading that tree
            // and dropping it keeps the next message in step.
            Ptr<Config> skipped;
            f.OpenSection("object");
            f.Transfer(skipped, false);
            f.CloseSection("object");
            continue;
        }
        if ((r = f.OpenSection("object")) || (r = object->Serialize(serializer)) || (r = f.CloseSection("object")))
            return r;
        objects.push_back(object);
    }
    f.CloseSequence();
    f.CloseMapping();
    return SERIALIZATION_OK;
}

}

SerializationResult SerializableNetMessageObjectsVector::SerializeObjects(Objects& objects, Serializer& serializer) {
    return serializer.writing ? WriteObjects(objects, serializer) : ReadObjects(objects, serializer);
}

} // namespace Brask
