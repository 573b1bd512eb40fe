// Another program on the desktop, as the user switches to it from the game:
// a plain X window of one colour that takes the keyboard as any program
// does, and says what reaches it.
//   pelagora_other_program [--take-keyboard]
// Prints "window ID" once it is on the screen, then "key NAME" for each key
// pressed in it and "focus in" / "focus out" as the keyboard comes and goes.
// --take-keyboard: takes the keyboard itself once mapped, as a program does
// that is started with no window manager to hand it over. It ends on the
// window manager's close, or on SIGTERM.
#include <csignal>
#include <cstdio>
#include <cstring>

#include <sys/select.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnTerm(int) { g_stop = 1; }

}  // namespace

int main(int argc, char** argv)
{
    const bool takeKeyboard = argc > 1 && std::strcmp(argv[1], "--take-keyboard") == 0;
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "other program: no display\n");
        return 1;
    }
    std::signal(SIGTERM, OnTerm);
    const int screen = DefaultScreen(display);
    XSetWindowAttributes attributes{};
    // A colour no part of the tank has, so a look at the screen tells who is on top.
    attributes.background_pixel = 0x00FF8000;
    attributes.event_mask = KeyPressMask | FocusChangeMask | StructureNotifyMask;
    const Window window = XCreateWindow(display, RootWindow(display, screen), 200, 200, 800, 500, 0, CopyFromParent,
                                        InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &attributes);
    XStoreName(display, window, "Other Program");
    XClassHint cls{const_cast<char*>("other-program"), const_cast<char*>("OtherProgram")};
    XSetClassHint(display, window, &cls);
    XWMHints hints{};
    hints.flags = InputHint | StateHint;
    hints.input = True;
    hints.initial_state = NormalState;
    XSetWMHints(display, window, &hints);
    XSizeHints size{};
    size.flags = USPosition | USSize;
    size.x = 200;
    size.y = 200;
    size.width = 800;
    size.height = 500;
    XSetWMNormalHints(display, window, &size);
    Atom deleteWindow = XInternAtom(display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(display, window, &deleteWindow, 1);
    XMapRaised(display, window);
    XFlush(display);

    const int fd = ConnectionNumber(display);
    while (!g_stop) {
        // A poll of the connection, so that SIGTERM is seen between events.
        while (!g_stop && !XPending(display)) {
            fd_set readable;
            FD_ZERO(&readable);
            FD_SET(fd, &readable);
            timeval wait{0, 100000};
            select(fd + 1, &readable, nullptr, nullptr, &wait);
        }
        if (g_stop) break;
        XEvent event;
        XNextEvent(display, &event);
        switch (event.type) {
        case MapNotify:
            if (takeKeyboard) XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
            std::printf("window %lu\n", window);
            break;
        case KeyPress: {
            char name[64] = "";
            KeySym sym = XLookupKeysym(&event.xkey, 0);
            const char* text = XKeysymToString(sym);
            std::snprintf(name, sizeof name, "%s", text ? text : "?");
            std::printf("key %s\n", name);
            break;
        }
        case FocusIn:
            std::printf("focus in\n");
            break;
        case FocusOut:
            std::printf("focus out\n");
            break;
        case ClientMessage:
            if (static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow) g_stop = 1;
            break;
        default:
            break;
        }
        std::fflush(stdout);
    }
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return 0;
}
