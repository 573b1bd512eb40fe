#!/usr/bin/env python3
"""Presses keys on the X server's keyboard through XTest, as a user does:
   press_keys.py Alt_L+F4 [MORE...]
Each argument is keysyms joined by '+', pressed in order and let go in
reverse. Unlike xdotool it never locks the keyboard's group, whose change
makes a window manager (mutter) take back and renew its key grabs: a key
pressed meanwhile goes past them."""
import ctypes
import sys
import time

from xlib import open_display, x11

xtst = ctypes.cdll.LoadLibrary("libXtst.so.6")
x11.XStringToKeysym.restype = ctypes.c_ulong
x11.XStringToKeysym.argtypes = [ctypes.c_char_p]
x11.XKeysymToKeycode.restype = ctypes.c_ubyte
x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

display = open_display("press_keys")
for chord in sys.argv[1:]:
    codes = []
    for name in chord.split("+"):
        code = x11.XKeysymToKeycode(display, x11.XStringToKeysym(name.encode()))
        if not code:
            sys.exit(f"press_keys: no key for {name}")
        codes.append(code)
    # A moment apart, as a hand presses them: a window manager grabs the
    # keyboard as its chord goes down (openbox's Alt+Tab), and a release
    # that came before the grab never ends what the chord began.
    for code in codes:
        xtst.XTestFakeKeyEvent(display, code, 1, 0)
        x11.XSync(display, 0)
        time.sleep(0.03)
    for code in reversed(codes):
        xtst.XTestFakeKeyEvent(display, code, 0, 0)
        x11.XSync(display, 0)
        time.sleep(0.03)
x11.XCloseDisplay(display)
