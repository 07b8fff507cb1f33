#pragma once

// What the children of bench_startup share: they watch their window for its first exposure and its first
// frame, then report both and their resident memory on standard output and end.

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

inline long resident_kib()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            long value = 0;
            const char* begin = line.data() + 6;
            while (*begin == ' ' || *begin == '\t')
                ++begin;
            std::from_chars(begin, line.data() + line.size(), value);
            return value;
        }
    }
    return -1;
}

// Nanoseconds on the steady clock, which is the system's monotonic clock and so the same in every process:
// the parent counts from the moment it started the child.
inline long long steady_now_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The graphics interface a window draws with, as one word ("software" for Qt Quick's software adaptation).
inline const char* graphics_api_name(QQuickWindow* window)
{
    switch (window->rendererInterface()->graphicsApi()) {
    case QSGRendererInterface::Software:
        return "software";
    case QSGRendererInterface::OpenGL:
        return "opengl";
    case QSGRendererInterface::Direct3D11:
        return "d3d11";
    case QSGRendererInterface::Vulkan:
        return "vulkan";
    case QSGRendererInterface::Metal:
        return "metal";
    default:
        return "other";
    }
}

// Prints "frame <mapped ns> <painted ns> <VmRSS KiB> <screen> <graphics interface>" once the window has
// shown its first frame and `settle_ms` more have passed (what the render thread and the event loop still
// set up right after that frame belongs to the start too), then ends the event loop.
class FirstFrameProbe : public QObject {
public:
    static constexpr int settle_ms = 250;

    FirstFrameProbe(QQuickWindow* window, std::string screen)
        : window_(window)
        , screen_(std::move(screen))
    {
        window->installEventFilter(this);
        // frameSwapped comes from the render thread when there is one: the time is taken there, the report
        // is queued to this thread.
        connect(
            window, &QQuickWindow::frameSwapped, this,
            [this] {
                if (painted_.exchange(steady_now_ns()) == 0)
                    QMetaObject::invokeMethod(
                        this, [this] { report_later(); }, Qt::QueuedConnection);
            },
            Qt::DirectConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && mapped_ == 0 && static_cast<QWindow*>(watched)->isExposed())
            mapped_ = steady_now_ns();
        return false;
    }

private:
    void report_later()
    {
        QTimer::singleShot(settle_ms, this, [this] {
            std::printf("frame %lld %lld %ld %s %s\n", mapped_, painted_.load(), resident_kib(),
                        screen_.c_str(), graphics_api_name(window_));
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }

    QQuickWindow* window_;
    std::string screen_;
    long long mapped_ = 0;
    std::atomic<long long> painted_{0};
};
