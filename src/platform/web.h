#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace platform {

struct WebResponse {
    std::string body;
    std::string error;  ///< empty unless the request failed, or the server answered with an error
};

/// Downloads over http and https. By itself it fails every request; a platform derives from it.
class Web {
public:
    using Handler = std::function<void(const WebResponse&)>;

    virtual ~Web() = default;

    /// Returns at once, and calls `done` in a later frame. An answer of more than `maxBytes` is a failure.
    void Get(const std::string& url, std::size_t maxBytes, Handler done);
    /// Some request is still waiting for its server.
    virtual bool IsBusy() const { return false; }

protected:
    static void Answer(Handler done, WebResponse response);

private:
    /// Only for a web link, and only while the network can be reached.
    virtual void Send(const std::string& url, std::size_t maxBytes, Handler done);
};

/// Begins with http:// or https://, and holds no blanks or control characters.
bool IsWebLink(std::string_view url);

}  // namespace platform
