// Loaded with LD_PRELOAD into an X11 client, it notes every frame the client hands to the X
// server: one line, with the time of CLOCK_MONOTONIC in nanoseconds, appended to the file that
// MARCOS_SALIDA names, for the first image sent after each pass of the client's event loop. A
// frame may take several image requests (one per rectangle of what changed), all sent in one
// go; a later frame always comes after the event loop has waited again. The client is not
// changed otherwise: every call still goes on as it came.
//
// What is watched: the image requests of X's shared-memory and core protocols, through which
// Qt's backing store sends what it painted, and the main thread's waits in poll and ppoll
// (those of libxcb itself, for a reply, are within a pass).
#include "anota_marco.h"

#include <dlfcn.h>
#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Set when the main thread has waited for events since the last image.
std::atomic<bool> otraPasada{true};

bool enHiloPrincipal() {
    return static_cast<pid_t>(::syscall(SYS_gettid)) == ::getpid();
}

// A wait of the event loop, not libxcb's own wait for a reply in the middle of a paint.
bool esDelLazo(void* llamante) {
    if (!enHiloPrincipal())
        return false;
    Dl_info info{};
    return !(dladdr(llamante, &info) && info.dli_fname && std::strstr(info.dli_fname, "libxcb"));
}

void imagen() {
    if (enHiloPrincipal() && otraPasada.exchange(false))
        anotaMarco();
}

// The real function of that name, looked up when first needed: in the process's global scope,
// or else in the library itself, which Qt loads with its X11 platform, out of that scope.
template <typename F> F real(const char* biblioteca, const char* nombre) {
    if (void* f = dlsym(RTLD_NEXT, nombre))
        return reinterpret_cast<F>(f);
    void* b = dlopen(biblioteca, RTLD_LAZY | RTLD_NOLOAD);
    return reinterpret_cast<F>(b ? dlsym(b, nombre) : nullptr);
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

int poll(pollfd* fds, nfds_t n, int espera) {
    using F = int (*)(pollfd*, nfds_t, int);
    static const F f = real<F>("libc.so.6", "poll");
    if (esDelLazo(__builtin_return_address(0)))
        otraPasada = true;
    return f(fds, n, espera);
}

int ppoll(pollfd* fds, nfds_t n, const timespec* espera, const sigset_t* mascara) {
    using F = int (*)(pollfd*, nfds_t, const timespec*, const sigset_t*);
    static const F f = real<F>("libc.so.6", "ppoll");
    if (esDelLazo(__builtin_return_address(0)))
        otraPasada = true;
    return f(fds, n, espera, mascara);
}

} // extern "C"
