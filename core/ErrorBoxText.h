#pragma once

#include <string>

// The text the error box shows for an error message: a final period is added
// after any last character whose code is above that of '.'.
std::string ErrorBoxText(std::string message);
