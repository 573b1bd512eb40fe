#!/usr/bin/env python3
"""Asks the window manager to show the desktop, or to stop showing it, as a
panel's "show desktop" button does (_NET_SHOWING_DESKTOP):
   show_desktop.py on|off"""
import ctypes
import sys

from xlib import open_display, x11


class ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("xclient", ClientMessage), ("pad", ctypes.c_long * 24)]


if len(sys.argv) != 2 or sys.argv[1] not in ("on", "off"):
    sys.exit("usage: show_desktop.py on|off")
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XInternAtom.restype = ctypes.c_ulong
x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(XEvent)]

display = open_display("show_desktop")
root = x11.XDefaultRootWindow(display)
event = XEvent()
event.xclient.type = 33  # ClientMessage
event.xclient.send_event = 1
event.xclient.window = root
event.xclient.message_type = x11.XInternAtom(display, b"_NET_SHOWING_DESKTOP", 0)
event.xclient.format = 32
event.xclient.data[0] = 1 if sys.argv[1] == "on" else 0
# SubstructureRedirectMask | SubstructureNotifyMask, as the window manager listens.
x11.XSendEvent(display, root, 0, (1 << 20) | (1 << 19), ctypes.byref(event))
x11.XSync(display, 0)
x11.XCloseDisplay(display)
