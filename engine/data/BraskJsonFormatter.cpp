#include "BraskJsonFormatter.h"

#include "BraskConfig.h"
#include "BraskFile.h"

#include <cstdarg>
#include <cstring>

namespace Brask {

SerializationResult BraskJsonFormatter::put(const char* text, int length) {
    if (file && length > 0)
        file->write(text, length);
    return SERIALIZATION_OK;
}

SerializationResult BraskJsonFormatter::print(const char* format, ...) {
    String text;
    va_list arguments;
    va_start(arguments, format);
    text.AppendFormatInternal(format, arguments);
    va_end(arguments);
    return put(text.c_str(), text.getLength());
}

SerializationResult BraskJsonFormatter::Transfer(bool& v, bool) { return print("%s", v ? "true" : "false"); }
SerializationResult BraskJsonFormatter::Transfer(char& v, bool) { return print("%c", v); }
SerializationResult BraskJsonFormatter::Transfer(unsigned char& v, bool) { return print("%hhu", v); }
SerializationResult BraskJsonFormatter::Transfer(short& v, bool) { return print("%hd", v); }
SerializationResult BraskJsonFormatter::Transfer(unsigned short& v, bool) { return print("%hu", v); }
SerializationResult BraskJsonFormatter::Transfer(int& v, bool) { return print("%d", v); }
SerializationResult BraskJsonFormatter::Transfer(unsigned int& v, bool) { return print("%u", v); }
SerializationResult BraskJsonFormatter::Transfer(long& v, bool) { return print("%ld", v); }
SerializationResult BraskJsonFormatter::Transfer(unsigned long& v, bool) { return print("%lu", v); }
SerializationResult BraskJsonFormatter::Transfer(long long& v, bool) { return print("%lld", v); }
SerializationResult BraskJsonFormatter::Transfer(unsigned long long& v, bool) { return print("%llu", v); }
SerializationResult BraskJsonFormatter::Transfer(float& v, bool) { return print("%f", (double)v); }
SerializationResult BraskJsonFormatter::Transfer(double& v, bool) { return print("%e", v); }
SerializationResult BraskJsonFormatter::Transfer(long double& v, bool) { return print("%Le", v); }

SerializationResult BraskJsonFormatter::TransferAsString(String& value, bool) {
    return put(value.c_str(), value.getLength());
}

SerializationResult BraskJsonFormatter::Transfer(Ptr<Config>& tree, bool writing) {
    if (!writing)
        return SERIALIZATION_FORMATTER_ERROR;
    String text;
    if (tree && !tree->SaveAsJsonString(text, false))
        return SERIALIZATION_INVALID_DATA;
    int length = text.getLength();
    OpenMapping(nullptr);
    OpenSection("length");
    Transfer(length, true);
    CloseSection("length");
    DelimMapping();
    OpenSection("config");
    for (int i = 0; i < length; ++i) {
        char c = text.c_str()[i];
        Transfer(c, true);
    }
    CloseSection("config");
    CloseMapping();
    return SERIALIZATION_OK;
}

SerializationResult BraskJsonFormatter::OpenSection(const char* name) {
    return print("\"%s\": ", name ? name : "");
}

SerializationResult BraskJsonFormatter::OpenSequence(const char* name) {
    if (name)
        print("\"%s\": ", name);
    return print("[\n");
}

SerializationResult BraskJsonFormatter::CloseSequence() {
    return print("]\n");
}

SerializationResult BraskJsonFormatter::DelimSequence() {
    return print(",\n");
}

SerializationResult BraskJsonFormatter::OpenMapping(const char* name) {
    if (name)
        print("\"%s\": ", name);
    return print("{\n");
}

SerializationResult BraskJsonFormatter::CloseMapping() {
    return print("}\n");
}

SerializationResult BraskJsonFormatter::DelimMapping() {
    return print(",\n");
}

SerializationResult BraskJsonFormatter::ExtraText(const char* text) {
    return text ? put(text, (int)std::strlen(text)) : SERIALIZATION_OK;
}

SerializationResult BraskJsonFormatter::SeekToBegRead() {
    if (file)
        file->seek(0, S3E_FILESEEK_SET);
    return SERIALIZATION_OK;
}

SerializationResult BraskJsonFormatter::SeekToBegWrite() {
    return SeekToBegRead();
}

} // namespace Brask
