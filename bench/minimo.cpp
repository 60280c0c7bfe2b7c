// The smallest Qt program with the same window as histograma: a 1024 x 746 window with a menu
// bar of seven plain commands over the background picture. Start-up time and memory are
// measured against it. With --maximizada it is shown maximised, as the program is where a
// window manager or a compositor runs.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>

namespace {

class Fondo : public QWidget {
public:
    Fondo() : foto_(":/fondo.png") {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, foto_);
    }

private:
    QPixmap foto_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow ventana;
    for (const char* c :
         {"&Ejercicio", "A&yuda", "&Rehacer", "&Borrar", "&Descripción", "A&cerca de", "&Salir"})
        ventana.menuBar()->addAction(QString::fromUtf8(c));
    ventana.setCentralWidget(new Fondo);
    ventana.setWindowTitle("Quillantar - Polvarin - Tembrali");
    ventana.setGeometry(0, 0, 1024, 746);
    if (QApplication::arguments().contains(QStringLiteral("--maximizada")))
        ventana.showMaximized();
    else
        ventana.show();
    return QApplication::exec();
}
