// Readable number codes: any text is validated and read without harm, and
// the first four bytes as a number go through a code and back unchanged.
#include "FuzzSupport.h"

#include "BraskNumberToReadableCodeConvert.h"

#include <cstring>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const Brask::NumberToReadableCodeConvert codes;
    if (size > 4096)
        return 0;
    Brask::String code(reinterpret_cast<const char*>(data), (int)size);
    bool valid = codes.Validate(code);
    unsigned number = codes.GetNumber(code);
    codes.GetDigitsFromCode(code);
    if (valid)
        fuzz::Check(codes.Validate(codes.GetCode(number)), "the code of a valid code's number is refused");
    if (size >= 4) {
        unsigned n;
        std::memcpy(&n, data, sizeof n);
        Brask::String back = codes.GetCode(n);
        fuzz::Check(codes.Validate(back), "a number's code is refused");
        fuzz::Check(codes.GetNumber(back) == n, "a number's code reads as another number");
    }
    return 0;
}
