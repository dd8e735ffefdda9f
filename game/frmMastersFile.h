#pragma once
// The Masters list file: one entry per line, every line ending in CR LF, text in the
// Windows-1252 code page; an empty list is an empty file.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

// The largest list the window reads or writes. A larger file is refused unread: it is no
// list of names, and showing it would hold the program up.
constexpr std::size_t MastersListLimit = std::size_t(1) << 20;

// The name as an entry may hold it: every line break (CR LF, a lone CR, a lone LF)
// becomes one blank. The file ends an entry at CR LF or a lone CR, which would split the
// name in two; a lone LF stays within its entry, but would break the entry's line where
// the list shows it.
std::string withoutLineBreaks(std::string_view name);

// The entries of the file's bytes, as UTF-8, handed to `add` one by one as they are read,
// so that a long list is never held twice. An entry ends at CR LF or at a lone CR; a lone
// LF is part of its entry; a last line without an end is an entry all the same, and an
// empty line an empty entry.
void forEachMastersEntry(std::string_view bytes, const std::function<void(const std::string&)>& add);

// The file's bytes for the entries: each in Windows-1252, followed by CR LF.
std::string formatMastersList(const std::vector<std::string>& entries);

}  // namespace game
