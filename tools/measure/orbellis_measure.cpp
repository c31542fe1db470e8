// SPDX-License-Identifier: GPL-3.0-or-later
// orbellis-measure: the measuring end of scripts/measure.sh.
//
//   orbellis-measure first-paint [--size WxH] -- program [args...]
//       Starts the program and reports when the X server first draws a picture into a mapped top-level
//       window of that size (640x480 by default), from the server's own Damage events: no polling.
//   orbellis-measure idle PID SECONDS
//       Processor time and wake-ups of every thread of PID over SECONDS.
//   orbellis-measure busy PID QUIET_MS MAX_SECONDS
//       From now until PID has been asleep for QUIET_MS: how long it was busy and the processor share.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::int64_t MonotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000000000 + now.tv_nsec;
}

struct Usage {
    double cpuMs = 0;
    long wakeUps = 0;
};
Usage Sample(pid_t pid);

// ---- first paint ----

struct TopLevel {
    int width = 0;
    int height = 0;
    bool mapped = false;
    Damage damage = 0;
};

// The share of pixels brighter than the black every window starts with: a painted picture has many,
// a window the server or the toolkit has only cleared has none.
double LitShare(Display* display, Window window, int x, int y, int width, int height) {
    XImage* image = XGetImage(display, window, x, y, static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    if (image == nullptr) {
        return 0;
    }
    long lit = 0;
    long total = 0;
    // Every second pixel of every second row is plenty to tell a picture from a cleared window.
    for (int y = 0; y < height; y += 2) {
        for (int x = 0; x < width; x += 2) {
            const unsigned long pixel = XGetPixel(image, x, y);
            const unsigned r = (pixel >> 16) & 0xff;
            const unsigned g = (pixel >> 8) & 0xff;
            const unsigned b = pixel & 0xff;
            lit += (r > 12 || g > 12 || b > 12) ? 1 : 0;
            ++total;
        }
    }
    XDestroyImage(image);
    return total > 0 ? static_cast<double>(lit) / static_cast<double>(total) : 0;
}

int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

int FirstPaint(int width, int height, char** program) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "orbellis-measure: cannot open the X display\n");
        return 2;
    }
    int damageEvent = 0;
    int damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "orbellis-measure: the X server has no DAMAGE extension\n");
        return 2;
    }
    // Windows may vanish between an event and our request about them.
    XSetErrorHandler(IgnoreXError);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const std::int64_t startNs = MonotonicNs();
    const pid_t child = fork();
    if (child == 0) {
        execvp(program[0], program);
        std::perror("orbellis-measure: exec");
        _exit(127);
    }
    // The server stamps its events in milliseconds of the same monotonic clock (truncated to 32 bits).
    const auto startServerMs = static_cast<std::uint32_t>(startNs / 1000000);

    std::map<Window, TopLevel> windows;
    int damageEvents = 0;
    bool found = false;
    const std::int64_t deadline = startNs + 20LL * 1000000000;
    while (!found && MonotonicNs() < deadline) {
        if (XPending(display) == 0) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 100);
            int status = 0;
            if (waitpid(child, &status, WNOHANG) == child) {
                std::fprintf(stderr, "orbellis-measure: the program ended before painting\n");
                return 1;
            }
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        const std::int64_t arrivalNs = MonotonicNs();
        switch (event.type) {
            case CreateNotify: {
                // Watched from its creation, so that no drawing can come before the watch.
                TopLevel& top = windows[event.xcreatewindow.window];
                top.width = event.xcreatewindow.width;
                top.height = event.xcreatewindow.height;
                top.damage = XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
                break;
            }
            case ConfigureNotify:
                if (windows.count(event.xconfigure.window) != 0) {
                    windows[event.xconfigure.window].width = event.xconfigure.width;
                    windows[event.xconfigure.window].height = event.xconfigure.height;
                }
                break;
            case MapNotify:
                if (windows.count(event.xmap.window) != 0) {
                    windows[event.xmap.window].mapped = true;
                }
                break;
            case UnmapNotify:
                if (windows.count(event.xunmap.window) != 0) {
                    windows[event.xunmap.window].mapped = false;
                }
                break;
            default:
                if (event.type == damageEvent + XDamageNotify) {
                    const auto* damage = reinterpret_cast<const XDamageNotifyEvent*>(&event);
                    ++damageEvents;
                    auto it = windows.find(damage->drawable);
                    if (it == windows.end()) {
                        break;
                    }
                    XDamageSubtract(display, damage->damage, None, None);
                    // A window of the picture's size, or a larger one (full screen) with the picture in its
                    // middle: the game's one window shows its pages there.
                    const TopLevel& top = it->second;
                    if (!top.mapped || top.width < width || top.height < height) {
                        break;
                    }
                    const double lit = LitShare(display, damage->drawable, (top.width - width) / 2,
                                                (top.height - height) / 2, width, height);
                    if (lit < 0.25) {
                        break;
                    }
                    found = true;
                    // The processor time the program took to get there, less sensitive than the wall
                    // time to other work on a shared machine.
                    const double cpuMs = Sample(child).cpuMs;
                    const double serverMs =
                        static_cast<double>(static_cast<std::uint32_t>(damage->timestamp) - startServerMs);
                    const double arrivalMs = static_cast<double>(arrivalNs - startNs) / 1e6;
                    std::printf(
                        "first_paint_server_ms=%.0f first_paint_arrival_ms=%.2f window=0x%lx lit=%.2f "
                        "damage_events=%d cpu_ms=%.1f\n",
                        serverMs, arrivalMs, damage->drawable, lit, damageEvents, cpuMs);
                }
                break;
        }
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    if (!found) {
        std::fprintf(stderr, "orbellis-measure: no %dx%d picture painted within 20 s\n", width, height);
        return 1;
    }
    return 0;
}

// ---- processor time and wake-ups ----

long Field(const std::string& statusText, const char* name) {
    const std::size_t at = statusText.find(name);
    return at == std::string::npos ? 0 : std::atol(statusText.c_str() + at + std::strlen(name));
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Summed over every thread: the toolkit reads the X connection on a thread of its own.
Usage Sample(pid_t pid) {
    Usage usage;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (dir == nullptr) {
        return usage;
    }
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') {
            continue;
        }
        const std::string task = tasks + "/" + entry->d_name;
        // Nanoseconds on the processor, first field of schedstat.
        usage.cpuMs += std::atof(ReadAll(task + "/schedstat").c_str()) / 1e6;
        const std::string status = ReadAll(task + "/status");
        usage.wakeUps +=
            Field(status, "\nvoluntary_ctxt_switches:") + Field(status, "\nnonvoluntary_ctxt_switches:");
    }
    closedir(dir);
    return usage;
}

int Idle(pid_t pid, double seconds) {
    const Usage before = Sample(pid);
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const Usage after = Sample(pid);
    std::printf("idle_seconds=%.1f cpu_ms=%.2f wakeups=%ld\n", seconds, after.cpuMs - before.cpuMs,
                after.wakeUps - before.wakeUps);
    return 0;
}

int Busy(pid_t pid, int quietMs, double maxSeconds) {
    const std::int64_t startNs = MonotonicNs();
    const Usage start = Sample(pid);
    Usage last = start;
    std::int64_t lastActiveNs = startNs;
    Usage atLastActive = start;
    const std::int64_t endNs = startNs + static_cast<std::int64_t>(maxSeconds * 1e9);
    while (MonotonicNs() < endNs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const Usage now = Sample(pid);
        const std::int64_t nowNs = MonotonicNs();
        if (now.wakeUps != last.wakeUps) {
            lastActiveNs = nowNs;
            atLastActive = now;
        } else if (nowNs - lastActiveNs >= static_cast<std::int64_t>(quietMs) * 1000000) {
            break;
        }
        last = now;
    }
    const double busyMs = static_cast<double>(lastActiveNs - startNs) / 1e6;
    const double cpuMs = atLastActive.cpuMs - start.cpuMs;
    std::printf("busy_ms=%.0f cpu_ms=%.1f cpu_percent=%.1f\n", busyMs, cpuMs,
                busyMs > 0 ? 100.0 * cpuMs / busyMs : 0.0);
    return 0;
}

int PrintUsage(const char* name) {
    std::fprintf(stderr,
                 "usage: %s first-paint [--size WxH] -- program [args...]\n"
                 "       %s idle PID SECONDS\n"
                 "       %s busy PID QUIET_MS MAX_SECONDS\n",
                 name, name, name);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return PrintUsage(argv[0]);
    }
    const std::string mode = argv[1];
    if (mode == "first-paint") {
        int width = 640;
        int height = 480;
        int at = 2;
        if (at + 1 < argc && std::strcmp(argv[at], "--size") == 0) {
            if (std::sscanf(argv[at + 1], "%dx%d", &width, &height) != 2) {
                return PrintUsage(argv[0]);
            }
            at += 2;
        }
        if (at < argc && std::strcmp(argv[at], "--") == 0) {
            ++at;
        }
        if (at >= argc) {
            return PrintUsage(argv[0]);
        }
        return FirstPaint(width, height, argv + at);
    }
    if (mode == "idle" && argc == 4) {
        return Idle(static_cast<pid_t>(std::atol(argv[2])), std::atof(argv[3]));
    }
    if (mode == "busy" && argc == 5) {
        return Busy(static_cast<pid_t>(std::atol(argv[2])), std::atoi(argv[3]), std::atof(argv[4]));
    }
    return PrintUsage(argv[0]);
}
