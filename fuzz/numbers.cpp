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
        // Seven digits show a single exactly enough to read back as itself within the
        // program's ranges. Far beyond them a power of ten is no single, and a single just
        // above one (1.00000006e28) shows as the power, which reads back as the single
        // below it (9.999999e27): showing is not exact there, and nothing shows such numbers.
        const float magnitude = std::fabs(single);
        if (magnitude == 0.0f || (magnitude >= 1e-3f && magnitude < 1e9f)) {
            const std::string shown = common::str(single);
            fuzz::check(common::str(static_cast<float>(common::val(shown))) == shown, "a shown single reads back");
        }
        (void)common::format0(single);
        (void)common::format00(single);
    }
    try {
        (void)common::roundHalfEven(v);
    } catch (const std::overflow_error&) {
    }
    return 0;
}
