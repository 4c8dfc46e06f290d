// tallyglass-test-pointer: a pointer for the tests to click with on a
// wlroots compositor (sway), through its virtual pointer protocol, or on
// KWin, through its fake input protocol (which KWin grants any client only
// with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1), so that clients get real
// pointer events, as from a mouse.
//
// Usage: tallyglass-test-pointer WIDTH HEIGHT   (the output layout's size)
// Reads one command a line: "move X Y", "click left|right|middle"; answers
// "ok" once the compositor has had it, or "error: ..." on a bad command. The
// pointer stays as long as the program runs: a pointer that goes could take
// the menus it opened with it.

#include "wlr-virtual-pointer-unstable-v1-client-protocol.h"
#ifdef TALLYGLASS_FAKE_INPUT
#include "fake-input-client-protocol.h"
#endif

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <wayland-client.h>

namespace {

struct Globals
{
    wl_seat *seat = nullptr;
    zwlr_virtual_pointer_manager_v1 *manager = nullptr;
#ifdef TALLYGLASS_FAKE_INPUT
    org_kde_kwin_fake_input *fakeInput = nullptr;
#endif
};

void global(
    void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t version)
{
    auto *globals = static_cast<Globals *>(data);
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !globals->seat)
        globals->seat
            = static_cast<wl_seat *>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        globals->manager = static_cast<zwlr_virtual_pointer_manager_v1 *>(
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1));
#ifdef TALLYGLASS_FAKE_INPUT
    // Absolute motion from version 3 on.
    else if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0 && version >= 3)
        globals->fakeInput = static_cast<org_kde_kwin_fake_input *>(
            wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 3));
#endif
    (void)version;
}

void globalRemoved(void *, wl_registry *, uint32_t) { }

const wl_registry_listener registryListener { global, globalRemoved };

uint32_t now()
{
    timespec time {};
    clock_gettime(CLOCK_MONOTONIC, &time);
    return uint32_t(time.tv_sec * 1000 + time.tv_nsec / 1000000);
}

// Linux's codes of the buttons (input-event-codes.h).
int buttonCode(const char *name)
{
    if (std::strcmp(name, "left") == 0)
        return 0x110;
    if (std::strcmp(name, "right") == 0)
        return 0x111;
    if (std::strcmp(name, "middle") == 0)
        return 0x112;
    return -1;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: tallyglass-test-pointer WIDTH HEIGHT\n");
        return 64;
    }
    const auto width = uint32_t(std::strtoul(argv[1], nullptr, 10));
    const auto height = uint32_t(std::strtoul(argv[2], nullptr, 10));
    wl_display *display = wl_display_connect(nullptr);
    if (!display) {
        std::fprintf(stderr, "tallyglass-test-pointer: no Wayland display\n");
        return 1;
    }
    Globals globals;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &globals);
    wl_display_roundtrip(display);
    zwlr_virtual_pointer_v1 *pointer = nullptr;
    if (globals.manager) {
        pointer
            = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(globals.manager, globals.seat);
    }
#ifdef TALLYGLASS_FAKE_INPUT
    else if (globals.fakeInput) {
        org_kde_kwin_fake_input_authenticate(
            globals.fakeInput, "tallyglass-test-pointer", "clicks in the tests");
    }
#endif
    else {
        std::fprintf(stderr, "tallyglass-test-pointer: the compositor has no virtual pointers\n");
        return 1;
    }
    wl_display_roundtrip(display);
    std::printf("ok\n");
    std::fflush(stdout);

    char line[256];
    while (std::fgets(line, sizeof line, stdin)) {
        unsigned x = 0, y = 0;
        char button[16] = {};
        if (std::sscanf(line, "move %u %u", &x, &y) == 2 && x <= width && y <= height) {
            if (pointer) {
                zwlr_virtual_pointer_v1_motion_absolute(pointer, now(), x, y, width, height);
                zwlr_virtual_pointer_v1_frame(pointer);
            }
#ifdef TALLYGLASS_FAKE_INPUT
            else {
                // In the compositor's logical pixels, the layout's size.
                org_kde_kwin_fake_input_pointer_motion_absolute(
                    globals.fakeInput, wl_fixed_from_int(int(x)), wl_fixed_from_int(int(y)));
            }
#endif
        } else if (std::sscanf(line, "click %15s", button) == 1 && buttonCode(button) > 0) {
            for (auto state :
                { WL_POINTER_BUTTON_STATE_PRESSED, WL_POINTER_BUTTON_STATE_RELEASED }) {
                if (pointer) {
                    zwlr_virtual_pointer_v1_button(
                        pointer, now(), uint32_t(buttonCode(button)), state);
                    zwlr_virtual_pointer_v1_frame(pointer);
                }
#ifdef TALLYGLASS_FAKE_INPUT
                else {
                    org_kde_kwin_fake_input_button(
                        globals.fakeInput, uint32_t(buttonCode(button)), state);
                }
#endif
            }
        } else {
            std::printf("error: %s", line);
            std::fflush(stdout);
            continue;
        }
        if (wl_display_roundtrip(display) < 0) {
            std::fprintf(stderr, "tallyglass-test-pointer: the compositor went away\n");
            return 1;
        }
        std::printf("ok\n");
        std::fflush(stdout);
    }
    if (pointer)
        zwlr_virtual_pointer_v1_destroy(pointer);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
