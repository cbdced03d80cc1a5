#pragma once

// How the launcher asked the program's main window to open.
enum class ShowCommand { Normal, Minimized, Maximized };

// The launcher's request. On Linux it is the X toolkit's "-iconic" option (also spelt "--iconic",
// as the help lists it), which a launcher or a shortcut gives to start a program minimized: it is
// taken out of the arguments, so that neither Qt nor the option parser sees it. On Windows it is
// the show command in the program's start-up information, which a shortcut's "Run" setting and
// "start /min" or "/max" write; the arguments stay as they are.
ShowCommand TakeShowCommand(int &argc, char **argv);
