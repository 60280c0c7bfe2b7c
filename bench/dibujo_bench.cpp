// The squared-paper picture in the real window on the offscreen platform, on the screen that
// QT_QPA_PLATFORM gives (see bench/medir.sh): peak memory after two whole courses against the
// peak at start-up, then the time to repaint the finished histogram.
#include "ventana_bench.h"

#include <QApplication>
#include <QScreen>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>

namespace {

using disenio::Comando;

tkqt::ProgramaQt* programa = nullptr;

// Peak resident memory of the process so far, in KiB.
long picoKiB() {
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

void elige(Comando c) {
    medida::elige(*programa, c);
}

// An exercise and its fifteen steps, each repainted as it comes.
void curso(Comando inicio) {
    elige(inicio);
    for (int paso = 2; paso <= 16; ++paso)
        elige(Comando::Ayuda);
}

void RepintadoHistograma(benchmark::State& state) {
    tkqt::DibujoQt& hoja = programa->ventana().dibujo("Picture1");
    for (auto _ : state)
        hoja.repaint();
    state.counters["operaciones"] = static_cast<double>(hoja.operaciones());
}
BENCHMARK(RepintadoHistograma)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tkqt::registraFuentes();
    tkqt::ProgramaQt p;
    programa = &p;
    medida::muestra(p);

    const QScreen* pantalla = QGuiApplication::primaryScreen();
    const QSize fisica = pantalla->size() * pantalla->devicePixelRatio();
    const long arranque = picoKiB();
    curso(Comando::Ejercicio);
    curso(Comando::Rehacer);
    if (p.fin()) {
        std::fprintf(stderr, "el programa terminó durante los cursos (estado %d)\n", *p.fin());
        return 1;
    }
    const long tras = picoKiB();
    std::printf("Pantalla %d x %d píxeles: memoria máxima al arrancar %.1f MiB, tras dos cursos "
                "%.1f MiB, razón %.2f\n",
                fisica.width(), fisica.height(), arranque / 1024.0, tras / 1024.0,
                static_cast<double>(tras) / static_cast<double>(arranque));
    std::fflush(stdout);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
