// Loaded with LD_PRELOAD into a Qt program on Wayland, it notes every frame its window hands to
// the compositor: one line per commit of the window's surface that carries a buffer painted
// since the last frame (pintado.cpp), with the time of CLOCK_MONOTONIC in nanoseconds, appended
// to the file that MARCOS_SALIDA names. Qt hands the same buffer again, unpainted, when the
// compositor configures or exposes the window once more (as weston does under load, after the
// window has shown): the same picture, and no new frame. The client is not changed otherwise:
// every request still goes to libwayland as it came.
#include "anota_marco.h"
#include "pintado.h"

#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// libwayland's argument of a request; only objects are read here.
union Argumento {
    std::int32_t i;
    std::uint32_t u;
    const char* s;
    void* o;
};

// Request numbers of the protocols' XML (wayland.xml, xdg-shell.xml).
constexpr std::uint32_t adjunta = 1;       // wl_surface.attach
constexpr std::uint32_t confirma = 6;      // wl_surface.commit
constexpr std::uint32_t superficieXdg = 2; // xdg_wm_base.get_xdg_surface(id, surface)

std::atomic<void*> ventana{nullptr}; // the wl_surface that became the window
std::atomic<bool> conBuffer{false};  // a buffer attached since its last commit

} // namespace

extern "C" {

struct wl_proxy;
struct wl_interface;

// libwayland's generated request stubs all end here (through its own PLT, so this one is
// found first).
wl_proxy* wl_proxy_marshal_array_flags(wl_proxy* proxy, std::uint32_t opcode,
                                       const wl_interface* interfaz, std::uint32_t version,
                                       std::uint32_t flags, Argumento* args) {
    using Real = wl_proxy* (*)(wl_proxy*, std::uint32_t, const wl_interface*, std::uint32_t,
                               std::uint32_t, Argumento*);
    // Looked up when first needed, in libwayland itself: Qt loads it with its Wayland platform,
    // out of the global scope that RTLD_NEXT searches.
    static void* const biblioteca = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_NOLOAD);
    static const auto envia =
        reinterpret_cast<Real>(dlsym(biblioteca, "wl_proxy_marshal_array_flags"));
    static const auto claseDe =
        reinterpret_cast<const char* (*)(wl_proxy*)>(dlsym(biblioteca, "wl_proxy_get_class"));
    const char* clase = claseDe(proxy);
    if (opcode == superficieXdg && std::strcmp(clase, "xdg_wm_base") == 0)
        ventana = args[1].o;
    else if (proxy == ventana.load() && std::strcmp(clase, "wl_surface") == 0) {
        if (opcode == adjunta)
            conBuffer = args[0].o != nullptr;
        else if (opcode == confirma && conBuffer.exchange(false) && pintadoDesdeElUltimoMarco())
            anotaMarco();
    }
    return envia(proxy, opcode, interfaz, version, flags, args);
}

} // extern "C"
