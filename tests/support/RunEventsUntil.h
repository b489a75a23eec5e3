#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

// Runs the event loop until Done answers true (true) or TimeoutMs passed (false): for tests
// whose other end (a local socket, a child process) answers through events.
template <typename Predicate> bool RunEventsUntil(Predicate Done, int TimeoutMs = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!Done()) {
        if (clock.elapsed() > TimeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(2);
    }
    return true;
}
