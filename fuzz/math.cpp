// The expression evaluator: the input's lines "name=value" fill the table,
// its last line is the expression, evaluated as text, number and flag.
#include "FuzzSupport.h"

#include "BraskMathEvaluator.h"

#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Quiet();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > (1u << 16))
        return 0;
    std::string_view input(reinterpret_cast<const char*>(data), size);
    Brask::BraskMathEvaluator::Table table;
    size_t start = 0;
    // Only lines ended by a line feed are taken here, so start ends on the expression:
    // "a=1\nb=2\na+b" leaves it at 8, on "a+b". An input without a line feed is all expression,
    // and one that ends in a line feed has an empty expression.
    for (size_t end; (end = input.find('\n', start)) != std::string_view::npos; start = end + 1) {
        std::string_view line = input.substr(start, end - start);
        size_t equals = line.find('=');
        if (equals == std::string_view::npos)
            continue;
        // The split is at the first '=', so "x=1=2" gives x the value "1=2".
        table[Brask::String(line.data(), (int)equals)] =
            Brask::String(line.data() + equals + 1, (int)(line.size() - equals - 1));
    }
    Brask::String expression(input.data() + start, (int)(input.size() - start));
    Brask::BraskMathEvaluator::EvaluateParam(table, expression);
    Brask::BraskMathEvaluator::EvaluateParamAsInt(table, expression);
    Brask::BraskMathEvaluator::EvaluateParamAsBool(table, expression);
    return 0;
}
