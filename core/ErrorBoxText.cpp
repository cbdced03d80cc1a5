#include "ErrorBoxText.h"

std::string ErrorBoxText(std::string message) {
    // Compared as unsigned codes: any byte of a UTF-8 character beyond ASCII is above '.'.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}
