#!/bin/bash
# Starts the program on a private X server, waits for the start menu, checks
# that it is the program's only window on the screen, closes it through its
# frame as a window manager's close box does (a WM_DELETE_WINDOW message)
# and expects the program to end with status 0.
#
# Usage: start_and_close.sh EXECUTABLE
# Needs Xvfb (xvfb), a C compiler and the Xlib headers (libx11-dev).
# Exits 77 (skipped) when Xvfb or the compiler is missing.

set -u

readonly caption='Numeri Relativi'
readonly window_wait=20    # seconds for the start menu to appear
readonly exit_wait=10      # seconds for the program to end once closed

fail() {
    echo "FAIL: $*" >&2
    if [ -s "${work:-}/app.log" ]; then
        echo "--- program output ---" >&2
        cat "$work/app.log" >&2
    fi
    exit 1
}

# The program's visible windows, for messages: 0x200006 "Numeri Relativi", ...
describe_windows() {
    "$x11win" list "$app_pid" | awk -F '\t' '{ printf "%s%s \"%s\"", (NR > 1 ? ", " : ""), $1, $2 }
                                           END { if (NR == 0) printf "none" }'
}

skip() {
    echo "SKIP: $*" >&2
    exit 77
}

[ $# -eq 1 ] || { echo "usage: $0 EXECUTABLE" >&2; exit 2; }
exe=$1
[ -x "$exe" ] || { echo "FAIL: $exe is not an executable file" >&2; exit 1; }
command -v Xvfb >/dev/null 2>&1 || skip "Xvfb not found (Debian package xvfb)"
cc=${CC:-cc}
command -v "$cc" >/dev/null 2>&1 || skip "C compiler '$cc' not found"

work=$(mktemp -d "${TMPDIR:-/tmp}/e2e_start_and_close.XXXXXX") || exit 1
xvfb_pid=
app_pid=

# shellcheck source=tests/e2e/private_x.sh
. "$(dirname "$0")/private_x.sh"

cleanup() {
    stop_pid "$app_pid"
    stop_pid "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM HUP

# Plain Xvfb has no window manager, so nothing would turn a click on a close
# box into WM_DELETE_WINDOW; this helper lists the program's windows and
# sends that message the way a window manager does.
cat >"$work/x11win.c" <<'EOF'
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Windows may vanish between listing and asking about them. */
static int ignore_errors(Display *d, XErrorEvent *e) { (void)d; (void)e; return 0; }

static int cardinal(Display *d, Window w, Atom prop, unsigned long *value)
{
    Atom type; int format; unsigned long n, left; unsigned char *data = NULL;
    int ok = XGetWindowProperty(d, w, prop, 0, 1, False, XA_CARDINAL, &type, &format,
                                &n, &left, &data) == Success && data && n == 1 && format == 32;
    if (ok) *value = *(unsigned long *)data;
    if (data) XFree(data);
    return ok;
}

static void print_name(Display *d, Window w)
{
    Atom utf8 = XInternAtom(d, "UTF8_STRING", False), type; int format;
    unsigned long n, left; unsigned char *data = NULL; char *plain = NULL;
    if (XGetWindowProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), 0, 1024, False, utf8,
                           &type, &format, &n, &left, &data) == Success && data && type == utf8)
        printf("%.*s", (int)n, (char *)data);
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
    Display *d = XOpenDisplay(NULL);
    if (!d) { fprintf(stderr, "x11win: cannot open display\n"); return 2; }
    XSetErrorHandler(ignore_errors);
    unsigned long arg = strtoul(argv[2], NULL, 0);
    if (!strcmp(argv[1], "list")) {
        /* Top-level windows are the root's children: there is no frame around them. */
        Window root, parent, *kids = NULL; unsigned int count = 0;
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
    Window w = (Window)arg;
    Atom protocols = XInternAtom(d, "WM_PROTOCOLS", False);
    Atom del = XInternAtom(d, "WM_DELETE_WINDOW", False), *list = NULL;
    int n = 0, takes_delete = 0;
    if (XGetWMProtocols(d, w, &list, &n))
        for (int i = 0; i < n; ++i) takes_delete |= list[i] == del;
    if (list) XFree(list);
    if (!takes_delete) {
        fprintf(stderr, "x11win: window 0x%lx does not take WM_DELETE_WINDOW\n", w);
        return 3;
    }
    XEvent e;
    memset(&e, 0, sizeof e);
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = protocols;
    e.xclient.format = 32;
    e.xclient.data.l[0] = (long)del;
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XSync(d, False);
    XCloseDisplay(d);
    return 0;
}
EOF
"$cc" -std=c99 -Wall -Wextra -Werror -o "$work/x11win" "$work/x11win.c" -lX11 \
    >"$work/cc.log" 2>&1 || { cat "$work/cc.log" >&2; fail "cannot build the X11 helper (needs libx11-dev)"; }
x11win=$work/x11win

start_private_x 90 139 || fail "Xvfb found no free display from :90 to :139"
echo "Xvfb (pid $xvfb_pid) on $DISPLAY"

private_x_env "$exe" >"$work/app.log" 2>&1 &
app_pid=$!
echo "started $exe (pid $app_pid)"

window=
for ((i = 0; i < window_wait * 5; ++i)); do
    kill -0 "$app_pid" 2>/dev/null || fail "the program ended before showing '$caption'"
    window=$("$x11win" list "$app_pid" | awk -F '\t' -v c="$caption" '$2 == c { print $1; exit }')
    [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || fail "no window named '$caption' appeared within $window_wait s;" \
    "the program's visible windows: $(describe_windows)"
echo "window '$caption' is $window"

# Give a stray second window a moment to show up before counting.
sleep 0.5
windows=$("$x11win" list "$app_pid")
count=$(printf '%s\n' "$windows" | grep -c .)
if [ "$count" -ne 1 ] || [ "${windows%%$'\t'*}" != "$window" ]; then
    fail "expected '$caption' to be the program's only visible window, found $count:" \
        "$(describe_windows)"
fi

"$x11win" close "$window" || fail "could not ask '$caption' to close"
echo "sent WM_DELETE_WINDOW to $window"

for ((i = 0; i < exit_wait * 10; ++i)); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$app_pid" 2>/dev/null; then
    fail "the program still runs $exit_wait s after '$caption' was closed;" \
        "its visible windows: $(describe_windows)"
fi
wait "$app_pid"
status=$?
app_pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS: '$caption' closed through its frame, program ended with status 0"
