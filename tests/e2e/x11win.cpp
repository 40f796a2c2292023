// Lists a program's visible top-level windows on an X server, or asks one
// of them to close the way a window manager's close box does (a
// WM_DELETE_WINDOW message). Plain Xvfb has no window manager of its own.
//
//   x11win list PID      one line a window: its id, a tab, its title
//   x11win close WINDOW

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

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

static void print_name(Display *d, Window w)
{
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False), type; int format;
    unsigned long n, left; unsigned char *data = nullptr; char *plain = nullptr;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), 0, 1024, False, utf8,
                           &type, &format, &n, &left, &data) == Success && data && type == utf8)
        printf("%.*s", static_cast<int>(n), reinterpret_cast<char *>(data));
    else if (XFetchName(d, w, &plain) && plain)
        printf("%s", plain);
    if (data) XFree(data);
    if (plain) XFree(plain);
}

int main(int argc, char **argv)
{
    if (argc != 3 || (strcmp(argv[1], "list") && strcmp(argv[1], "close"))) {
        fprintf(stderr, "usage: x11win list PID | close WINDOW\n");
        return 2;
    }
    Display *d = XOpenDisplay(nullptr);
    if (!d) { fprintf(stderr, "x11win: cannot open display\n"); return 2; }
    XSetErrorHandler(ignore_errors);
    unsigned long arg = std::strtoul(argv[2], nullptr, 0);
    if (!strcmp(argv[1], "list")) {
        // Top-level windows are the root's children: there is no frame around them.
        Window root, parent, *kids = nullptr; unsigned int count = 0;
        Atom pid_atom = XInternAtom(d, "_NET_WM_PID", False);
        XQueryTree(d, DefaultRootWindow(d), &root, &parent, &kids, &count);
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes a; unsigned long pid;
            if (XGetWindowAttributes(d, kids[i], &a) && a.map_state == IsViewable
                && cardinal(d, kids[i], pid_atom, &pid) && pid == arg) {
                printf("0x%lx\t", kids[i]);
                print_name(d, kids[i]);
                printf("\n");
            }
        }
        if (kids) XFree(kids);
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
