// Lenient numbers: any text reads as a number without a crash, and a number shown as
// text reads back as itself to the digits shown.
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "FuzzFile.h"
#include "common/Numbers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double v = common::val(text);
    fuzz::check(!std::isnan(v), "a number is never NaN");
    const float single = static_cast<float>(v);
    if (std::isfinite(single)) {
        const std::string shown = common::str(single);
        fuzz::check(common::str(static_cast<float>(common::val(shown))) == shown, "a shown single reads back");
        (void)common::format0(single);
        (void)common::format00(single);
    }
    try {
        (void)common::roundHalfEven(v);
    } catch (const std::overflow_error&) {
    }
    return 0;
}
