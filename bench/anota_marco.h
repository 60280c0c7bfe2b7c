// What the frame-noting libraries share: one line for a frame, with the time of CLOCK_MONOTONIC
// in nanoseconds, appended to the file that MARCOS_SALIDA names (nothing where it names none).
#pragma once

#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

inline void anotaMarco() {
    static const int fd = [] {
        const char* ruta = std::getenv("MARCOS_SALIDA");
        return ruta ? ::open(ruta, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600) : -1;
    }();
    if (fd < 0)
        return;
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    char linea[48];
    const int n = std::snprintf(linea, sizeof linea, "%lld\n",
                                static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec);
    if (n > 0) [[maybe_unused]]
        auto escrito = ::write(fd, linea, static_cast<std::size_t>(n));
}
