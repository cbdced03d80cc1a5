#pragma once

#include <string_view>
#include <xcb/xcb.h>

// The X server's atom for a name; XCB_ATOM_NONE when the server does not answer.
xcb_atom_t InternAtom(xcb_connection_t *connection, std::string_view name);
