// SPDX-FileCopyrightText: 2026 Тумбарис developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Times a program's start-up from outside: starts it, waits for its first top-level window to be
// mapped and for the window's client area to show the silver background at a probe point, then
// stops it, reads its resident memory from its page tables, ends it and reads its peak resident
// memory as the kernel kept it. Prints "<milliseconds> <peak KiB> <resident KiB>". The peak is
// what a user's tools show, but the kernel counts it per processor and folds the counts in
// lazily, so runs of one program differ by a tenth of a MiB; the resident figure, read page by
// page at the painted window, is exact.
// A program that shows no painted window within 30 seconds, or ends first, is reported as such
// (exit code 1).
// usage: startwatch PROGRAM  (on an X server without a window manager, DISPLAY set)

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr auto kLimit = std::chrono::seconds(30);

bool silverAt(Display* display, Window window, int x, int y)
{
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return false;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel == 0xc0c0c0;
}

// The "Rss:" line of /proc/PID/smaps_rollup, in KiB; -1 where it cannot be read.
long residentKiB(pid_t process)
{
    std::ifstream rollup("/proc/" + std::to_string(process) + "/smaps_rollup");
    for (std::string field; rollup >> field;) {
        if (field == "Rss:") {
            long kib = -1;
            rollup >> kib;
            return kib;
        }
    }
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s PROGRAM\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startwatch: no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execl(argv[1], argv[1], static_cast<char*>(nullptr));
        _exit(127);
    }

    // Gives up on a program that has ended or is past the limit: ends it, says which, and 1.
    const auto gaveUp = [&](const char* waitingFor) {
        if (waitpid(child, nullptr, WNOHANG) == child) {
            std::fprintf(stderr, "startwatch: %s ended before %s\n", argv[1], waitingFor);
            return true;
        }
        if (std::chrono::steady_clock::now() - start < kLimit)
            return false;
        std::fprintf(stderr, "startwatch: no %s from %s within %lld s\n", waitingFor, argv[1],
                     static_cast<long long>(kLimit.count()));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        return true;
    };

    Window mapped = 0;
    while (!mapped) {
        if (!XPending(display)) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            if (poll(&connection, 1, 10) == 0 && gaveUp("window"))
                return 1;
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect)
            mapped = event.xmap.window;
    }
    // The probe: the client area's bottom-right corner region is plain silver in both programs.
    XWindowAttributes attributes;
    XGetWindowAttributes(display, mapped, &attributes);
    const int x = attributes.width - 30, y = attributes.height - 3;
    while (!silverAt(display, mapped, x, y)) {
        if (gaveUp("painted window"))
            return 1;
        usleep(200);
    }
    const auto elapsed =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start);
    kill(child, SIGSTOP); // still, while its page tables are walked
    waitpid(child, nullptr, WUNTRACED);
    const long resident = residentKiB(child);
    kill(child, SIGTERM);
    kill(child, SIGCONT);
    rusage usage{};
    wait4(child, nullptr, 0, &usage); // its peak resident memory, in KiB
    std::printf("%.1f %ld %ld\n", elapsed.count(), usage.ru_maxrss, resident);
    XCloseDisplay(display);
    return 0;
}
