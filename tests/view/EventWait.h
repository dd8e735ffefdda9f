#pragma once
// Waiting in a view test for what the program does on the real event loop.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>

namespace viewtest {

// How long a view test waits at most for an event it needs. Only a failing test waits
// this long; a loaded machine may take seconds for what an idle one does at once.
inline constexpr int EventWaitMs = 30000;

// Runs the event loop until `done` or the timeout; true when done. Waits for events
// (a 10 ms wake-up checks `done`), never spins.
inline bool runUntil(const std::function<bool()>& done, int timeoutMs = EventWaitMs) {
    QElapsedTimer t;
    t.start();
    QTimer wake;
    wake.start(10);
    while (!done()) {
        if (t.elapsed() >= timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

}  // namespace viewtest
