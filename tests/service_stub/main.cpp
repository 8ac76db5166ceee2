/*
 * Runs the stub as a program: it takes a port and vehicle folders, shares the vehicles, prints its
 * address and waits to be killed.
 */
#include <fmt/format.h>
#include <unistd.h>

#include "foundation/text/number_text.h"
#include "service_stub/service_stub.h"

int main(int argc, char** argv) {
    constexpr int LAST_PORT = 65535;
    const int port = argc > 1 ? dz::toInteger(argv[1]).value_or(-1) : -1;
    if (port < 0 || port > LAST_PORT) {
        fmt::print(stderr, "usage: service_stub PORT [VEHICLE_FOLDER...]\n");
        return EXIT_FAILURE;
    }
    try {
        dz::ServiceStub service(port);
        for (int i = 2; i < argc; ++i) service.addWork(std::filesystem::path(argv[i]));
        fmt::print("{}\n", service.url());
        // Into a pipe the line would otherwise stay buffered, as the program goes on running.
        std::fflush(stdout);
        while (true) pause();
    } catch (const std::exception& error) {
        fmt::print(stderr, "service_stub: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
