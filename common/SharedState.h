#pragma once
// Program-wide values every window may use: the program's folder, the sound switch
// and the message box about to be shown. One per application (ui::App::global).

#include <cstdint>
#include <string>

namespace common {

struct SharedState {
    // The program's folder with one trailing separator; prefix of every file name.
    std::string AppPath;
    // 0: sounds play (the start value); 1: silent.
    std::int16_t SoundOff = 0;
    // The prompt of the next message box, and its answer as text ("1" OK, "6" Yes, "7" No).
    std::string MsgText;
    std::string MsgAnswer;
};

}  // namespace common
