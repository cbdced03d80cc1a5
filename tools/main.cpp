/*
 * Passes the arguments on without the program name in argv[0].
 */
#include "Companion.h"

int main(int argc, char *argv[]) {
    return RunCompanion(std::vector<std::string>(argv + 1, argv + argc));
}
