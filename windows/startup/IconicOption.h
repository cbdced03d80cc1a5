#pragma once

// The X toolkit's "-iconic" option, which a launcher or a shortcut gives to start a program
// minimized, also spelt "--iconic" as the help lists it. Takes it out of the arguments, so that
// neither Qt nor the option parser sees it, and tells whether it was there.
bool TakeIconicOption(int &argc, char **argv);
