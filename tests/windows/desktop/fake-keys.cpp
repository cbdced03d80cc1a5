// Types keys into KWin on Wayland through its fake-input protocol, as its own remote-input clients
// do: each argument is a Linux key code pressed in order, then all released in reverse, then the
// connection is flushed and closed. KWin takes the events only when started with
// KWIN_WAYLAND_NO_PERMISSION_CHECKS=1. Usage: fake-keys CODE...; exits 1 when KWin offers no fake
// input.
#include "fake-input-client-protocol.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <wayland-client.h>

namespace {

org_kde_kwin_fake_input *fakeInput = nullptr;

void OnGlobal(void *, wl_registry *registry, uint32_t name, const char *interface,
              uint32_t version) {
    if (std::string_view(interface) == org_kde_kwin_fake_input_interface.name && version >= 4) {
        fakeInput = static_cast<org_kde_kwin_fake_input *>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 4));
    }
}

void OnGlobalRemove(void *, wl_registry *, uint32_t) {
}

const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

uint32_t Code(const char *argument) {
    return static_cast<uint32_t>(std::strtoul(argument, nullptr, 10));
}

} // namespace

int main(int argc, char *argv[]) {
    wl_display *display = wl_display_connect(nullptr);
    if (display == nullptr) {
        // The exit status tells the test; standard error is only for a person reading its log.
        static_cast<void>(std::fputs("fake-keys: no Wayland display\n", stderr));
        return 1;
    }
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, nullptr);
    wl_display_roundtrip(display);
    if (fakeInput == nullptr) {
        static_cast<void>(std::fputs("fake-keys: the compositor offers no fake input\n", stderr));
        return 1;
    }
    org_kde_kwin_fake_input_authenticate(fakeInput, "valutix tests", "typing into the program");
    for (int i = 1; i < argc; ++i) {
        org_kde_kwin_fake_input_keyboard_key(fakeInput, Code(argv[i]), 1);
    }
    for (int i = argc - 1; i >= 1; --i) {
        org_kde_kwin_fake_input_keyboard_key(fakeInput, Code(argv[i]), 0);
    }
    wl_display_roundtrip(display);
    org_kde_kwin_fake_input_destroy(fakeInput);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return 0;
}
