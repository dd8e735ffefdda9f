/*
 * Converts between the Masters list file's bytes and its entries: reading splits at CR LF or a
 * lone CR and decodes each line from Windows-1252; writing encodes each entry and ends it with CR
 * LF; a name is flattened to one line before it joins the list.
 */
#include "game/frmMastersFile.h"

#include "common/CodePage.h"

namespace game {

void forEachMastersEntry(std::string_view bytes, const std::function<void(const std::string&)>& add) {
    std::size_t start = 0;
    // The loop stops once the bytes are used up, so a file ending in CR LF gives no extra empty
    // entry.
    while (start < bytes.size()) {
        const std::size_t cr = bytes.find('\r', start);
        if (cr == std::string_view::npos) {
            add(common::fromCp1252(bytes.substr(start)));
            break;
        }
        add(common::fromCp1252(bytes.substr(start, cr - start)));
        start = cr + 1;
        // A CR followed by LF is one line end: "a\r\n\r\nb" gives "a", an empty entry, then "b".
        if (start < bytes.size() && bytes[start] == '\n') ++start;
    }
}

std::string withoutLineBreaks(std::string_view name) {
    std::string text;
    text.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == '\r' || name[i] == '\n') {
            text += ' ';
            if (name[i] == '\r' && i + 1 < name.size() && name[i + 1] == '\n') ++i;
        } else {
            text += name[i];
        }
    }
    return text;
}

std::string formatMastersList(const std::vector<std::string>& entries) {
    std::string bytes;
    for (const std::string& entry : entries) {
        bytes += common::toCp1252(entry);
        bytes += "\r\n";
    }
    return bytes;
}

}  // namespace game
