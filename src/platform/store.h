#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Sends the player to the app store. By itself it only logs each link; a platform derives from it to open them.
class Store {
public:
    virtual ~Store() = default;

    std::string host = "store.example.com";
    std::string packageId = "com.brindle.tarnwick";

    /// This game's own page.
    void OpenAppPage();
    void OpenDeveloperPage(std::string_view developer);
    /// Any web page. A link that is not http or https is logged and goes no further.
    void OpenLink(const std::string& url);

private:
    virtual void Browse(const std::string& /*url*/) {}
};

}  // namespace platform
