"""Xlib through ctypes, for the tests' small X clients: the library, with the
calls every one of them makes declared, and its display."""
import ctypes
import sys

x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]


def open_display(who):
    """The display DISPLAY names; the program ends, naming itself, without one."""
    display = x11.XOpenDisplay(None)
    if not display:
        sys.exit(f"{who}: no display")
    return display
