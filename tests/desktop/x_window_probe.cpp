// velorim-desktop-windows: what the X server shows of one program's windows, in one
// call (xdotool and xwininfo take one process per window and per question).
//
//   velorim-desktop-windows PID
//
// One line per window of the program (its _NET_WM_PID) that is shown, from the bottom
// of the stacking order to the top, as the X server stacks the top-level windows (a
// window manager's frame stands for the window it holds):
//
//   ID OVERRIDE X Y WIDTH HEIGHT LEFT RIGHT TOP BOTTOM TITLE
//
// ID in decimal; OVERRIDE 1 for a window no window manager handles (a tooltip, a menu);
// X Y WIDTH HEIGHT the client area on the screen; LEFT RIGHT TOP BOTTOM the frame the
// window manager says it added (_NET_FRAME_EXTENTS, 0 without one); TITLE its name.
// Exit status 2 without a display or with a wrong command line.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

Display* dpy = nullptr;
Atom pidAtom, extentsAtom, nameAtom, utf8Atom;

// The window's 32-bit CARDINAL property, `count` items; empty when it has none.
std::vector<long> cardinals(Window w, Atom property, long count) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  std::vector<long> out;
  if (XGetWindowProperty(dpy, w, property, 0, count, False, XA_CARDINAL, &type, &format, &items,
                         &after, &data) == Success &&
      type == XA_CARDINAL && format == 32 && items == static_cast<unsigned long>(count)) {
    const long* values = reinterpret_cast<const long*>(data);
    out.assign(values, values + count);
  }
  if (data) XFree(data);
  return out;
}

std::string title(Window w) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  std::string out;
  if (XGetWindowProperty(dpy, w, nameAtom, 0, 1024, False, utf8Atom, &type, &format, &items, &after,
                         &data) == Success &&
      data && format == 8)
    out.assign(reinterpret_cast<const char*>(data), items);
  if (data) XFree(data);
  for (char& c : out)
    if (c == '\n') c = ' ';
  return out;
}

// The program's window in this top-level window: itself, or the client a frame holds.
Window clientOf(Window top, int depth) {
  if (!cardinals(top, pidAtom, 1).empty()) return top;
  if (depth == 0) return None;
  Window root = None, parent = None, *children = nullptr;
  unsigned int n = 0;
  Window found = None;
  if (XQueryTree(dpy, top, &root, &parent, &children, &n)) {
    for (unsigned int i = 0; i < n && found == None; ++i) found = clientOf(children[i], depth - 1);
    if (children) XFree(children);
  }
  return found;
}

int ignoreErrors(Display*, XErrorEvent*) {
  return 0;  // a window gone while we look at it is simply not listed
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || std::atol(argv[1]) <= 0) {
    std::fprintf(stderr, "usage: velorim-desktop-windows PID\n");
    return 2;
  }
  const long pid = std::atol(argv[1]);
  dpy = XOpenDisplay(nullptr);
  if (!dpy) {
    std::fprintf(stderr, "velorim-desktop-windows: cannot open the display\n");
    return 2;
  }
  XSetErrorHandler(ignoreErrors);
  pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
  extentsAtom = XInternAtom(dpy, "_NET_FRAME_EXTENTS", False);
  nameAtom = XInternAtom(dpy, "_NET_WM_NAME", False);
  utf8Atom = XInternAtom(dpy, "UTF8_STRING", False);

  Window root = DefaultRootWindow(dpy), parent = None, *tops = nullptr;
  unsigned int n = 0;
  if (!XQueryTree(dpy, root, &root, &parent, &tops, &n)) return 1;
  // XQueryTree lists the children from the bottom of the stack to its top.
  for (unsigned int i = 0; i < n; ++i) {
    const Window w = clientOf(tops[i], 2);
    if (w == None) continue;
    const std::vector<long> owner = cardinals(w, pidAtom, 1);
    if (owner.empty() || owner[0] != pid) continue;
    XWindowAttributes a;
    if (!XGetWindowAttributes(dpy, w, &a) || a.map_state != IsViewable) continue;
    int x = 0, y = 0;
    Window child = None;
    XTranslateCoordinates(dpy, w, root, 0, 0, &x, &y, &child);
    std::vector<long> f = cardinals(w, extentsAtom, 4);
    if (f.empty()) f.assign(4, 0);
    std::printf("%lu %d %d %d %d %d %ld %ld %ld %ld %s\n", static_cast<unsigned long>(w),
                a.override_redirect ? 1 : 0, x, y, a.width, a.height, f[0], f[1], f[2], f[3],
                title(w).c_str());
  }
  if (tops) XFree(tops);
  XCloseDisplay(dpy);
  return 0;
}
