// Watches an X server for what windows paint: for every window created on it from now on, one
// line per rectangle drawn into it (XDamage), as
//     NANOSECONDS WINDOW X Y WIDTH HEIGHT
// with the time of CLOCK_MONOTONIC, and, the first time a window is drawn into, a line
//     pid WINDOW PID
// with the process id it gives as _NET_WM_PID (0 if none); a window number used again by a new
// window gets a new such line. "listo" once it watches.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>

namespace {

long long ahora() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

std::uint32_t pidDe(xcb_connection_t* x, xcb_window_t w, xcb_atom_t atomo) {
    xcb_get_property_reply_t* r = xcb_get_property_reply(
        x, xcb_get_property(x, 0, w, atomo, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    std::uint32_t pid = 0;
    if (r && r->format == 32 && xcb_get_property_value_length(r) >= 4)
        pid = *static_cast<std::uint32_t*>(xcb_get_property_value(r));
    std::free(r);
    return pid;
}

} // namespace

int main() {
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fputs("marcos_x11: no hay servidor X\n", stderr);
        return 1;
    }
    const xcb_query_extension_reply_t* ext = xcb_get_extension_data(x, &xcb_damage_id);
    if (!ext || !ext->present) {
        std::fputs("marcos_x11: el servidor X no tiene DAMAGE\n", stderr);
        return 1;
    }
    std::free(xcb_damage_query_version_reply(x, xcb_damage_query_version(x, 1, 1), nullptr));
    static constexpr char nombre[] = "_NET_WM_PID";
    xcb_intern_atom_reply_t* a =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, sizeof nombre - 1, nombre), nullptr);
    const xcb_atom_t atomoPid = a ? a->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(a);

    const xcb_screen_t* pantalla = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const std::uint32_t mascara = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, pantalla->root, XCB_CW_EVENT_MASK, &mascara);
    xcb_flush(x);
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    std::puts("listo");

    std::set<xcb_window_t> vistas;
    while (xcb_generic_event_t* e = xcb_wait_for_event(x)) {
        const std::uint8_t tipo = e->response_type & 0x7f;
        if (tipo == XCB_CREATE_NOTIFY) {
            const auto* c = reinterpret_cast<xcb_create_notify_event_t*>(e);
            // The server hands out the numbers of windows that are gone again.
            vistas.erase(c->window);
            // Raw rectangles: every drawing request gives its own event, none is merged.
            xcb_damage_create(x, xcb_generate_id(x), c->window,
                              XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(x);
        } else if (tipo == ext->first_event + XCB_DAMAGE_NOTIFY) {
            const long long t = ahora();
            const auto* d = reinterpret_cast<xcb_damage_notify_event_t*>(e);
            if (vistas.insert(d->drawable).second)
                std::printf("pid %u %u\n", d->drawable, pidDe(x, d->drawable, atomoPid));
            std::printf("%lld %u %d %d %d %d\n", t, d->drawable, d->area.x, d->area.y,
                        d->area.width, d->area.height);
        }
        std::free(e); // errors (an input-only window cannot be watched) are let go
    }
    return 0;
}
