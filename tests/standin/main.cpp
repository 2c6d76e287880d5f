// arenov-standin: the stand-in platform of the tests, over HTTPS on 127.0.0.1.
//   arenov-standin --cert FILE.pem --key FILE.key [--stop-at-eof]
// Prints "PORT n" once it listens, then serves until it is stopped (or, with
// --stop-at-eof, until its standard input closes: its parent is gone).
#include "standin/TStandInServer.h"

#include <httplib.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>

int main(int argc, char **argv)
{
    std::string cert, key;
    bool stopAtEof = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--cert") == 0 && i + 1 < argc)
            cert = argv[++i];
        else if (std::strcmp(argv[i], "--key") == 0 && i + 1 < argc)
            key = argv[++i];
        else if (std::strcmp(argv[i], "--stop-at-eof") == 0)
            stopAtEof = true;
    }
    if (cert.empty() || key.empty()) {
        std::fprintf(stderr, "usage: arenov-standin --cert FILE.pem --key FILE.key\n");
        return 2;
    }
    // an answer written after its client gave up fails; it must not end the server
    std::signal(SIGPIPE, SIG_IGN);
    httplib::SSLServer server(cert.c_str(), key.c_str());
    if (!server.is_valid()) {
        std::fprintf(stderr, "arenov-standin: certificate or key unusable\n");
        return 2;
    }
    TStandInServer standIn;
    standIn.install(server);
    // no wait for the client's acknowledgement between the pieces of an answer
    server.set_tcp_nodelay(true);
    const int port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
        std::fprintf(stderr, "arenov-standin: no port\n");
        return 2;
    }
    if (stopAtEof)
        std::thread([&server] {
            char buffer[256];
            while (std::fread(buffer, 1, sizeof buffer, stdin) > 0) {
            }
            server.stop();
        }).detach();
    std::printf("PORT %d\n", port);
    std::fflush(stdout);
    return server.listen_after_bind() ? 0 : 1;
}
