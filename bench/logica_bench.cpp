// A new exercise and its fifteen steps, the logic alone against a toolkit that does nothing.
#include "app/form1.h"
#include "toolkit/azar.h"

#include <benchmark/benchmark.h>

namespace {

template <typename I> struct ControlNulo : I {
    float Left() const override { return 0; }
    float Top() const override { return 0; }
    float Width() const override { return w; }
    float Height() const override { return h; }
    bool Visible() const override { return v; }
    void setLeft(float) override {}
    void setTop(float) override {}
    void setWidth(float t) override { w = t; }
    void setHeight(float t) override { h = t; }
    void setVisible(bool b) override { v = b; }
    void setFontSize(float) override {}
    void setTapado(bool) override {}
    bool tieneFoco() const override { return false; }
    bool puedeEnfocarse() const override { return v; }
    void enfoca() override {}
    float w = 0, h = 0;
    bool v = false;
};

struct ListaNula : ControlNulo<tk::ListBox> {
    void Clear() override { n = 0; }
    void AddItem(const std::string& s) override {
        benchmark::DoNotOptimize(s.data());
        ++n;
    }
    int NewIndex() const override { return n - 1; }
    void setTopIndex(int) override {}
    void enfocaLinea(int) override {}
    void setLineaHablada(int, const std::string& s) override { benchmark::DoNotOptimize(s.data()); }
    void setFormaLinea(int, tk::FormaLinea) override {}
    void releeLinea() override {}
    int n = 0;
};

struct DibujoNulo : ControlNulo<tk::PictureBox> {
    void Cls() override {}
    void setDrawWidth(int) override {}
    void Line(std::int32_t x1, std::int32_t, std::int32_t, std::int32_t, tk::Rgb,
              tk::Relleno) override {
        benchmark::DoNotOptimize(x1);
    }
    void setCurrentX(float) override {}
    void setCurrentY(float) override {}
    void Print(const std::string& s) override { benchmark::DoNotOptimize(s.data()); }
    void anunciaCambio(const std::string& s) override { benchmark::DoNotOptimize(s.data()); }
    void setBarras(const std::vector<tk::BarraAjustable>& b) override {
        benchmark::DoNotOptimize(b.data());
    }
    void setDescripcion(const std::string& s, const std::vector<std::string>& partes) override {
        benchmark::DoNotOptimize(s.data());
        benchmark::DoNotOptimize(partes.data());
    }
};

struct RespuestaNula : ControlNulo<tk::PanelRespuesta> {
    void pregunta(const std::string& s, bool) override { benchmark::DoNotOptimize(s.data()); }
    std::string respuesta() const override { return escrita; }
    void veredicto(const std::string& s) override { benchmark::DoNotOptimize(s.data()); }
    std::string escrita;
};

struct EtiquetaNula : tk::Label {
    void setLeft(float) override {}
    void setTop(float) override {}
    void setCaption(const std::string&) override {}
    float Height() const override { return 300; }
    bool tieneFoco() const override { return false; }
    bool puedeEnfocarse() const override { return true; }
    void enfoca() override {}
};

struct ItemNulo : tk::MenuItem {
    void setEnabled(bool e) override { on = e; }
    bool Enabled() const override { return on; }
    bool tieneFoco() const override { return false; }
    bool puedeEnfocarse() const override { return false; }
    void enfoca() override {}
    bool on = true;
};

struct VentanaNula : tk::Ventana {
    void setLeft(float) override {}
    void setTop(float) override {}
    void setWidth(float) override {}
    void setHeight(float t) override { h = t; }
    float Height() const override { return h; }
    void setCaption(const std::string&) override {}
    void setColumna(const std::optional<tk::Columna>&) override {}
    void setEscala(float) override {}
    void setRespaldoFoco(tk::Enfocable&) override {}
    void muestraError(const std::string&, const std::string&) override {}
    void End(int) override {}
    void muestraNumero(std::int32_t) override {}
    void solucionCompleta() override {}
    void respuestaPractica(const tk::RespuestaPractica&) override {}
    void puntajePractica(int) override {}
    void avisa(const std::string&) override {}
    float h = 0;
};

struct PantallaDisenio : tk::Pantalla {
    float Width() const override { return 15360; }
    float Height() const override { return 11520; }
    std::optional<tk::EspacioColumna> columna() const override { return std::nullopt; }
};

void CursoCompleto(benchmark::State& state) {
    PantallaDisenio pantalla;
    VentanaNula ventana;
    ListaNula l1, l2, l3, l4, l5;
    DibujoNulo p1, p2;
    EtiquetaNula etiqueta;
    RespuestaNula respuesta;
    ItemNulo m[8];
    // Every exercise has a number of its own, as for a student who asks for none.
    std::uint32_t bits = 12345;
    tk::Azar azar{[&bits] { return bits += 7919; }};
    Form1 form(Controles{pantalla,  ventana, l1,   l2,   l3,   l4,   l5,   p1,   p2,   etiqueta,
                         respuesta, m[0],    m[1], m[2], m[3], m[4], m[5], m[6], m[7], azar});
    form.Form_Load();
    for (auto _ : state) {
        form.mEJER_Click();
        for (int i = 0; i < 15; ++i)
            form.mAYUD_Click();
        benchmark::DoNotOptimize(form.pasoActual);
    }
}
BENCHMARK(CursoCompleto);

} // namespace

BENCHMARK_MAIN();
