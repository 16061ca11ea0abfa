/// HTTP and HTTPS requests that advance with the frames and never block unless asked to.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/operation.h"

namespace engine {

class WebRequest : public Operation {
public:
    struct Settings {
        /// A host that ends in ".invalid" fails at once, without a look-up.
        std::string url;
        std::optional<std::string> body;  ///< Makes the request a POST.
        std::vector<std::pair<std::string, std::string>> headers;
        float timeLimit = 10;                 ///< Seconds by the machine's clock, for all of it.
        std::size_t sizeLimit = 4 * 1048576;  ///< Bytes of the answer's body.
    };

    enum class Result { Pending, Success, ErrorStatus, TransportFailure, TimedOut };

    /// The request is abandoned if the last pointer to it is dropped before it is done. It is
    /// never done before the next frame or `WaitUntilDone`.
    static std::shared_ptr<WebRequest> Send(const Settings& settings);
    /// Whether any request is under way.
    static bool AnyPending();

    explicit WebRequest(const Settings& settings);
    ~WebRequest();

    /// Blocks the frame, asleep, for at most the time limit.
    void WaitUntilDone();

    Result Outcome() const { return result; }
    /// No whole answer arrived, in time or at all.
    bool FailedInTransport() const {
        return result == Result::TransportFailure || result == Result::TimedOut;
    }
    /// Empty, except after a transport failure or a status of 400 and above.
    const std::string& Error() const { return error; }
    int Status() const { return status; }
    /// The answer's body, also with an error status.
    const std::string& Text() const { return text; }

private:
    friend class Application;
    struct Transfer;

    static void AdvanceAll();
    void Advance();
    void Fail(Result failure, std::string reason);

    std::unique_ptr<Transfer> transfer;
    Result result = Result::Pending;
    std::string error;
    int status = 0;
    std::string text;
};

}  // namespace engine
