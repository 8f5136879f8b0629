// GoogleTest's main with a Qt core application, so that the serial port's notifiers have the
// event dispatcher they expect. No event loop runs.

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
