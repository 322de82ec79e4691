#pragma once
// What a start-up probe tells the benchmark once its window is on screen: the
// monotonic clock in nanoseconds and the process's peak resident memory in kB,
// on one line of standard output. The probe then ends at once, so that tearing
// down is not counted.

#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QMetaObject>
#include <QObject>

#include <cstdio>
#include <ctime>
#include <unistd.h>

inline long peakResidentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

[[noreturn]] inline void reportShownAndExit()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long nanoseconds = static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
    std::printf("shown %lld %ld\n", nanoseconds, peakResidentKiB());
    std::fflush(stdout);
    _exit(0);
}

// Watches a window and reports once its first paint is done.
class ReportOnFirstPaint : public QObject {
protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(this, [] { reportShownAndExit(); }, Qt::QueuedConnection);
        return false;
    }
};
