#include "ui/RichText.h"

namespace ui {

std::string RichDocument::plainText() const {
    std::string out;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) out += "\r\n";
        for (const auto& r : paragraphs[i].runs) out += r.text;
    }
    return out;
}

RichDocument parseRtf(std::string_view rtf) {
    RichDocument d;
    d.paragraphs.push_back({});
    RichRun run;
    run.text = std::string(rtf);
    d.paragraphs.back().runs.push_back(run);
    return d;
}

}  // namespace ui
