#pragma once
// The main window as the document commands and the document window reach it.

#include <functional>

#include "ui/Form.h"

namespace documents {

// Provided by the main window: the form whose place and size the document window and the
// demonstrators follow, and the way to show or hide the two place names on its map.
struct MainWindowLink {
    ui::Form* form = nullptr;
    std::function<void(bool shown)> showPlaceNames;
};

}  // namespace documents
