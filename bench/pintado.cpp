// The start of each paint of a backing store (QBackingStore::beginPaint, which Qt Widgets calls
// into Qt GUI), watched by its linker name; the program is not changed otherwise.
#include "pintado.h"

#include <atomic>

namespace {
std::atomic<bool> pintado{false};
} // namespace

bool pintadoDesdeElUltimoMarco() { return pintado.exchange(false); }

extern "C" {

// QBackingStore::beginPaint(const QRegion&); the object and the region are only passed on.
void _ZN13QBackingStore10beginPaintERK7QRegion(void* almacen, const void* region) {
    using F = void (*)(void*, const void*);
    static const F f = real<F>("libQt6Gui.so.6", "_ZN13QBackingStore10beginPaintERK7QRegion");
    pintado = true;
    f(almacen, region);
}

} // extern "C"
