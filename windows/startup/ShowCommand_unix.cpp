#include "ShowCommand.h"

#include <algorithm>
#include <string_view>

ShowCommand TakeShowCommand(int &argc, char **argv) {
    char **end = argv + argc;
    // argv[argc] stays the null pointer that ends the list.
    char **kept = std::remove_if(argv + std::min(argc, 1), end, [](const char *argument) {
        // With one dash or two, as Qt reads its own options.
        const std::string_view word(argument);
        return word == "-iconic" || word == "--iconic";
    });
    const bool found = kept != end;
    argc = static_cast<int>(kept - argv);
    argv[argc] = nullptr;
    return found ? ShowCommand::Minimized : ShowCommand::Normal;
}
