// Rich text: any bytes parse without a crash, and every run is well-formed UTF-8
// without line breaks or NUL characters (paragraphs carry the breaks).
#include <cstdint>
#include <cstdio>
#include <string_view>

#include "FuzzFile.h"
#include "ui/RichText.h"

namespace {

bool wellFormedUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || (extra > 0 && i + extra >= s.size())) return false;
        for (int k = 1; k <= extra; ++k)
            if ((static_cast<unsigned char>(s[i + k]) >> 6) != 2) return false;
        i += extra + 1;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const ui::RichDocument doc = ui::parseRtf(std::string_view(reinterpret_cast<const char*>(data), size));
    for (const ui::RichParagraph& p : doc.paragraphs)
        for (const ui::RichRun& r : p.runs) {
            fuzz::check(wellFormedUtf8(r.text), "a run is well-formed UTF-8");
            fuzz::check(r.text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
                        "a run holds no line break or NUL");
        }
    (void)doc.plainText();
    return 0;
}
