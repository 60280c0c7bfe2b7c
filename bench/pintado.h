// What the frame-noting libraries share to tell the program's own frames from what its toolkit
// hands the display again unpainted: Qt paints a window into its backing store, and only then
// is there a new picture to show. What it sends again without painting (when the X server asks
// for a window whose contents it has lost, or when a Wayland compositor sends another
// configuration of the window) is the same picture, and no new frame.
#pragma once

#include <dlfcn.h>

// Whether the window has been painted since the last call; the next picture handed to the
// display after a paint is a frame.
bool pintadoDesdeElUltimoMarco();

// The real function of that name, looked up when first needed: in the process's global scope,
// or else in the library itself, which Qt loads with its platform plugin, out of that scope.
template <typename F> F real(const char* biblioteca, const char* nombre) {
    if (void* f = dlsym(RTLD_NEXT, nombre))
        return reinterpret_cast<F>(f);
    void* b = dlopen(biblioteca, RTLD_LAZY | RTLD_NOLOAD);
    return reinterpret_cast<F>(b ? dlsym(b, nombre) : nullptr);
}
