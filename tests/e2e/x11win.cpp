// SPDX-FileCopyrightText: 2026 Numeri Relativi developers <sviluppo@numerirelativi.it>
// SPDX-License-Identifier: GPL-3.0-or-later

// Lists a program's visible top-level windows on an X server, asks one of
// them to close the way a window manager's close box does (a
// WM_DELETE_WINDOW message), or times how long a program takes to paint its
// first window. Plain Xvfb has no window manager of its own; under one, the
// program's windows are found inside the frames it puts round them.
//
//   x11win list PID      one line a window: its id, a tab, its title
//   x11win close WINDOW
//   x11win firstpaint PID TITLE START_NS TIMEOUT_S
//   x11win pixels WINDOW X Y WIDTH HEIGHT
//   x11win picture WINDOW FILE  the window's pixels, as a PNG
//   x11win state WINDOW  one line: "full" or "windowed" as the window
//                        manager's state has it (_NET_WM_STATE), then the
//                        window's own area on the screen, x y width height,
//                        and the frame round it, left right top bottom
//                        (_NET_FRAME_EXTENTS; 0 0 0 0 without one)
//
// firstpaint polls the server about once a millisecond, first for PID's
// viewable top-level window titled TITLE, then for two of its pixels (four
// in from the top left corner, and the middle). The window counts as painted
// once those pixels differ from the bare screen that showed there before it
// mapped and have then not changed for 300 ms; the time printed is that of
// the first poll that saw those final values. It prints one line: the
// milliseconds from START_NS (CLOCK_REALTIME, in nanoseconds) to that poll,
// a tab, the window's id, a tab, the milliseconds to the first poll that saw
// the window mapped. It fails (status 1) when the window has not settled
// painted within TIMEOUT_S seconds or the program ends first.
//
// pixels prints a checksum of a rectangle of WINDOW's pixels, so that a
// script can tell whether that part of the window has changed; picture
// writes them all to FILE, for whoever reads a test's results.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

// Windows may vanish between listing and asking about them.
static int ignore_errors(Display *d, XErrorEvent *e) { (void)d; (void)e; return 0; }

static int cardinal(Display *d, Window w, Atom prop, unsigned long *value)
{
    Atom type; int format; unsigned long n, left; unsigned char *data = nullptr;
    int ok = XGetWindowProperty(d, w, prop, 0, 1, False, XA_CARDINAL, &type, &format,
                                &n, &left, &data) == Success && data && n == 1 && format == 32;
    if (ok) *value = *reinterpret_cast<unsigned long *>(data);
    if (data) XFree(data);
    return ok;
}

// The title up to its first NUL, as printf("%s") shows it.
static std::string window_name(Display *d, Window w)
{
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False), type; int format;
    unsigned long n, left; unsigned char *data = nullptr; char *plain = nullptr;
    std::string name;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), 0, 1024, False, utf8,
                           &type, &format, &n, &left, &data) == Success && data && type == utf8)
        name.assign(reinterpret_cast<char *>(data), strnlen(reinterpret_cast<char *>(data), n));
    else if (XFetchName(d, w, &plain) && plain)
        name = plain;
    if (data) XFree(data);
    if (plain) XFree(plain);
    return name;
}

// The pid's viewable windows among `under`'s children, and those of their
// children that are no one's (a window manager's frames hold the program's
// windows): a program's top-level windows, framed or not.
static void windows_under(Display *d, Window under, unsigned long pid, Atom pid_atom, int depth,
                          std::vector<Window> &found)
{
    Window root, parent, *kids = nullptr; unsigned int count = 0;
    if (!XQueryTree(d, under, &root, &parent, &kids, &count))
        return;
    for (unsigned int i = 0; i < count; ++i) {
        XWindowAttributes a; unsigned long owner = 0;
        if (!XGetWindowAttributes(d, kids[i], &a) || a.map_state != IsViewable)
            continue;
        if (cardinal(d, kids[i], pid_atom, &owner))
            { if (owner == pid) found.push_back(kids[i]); }
        else if (depth < 3)
            windows_under(d, kids[i], pid, pid_atom, depth + 1, found);
    }
    if (kids) XFree(kids);
}

static std::vector<Window> windows_of(Display *d, unsigned long pid)
{
    std::vector<Window> found;
    windows_under(d, DefaultRootWindow(d), pid, XInternAtom(d, "_NET_WM_PID", False), 0, found);
    return found;
}

static int state(Display *d, Window w)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) { fprintf(stderr, "x11win: no window 0x%lx\n", w); return 1; }
    int x = 0, y = 0; Window child;
    XTranslateCoordinates(d, w, DefaultRootWindow(d), 0, 0, &x, &y, &child);
    bool full = false;
    Atom type; int format; unsigned long n = 0, left; unsigned char *data = nullptr;
    const Atom fullscreen = XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False);
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM, &type, &format,
                           &n, &left, &data) == Success && data) {
        for (unsigned long i = 0; i < n; ++i)
            full |= reinterpret_cast<Atom *>(data)[i] == fullscreen;
    }
    if (data) XFree(data);
    long frame[4] = {0, 0, 0, 0};
    data = nullptr;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_FRAME_EXTENTS", False), 0, 4, False, XA_CARDINAL, &type,
                           &format, &n, &left, &data) == Success && data && n == 4) {
        for (int i = 0; i < 4; ++i)
            frame[i] = reinterpret_cast<long *>(data)[i];
    }
    if (data) XFree(data);
    printf("%s %d %d %d %d %ld %ld %ld %ld\n", full ? "full" : "windowed", x, y, a.width, a.height, frame[0],
           frame[1], frame[2], frame[3]);
    return 0;
}

static Window titled_window(Display *d, unsigned long pid, const char *title)
{
    for (Window w : windows_of(d, pid))
        if (window_name(d, w) == title) return w;
    return 0;
}

static long long now_ns()
{
    timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

// A process that has ended but not yet been waited for counts as ended.
static bool running(unsigned long pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%lu/stat", pid);
    FILE *f = fopen(path, "r");
    if (!f) return false;
    char line[512];
    bool alive = false;
    if (fgets(line, sizeof line, f)) {
        const char *end = strrchr(line, ')');   // the name in brackets may hold blanks
        alive = end && end[1] == ' ' && end[2] != 'Z' && end[2] != 'X';
    }
    fclose(f);
    return alive;
}

// One pixel of a drawable; false when it cannot be read (the window went away).
static bool pixel(Display *d, Drawable w, int x, int y, unsigned long *value)
{
    XImage *image = XGetImage(d, w, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return false;
    *value = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return true;
}

static int first_paint(Display *d, unsigned long pid, const char *title, long long start_ns, double timeout_s)
{
    constexpr long long settle_ns = 300'000'000;   // unchanged this long: the window has settled
    constexpr int points = 2;
    const long long deadline = now_ns() + static_cast<long long>(timeout_s * 1e9);
    const Window root = DefaultRootWindow(d);
    const int screen_w = DisplayWidth(d, DefaultScreen(d)), screen_h = DisplayHeight(d, DefaultScreen(d));

    // The bare screen, taken while the window cannot yet be there: Qt's
    // windows have no background of their own, so until the program paints,
    // the window shows what lay under it. The grab keeps the window from
    // mapping between looking for it and reading the screen.
    XGrabServer(d);
    const bool too_late = titled_window(d, pid, title) != 0;
    XImage *screen = too_late ? nullptr
                              : XGetImage(d, root, 0, 0, static_cast<unsigned>(screen_w),
                                          static_cast<unsigned>(screen_h), AllPlanes, ZPixmap);
    XUngrabServer(d);
    XSync(d, False);
    if (too_late) {
        fprintf(stderr, "x11win: '%s' already showed when the wait began\n", title);
        return 1;
    }
    if (!screen) { fprintf(stderr, "x11win: cannot read the screen\n"); return 2; }

    Window w = 0;
    long long mapped_ns = 0, since_ns = 0;
    int px[points], py[points];
    unsigned long bare[points], seen[points], last[points];
    bool have_last = false;
    const timespec tick{0, 1'000'000};
    for (unsigned long poll = 0; now_ns() < deadline; ++poll) {
        if (poll % 100 == 0 && !running(pid)) {
            fprintf(stderr, "x11win: process %lu ended before '%s' settled painted\n", pid, title);
            XDestroyImage(screen);
            return 1;
        }
        if (!w) {
            w = titled_window(d, pid, title);
            XWindowAttributes a;
            if (w && XGetWindowAttributes(d, w, &a)) {
                mapped_ns = now_ns();
                px[0] = py[0] = 4;
                px[1] = a.width / 2;
                py[1] = a.height / 2;
                for (int i = 0; i < points; ++i) {
                    int rx, ry; Window child;
                    XTranslateCoordinates(d, w, root, px[i], py[i], &rx, &ry, &child);
                    const bool on_screen = rx >= 0 && ry >= 0 && rx < screen_w && ry < screen_h;
                    bare[i] = on_screen ? XGetPixel(screen, rx, ry) : 0;
                }
                have_last = false;
            } else {
                w = 0;
            }
        }
        if (w) {
            bool read = true;
            for (int i = 0; i < points && read; ++i) read = pixel(d, w, px[i], py[i], &seen[i]);
            const long long t = now_ns();
            if (!read) {
                w = 0;   // unmapped or destroyed: look for it again
            } else if (!have_last || std::memcmp(seen, last, sizeof seen)) {
                std::memcpy(last, seen, sizeof seen);
                have_last = true;
                since_ns = t;
            } else if (std::memcmp(seen, bare, sizeof seen) && t - since_ns >= settle_ns) {
                printf("%.1f\t0x%lx\t%.1f\n", (since_ns - start_ns) / 1e6, w, (mapped_ns - start_ns) / 1e6);
                XDestroyImage(screen);
                return 0;
            }
        }
        nanosleep(&tick, nullptr);
    }
    fprintf(stderr, "x11win: '%s' of process %lu did not settle painted within %g s\n", title, pid, timeout_s);
    XDestroyImage(screen);
    return 1;
}

// FNV-1a over the rectangle's pixel values, row by row.
static int pixels(Display *d, Window w, int x, int y, unsigned width, unsigned height)
{
    XImage *image = XGetImage(d, w, x, y, width, height, AllPlanes, ZPixmap);
    if (!image) { fprintf(stderr, "x11win: cannot read window 0x%lx\n", w); return 1; }
    unsigned long long hash = 14695981039346656037ull;
    for (unsigned row = 0; row < height; ++row)
        for (unsigned column = 0; column < width; ++column) {
            hash ^= XGetPixel(image, static_cast<int>(column), static_cast<int>(row)) & 0xFFFFFF;
            hash *= 1099511628211ull;
        }
    XDestroyImage(image);
    printf("%016llx\n", hash);
    return 0;
}

// A PNG of RGB rows, its pixels deflated as stored blocks: no compression,
// and so nothing but the checksums to compute.
static unsigned long crc32_of(const std::string &bytes, unsigned long crc = 0)
{
    crc = ~crc & 0xFFFFFFFFul;
    for (unsigned char c : bytes) {
        crc ^= c;
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320ul & (0ul - (crc & 1)));
    }
    return ~crc & 0xFFFFFFFFul;
}

static std::string big_endian(unsigned long value)
{
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

static std::string png_chunk(const char *type, const std::string &data)
{
    const std::string typed = std::string(type, 4) + data;
    return big_endian(data.size()) + typed + big_endian(crc32_of(typed));
}

static int picture(Display *d, Window w, const char *file)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a)) { fprintf(stderr, "x11win: no window 0x%lx\n", w); return 1; }
    XImage *image = XGetImage(d, w, 0, 0, static_cast<unsigned>(a.width), static_cast<unsigned>(a.height),
                              AllPlanes, ZPixmap);
    if (!image) { fprintf(stderr, "x11win: cannot read window 0x%lx\n", w); return 1; }
    std::string rows;
    for (int row = 0; row < a.height; ++row) {
        rows += '\0';
        for (int column = 0; column < a.width; ++column) {
            const unsigned long pixel = XGetPixel(image, column, row);
            rows += static_cast<char>(pixel >> 16);
            rows += static_cast<char>(pixel >> 8);
            rows += static_cast<char>(pixel);
        }
    }
    XDestroyImage(image);
    std::string deflated = "\x78\x01";
    unsigned long s1 = 1, s2 = 0;
    for (unsigned char c : rows) {
        s1 = (s1 + c) % 65521;
        s2 = (s2 + s1) % 65521;
    }
    for (std::size_t at = 0; at < rows.size() || at == 0; at += 65535) {
        const std::size_t n = std::min<std::size_t>(65535, rows.size() - at);
        deflated += static_cast<char>(at + n >= rows.size() ? 1 : 0);
        deflated += static_cast<char>(n & 0xFF);
        deflated += static_cast<char>(n >> 8);
        deflated += static_cast<char>(~n & 0xFF);
        deflated += static_cast<char>((~n >> 8) & 0xFF);
        deflated.append(rows, at, n);
        if (rows.empty())
            break;
    }
    deflated += big_endian((s2 << 16) | s1);
    const std::string header = big_endian(static_cast<unsigned long>(a.width))
                               + big_endian(static_cast<unsigned long>(a.height)) + std::string("\x08\x02\0\0\0", 5);
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + png_chunk("IHDR", header)
                            + png_chunk("IDAT", deflated) + png_chunk("IEND", {});
    FILE *out = fopen(file, "wb");
    if (!out) { fprintf(stderr, "x11win: cannot write %s\n", file); return 1; }
    const bool written = fwrite(png.data(), 1, png.size(), out) == png.size();
    return fclose(out) == 0 && written ? 0 : 1;
}

int main(int argc, char **argv)
{
    const bool firstpaint = argc == 6 && !strcmp(argv[1], "firstpaint");
    const bool region = argc == 7 && !strcmp(argv[1], "pixels");
    const bool whole = argc == 4 && !strcmp(argv[1], "picture");
    if (!firstpaint && !region && !whole
        && (argc != 3 || (strcmp(argv[1], "list") && strcmp(argv[1], "close") && strcmp(argv[1], "state")))) {
        fprintf(stderr, "usage: x11win list PID | close WINDOW | firstpaint PID TITLE START_NS TIMEOUT_S"
                        " | pixels WINDOW X Y WIDTH HEIGHT | picture WINDOW FILE | state WINDOW\n");
        return 2;
    }
    Display *d = XOpenDisplay(nullptr);
    if (!d) { fprintf(stderr, "x11win: cannot open display\n"); return 2; }
    XSetErrorHandler(ignore_errors);
    unsigned long arg = std::strtoul(argv[2], nullptr, 0);
    if (region) {
        int status = pixels(d, static_cast<Window>(arg), atoi(argv[3]), atoi(argv[4]),
                            static_cast<unsigned>(atoi(argv[5])), static_cast<unsigned>(atoi(argv[6])));
        XCloseDisplay(d);
        return status;
    }
    if (whole) {
        const int status = picture(d, static_cast<Window>(arg), argv[3]);
        XCloseDisplay(d);
        return status;
    }
    if (firstpaint) {
        int status = first_paint(d, arg, argv[3], std::strtoll(argv[4], nullptr, 10), std::strtod(argv[5], nullptr));
        XCloseDisplay(d);
        return status;
    }
    if (!strcmp(argv[1], "state")) {
        const int status = state(d, static_cast<Window>(arg));
        XCloseDisplay(d);
        return status;
    }
    if (!strcmp(argv[1], "list")) {
        for (Window w : windows_of(d, arg))
            printf("0x%lx\t%s\n", w, window_name(d, w).c_str());
        XCloseDisplay(d);
        return 0;
    }
    Window w = static_cast<Window>(arg);
    Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    Atom del = XInternAtom(d, "WM_DELETE_WINDOW", False), *list = nullptr;
    int n = 0, takes_delete = 0;
    if (XGetWMProtocols(d, w, &list, &n))
        for (int i = 0; i < n; ++i) takes_delete |= list[i] == del;
    if (list) XFree(list);
    if (!takes_delete) {
        fprintf(stderr, "x11win: window 0x%lx does not take WM_DELETE_WINDOW\n", w);
        return 3;
    }
    XEvent e;
    std::memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = protocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(del);
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XSync(d, False);
    XCloseDisplay(d);
    return 0;
}
