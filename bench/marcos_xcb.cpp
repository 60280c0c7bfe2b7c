// Loaded with LD_PRELOAD into a Qt program on X11, it notes every frame the program paints and
// hands to the X server: one line, with the time of CLOCK_MONOTONIC in nanoseconds, appended to
// the file that MARCOS_SALIDA names, for the first image sent after each paint of the window's
// backing store. A frame may take several image requests (one per rectangle of what changed).
// What Qt sends again without painting, when the X server asks for a window whose contents it
// has lost (an exposure), is the same picture, and no new frame. The program is not changed
// otherwise: every call still goes on as it came.
//
// What is watched: the start of each paint of a backing store (pintado.cpp), and the image
// requests of X's shared-memory and core protocols, through which Qt sends what it painted.
#include "anota_marco.h"
#include "pintado.h"

#include <cstdint>

namespace {

void imagen() {
    if (pintadoDesdeElUltimoMarco())
        anotaMarco();
}

} // namespace

extern "C" {

// Opaque here: only passed on. Both requests return a cookie, one 32-bit sequence number.
struct xcb_connection_t;
struct CookieXcb {
    unsigned int secuencia;
};

CookieXcb xcb_shm_put_image(xcb_connection_t* c, std::uint32_t drawable, std::uint32_t gc,
                            std::uint16_t total_width, std::uint16_t total_height,
                            std::uint16_t src_x, std::uint16_t src_y, std::uint16_t src_width,
                            std::uint16_t src_height, std::int16_t dst_x, std::int16_t dst_y,
                            std::uint8_t depth, std::uint8_t format, std::uint8_t send_event,
                            std::uint32_t shmseg, std::uint32_t offset) {
    using F = CookieXcb (*)(xcb_connection_t*, std::uint32_t, std::uint32_t, std::uint16_t,
                            std::uint16_t, std::uint16_t, std::uint16_t, std::uint16_t,
                            std::uint16_t, std::int16_t, std::int16_t, std::uint8_t, std::uint8_t,
                            std::uint8_t, std::uint32_t, std::uint32_t);
    static const F f = real<F>("libxcb-shm.so.0", "xcb_shm_put_image");
    imagen();
    return f(c, drawable, gc, total_width, total_height, src_x, src_y, src_width, src_height, dst_x,
             dst_y, depth, format, send_event, shmseg, offset);
}

CookieXcb xcb_put_image(xcb_connection_t* c, std::uint8_t format, std::uint32_t drawable,
                        std::uint32_t gc, std::uint16_t width, std::uint16_t height,
                        std::int16_t dst_x, std::int16_t dst_y, std::uint8_t left_pad,
                        std::uint8_t depth, std::uint32_t data_len, const std::uint8_t* data) {
    using F = CookieXcb (*)(xcb_connection_t*, std::uint8_t, std::uint32_t, std::uint32_t,
                            std::uint16_t, std::uint16_t, std::int16_t, std::int16_t, std::uint8_t,
                            std::uint8_t, std::uint32_t, const std::uint8_t*);
    static const F f = real<F>("libxcb.so.1", "xcb_put_image");
    imagen();
    return f(c, format, drawable, gc, width, height, dst_x, dst_y, left_pad, depth, data_len, data);
}

} // extern "C"
