/// A real HTTP server on a free loopback port.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace support {

class LoopbackServer {
public:
    struct Answer {
        std::string body;
        int status = 200;
        bool hangs = false;  ///< Sends nothing until the server stops.
    };
    struct Request {
        std::string method;
        std::string target;
        std::multimap<std::string, std::string> headers;
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    /// "http://127.0.0.1:port" and the path.
    std::string Url(const std::string& path = "") const;
    /// For GET and POST alike. Any other path is answered with 404.
    void Serve(const std::string& path, Answer answer);
    std::vector<Request> Requests() const;
    /// From here on, connections are refused.
    void Stop();

private:
    struct State;
    std::unique_ptr<State> state;
};

}  // namespace support
