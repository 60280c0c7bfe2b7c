// Runs the tests of the Qt layer inside a QApplication on whatever screen the platform gives
// (the offscreen platform, with the size its configfile says).
#include "app/toolkit/qt/programa_qt.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    tkqt::registraFuentes();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
