/*
 * Asks the X server for an atom and waits for the reply.
 */
#include "X11Atoms.h"

#include <cstdlib>
#include <memory>

xcb_atom_t InternAtom(xcb_connection_t *connection, std::string_view name) {
    // The 0 is only_if_exists: the server creates a name it does not know yet.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(
            connection,
            xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
            nullptr),
        &std::free);
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}
