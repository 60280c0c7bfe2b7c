// Each menu command in the real window on the offscreen platform, with the repaint it causes.
// Run with QT_QPA_PLATFORM=offscreen and a 1024 x 768 screen (see bench/medir.sh).
#include "ventana_bench.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

using disenio::Comando;

tkqt::ProgramaQt* programa = nullptr;

void elige(Comando c) {
    medida::elige(*programa, c);
}

void fueraDelTiempo(benchmark::State& state, Comando c) {
    state.PauseTiming();
    elige(c);
    state.ResumeTiming();
}

void ComandoEjercicio(benchmark::State& state) {
    for (auto _ : state) {
        fueraDelTiempo(state, Comando::Borrar);
        elige(Comando::Ejercicio);
    }
}

// One step of the guided solution after another, each exercise run to its end.
void ComandoAyuda(benchmark::State& state) {
    elige(Comando::Borrar);
    elige(Comando::Ejercicio);
    for (auto _ : state) {
        if (programa->form().pasoActual > 16)
            fueraDelTiempo(state, Comando::Rehacer);
        elige(Comando::Ayuda);
    }
}

void ComandoRehacer(benchmark::State& state) {
    elige(Comando::Borrar);
    elige(Comando::Ejercicio);
    elige(Comando::Ayuda);
    for (auto _ : state)
        elige(Comando::Rehacer);
}

void ComandoBorrar(benchmark::State& state) {
    for (auto _ : state) {
        fueraDelTiempo(state, Comando::Ejercicio);
        elige(Comando::Borrar);
    }
}

// Opens and closes in turn.
void ComandoDescripcion(benchmark::State& state) {
    for (auto _ : state)
        elige(Comando::Descripcion);
}

void ComandoAcercaDe(benchmark::State& state) {
    for (auto _ : state)
        elige(Comando::AcercaDe);
}

} // namespace

#define COMANDO(nombre)                                                                            \
    BENCHMARK(nombre)->Repetitions(10)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond)
COMANDO(ComandoEjercicio);
COMANDO(ComandoAyuda);
COMANDO(ComandoRehacer);
COMANDO(ComandoBorrar);
COMANDO(ComandoDescripcion);
COMANDO(ComandoAcercaDe);

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tkqt::registraFuentes();
    tkqt::ProgramaQt p;
    programa = &p;
    medida::muestra(p);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
