#pragma once

// In a Wayland session that offers XWayland, the program runs as an X11 client unless the user
// names a platform (QT_QPA_PLATFORM, -platform): there the desktop's window manager draws each
// frame with the boxes the window asks for, keeps the about window above the main window, leaves
// the secondary windows out of the taskbar and the switcher, minimizes the program as a whole and
// puts each window at its designed place, none of which Wayland lets a client ask for. Called
// before the application object reads the platform.
void PreferXWayland();
