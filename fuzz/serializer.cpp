// The serialisation framework: the first byte picks the formatter (bit
// stream, byte stream, or a configuration tree given as YAML), the rest is
// read as a record of every kind of field: numbers, flags, texts,
// containers and a tree. A record read from the raw formatters is written
// again; that must read back and write the same bytes.
#include "FuzzSupport.h"

#include "BraskConfigFormatter.h"
#include "BraskSerializable.h"

#include <list>
#include <map>
#include <vector>

namespace {

// Record pushes its fields one by one through the selected formatter, and the same Serialize
// serves reading and writing, so both directions keep one field order. Read and Write each build
// their own stream and formatter around it. The fuzz entry point reads the input into a record,
// writes it, reads that output into a second record and writes once more, then compares the two
// written forms. Input for the configuration tree is only read, and its result is not looked at. A
// non-zero result means failure and ends the pass at that field.
struct Record {
    int number = 0;
    bool flag = false;
    char letter = 0;
    short small = 0;
    unsigned long long big = 0;
    float ratio = 0;
    double precise = 0;
    Brask::String text;
    std::vector<Brask::String> texts;
    std::map<Brask::String, int> counts;
    std::list<int> numbers;
    std::vector<unsigned char> bytes;
    Brask::Ptr<Brask::Config> tree;

    template <typename T>
    static Brask::SerializationResult Field(Brask::Serializer& s, const char* name, T& value) {
        Brask::SerializationFormatter& f = *s.formatter;
        Brask::SerializationResult r;
        if ((r = f.OpenSection(name)))
            return r;
        // The branches are chosen at compile time, so Transfer is instantiated only for numbers,
        // flags and the tree, never for a container it may not accept.
        if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, Brask::Ptr<Brask::Config>>)
            r = f.Transfer(value, s.writing);
        else if constexpr (std::is_same_v<T, Brask::String>)
            r = Brask::Serializable<Brask::String>::Serialize(value, s);
        else if constexpr (std::is_same_v<T, std::map<Brask::String, int>>)
            r = Brask::Serializable<T>::Serialize(value, s);
        else if constexpr (std::is_same_v<T, std::list<int>>)
            r = Brask::SerializableSTLContainerNoReserve::Serialize(value, s);
        else
            r = Brask::SerializableSTLContainerReserve::Serialize(value, s);
        // A failed value returns with its section still open. That is enough because Serialize
        // stops there too and the formatter is dropped by its creator.
        if (r)
            return r;
        return f.CloseSection(name);
    }

    Brask::SerializationResult Serialize(Brask::Serializer& s) {
        Brask::SerializationResult r;
        // The || chain stops at the first non-zero result and leaves it in r. Moving a field here
        // changes the written form for both directions.
        if ((r = Field(s, "number", number)) || (r = Field(s, "flag", flag)) || (r = Field(s, "letter", letter)) ||
            (r = Field(s, "small", small)) || (r = Field(s, "big", big)) || (r = Field(s, "ratio", ratio)) ||
            (r = Field(s, "precise", precise)) || (r = Field(s, "text", text)) || (r = Field(s, "texts", texts)) ||
            (r = Field(s, "counts", counts)) || (r = Field(s, "numbers", numbers)) || (r = Field(s, "bytes", bytes)))
            return r;
        // The configuration formatter only reads trees.
        return Field(s, "tree", tree);
    }
};

// Writes a record with a fresh formatter of the given kind.
std::string Write(int kind, Record& record) {
    Brask::Serializer s;
    s.writing = true;
    // Must stay equal to the version set in Read, or the two directions would describe different
    // formats.
    s.version = 351;
    if (kind == 0) {
        Brask::BitStream stream;
        Brask::BitStreamFormatter formatter(&stream);
        s.formatter = &formatter;
        fuzz::Check(record.Serialize(s) == Brask::SERIALIZATION_OK, "a record read cannot be written");
        // The length is passed explicitly because the data may hold zero bytes. The copy is made
        // before the stream goes out of scope.
        return std::string(reinterpret_cast<const char*>(stream.GetData()), stream.GetNumberOfBytesUsed());
    }
    Brask::StringStream stream;
    Brask::StringStreamBinFormatter formatter(&stream);
    s.formatter = &formatter;
    fuzz::Check(record.Serialize(s) == Brask::SERIALIZATION_OK, "a record read cannot be written");
    return stream.str();
}

// Hands the result back instead of checking it, since a refusal is normal for fuzz input but a
// failure for bytes that Write produced. After an error the record may be partly filled.
Brask::SerializationResult Read(int kind, const std::string& bytes, Record& record) {
    Brask::Serializer s;
    s.writing = false;
    s.version = 351;
    if (kind == 0) {
        Brask::BitStream stream((unsigned char*)bytes.data(), (unsigned int)bytes.size(), true);
        Brask::BitStreamFormatter formatter(&stream);
        s.formatter = &formatter;
        return record.Serialize(s);
    }
    Brask::StringStream stream(bytes);
    Brask::StringStreamBinFormatter formatter(&stream);
    s.formatter = &formatter;
    formatter.SeekToBegRead();
    return record.Serialize(s);
}

void MakeSeeds(const std::filesystem::path& folder, const std::filesystem::path&) {
    Record record;
    // The values reach for edges: negative numbers, 300 which needs more than one byte, 1 << 40
    // which needs more than 32 bits, an empty text between others, and the bytes 0 and 255.
    record.number = -7;
    record.flag = true;
    record.letter = 'x';
    record.small = 300;
    record.big = 1ull << 40;
    record.ratio = 0.25f;
    record.precise = -1e100;
    record.text = "wheat";
    record.texts = {"a", "", "ccc"};
    record.counts = {{"food", 3}, {"stone", -1}};
    record.numbers = {1, 2, 3};
    record.bytes = {0, 255, 7};
    record.tree = Brask::Config::LoadFromYamlString("{a: [1, two, {b: c}], d: ~}", 26);
    // Only 0 and 1 are written this way, because Write treats every kind other than 0 as the byte
    // stream.
    for (int kind : {0, 1})
        fuzz::WriteSeed(folder, "record-" + std::to_string(kind), std::string(1, (char)kind) + Write(kind, record));
    fuzz::WriteSeed(folder, "record-tree",
                    std::string(1, (char)2) + "number: 5\nflag: true\ntext: wheat\n"
                                              "texts: {size: 2, items: {_item_0: {length: 1, value: a}}}\n");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    fuzz::MakeSeedsIfAsked(MakeSeeds);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1 || size > (1u << 20))
        return 0;
    // The remainder makes every first byte usable: 7 gives kind 1, for instance.
    int kind = data[0] % 3;
    std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    Record record;
    if (kind == 2) {
        Brask::Ptr<Brask::Config> tree = Brask::Config::LoadFromYamlString(bytes.data(), (int)bytes.size());
        // AsMapping below needs a map, so a null tree, a list or a plain value ends the run here.
        if (!tree || !tree->IsMap())
            return 0;
        Brask::BraskConfigFormatter formatter(Brask::Ptr<Brask::ConfigMapping>(&tree->AsMapping()));
        Brask::Serializer s;
        s.formatter = &formatter;
        s.writing = false;
        record.Serialize(s);
        return 0;
    }
    if (Read(kind, bytes, record) != Brask::SERIALIZATION_OK)
        return 0;
    // The comparison starts from this first written form, not from the input, which may hold
    // trailing bytes or another spelling of the same values. Comparing bytes also copes with a
    // NaN, which would not equal itself as a field.
    std::string first = Write(kind, record);
    Record again;
    fuzz::Check(Read(kind, first, again) == Brask::SERIALIZATION_OK, "a written record does not read back");
    fuzz::Check(Write(kind, again) == first, "a record changes when written again");
    return 0;
}
