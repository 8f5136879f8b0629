// Another program that holds a serial port: opens it through TVaComm, says "open" on its
// standard output, and keeps it until its standard input ends (its parent closes the pipe or
// goes away).

#include "link/vacomm.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vormel-port-holder DEVICE\n");
        return 2;
    }
    QCoreApplication app(argc, argv);
    vormel::TVaComm port;
    try {
        port.Open(argv[1]);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    std::fputs("open\n", stdout);
    std::fflush(stdout);
    char byte;
    while (::read(STDIN_FILENO, &byte, 1) > 0) {
    }
    port.Close();
    return 0;
}
