/// Whether the device can reach the internet, for buttons that need it.
#pragma once

#include <functional>
#include <string>

#include "foundation/views/abstract_views.h"
#include "services/network/generic_singleton_class.h"
#include "services/network/notification.h"

namespace services {

class InternetChecker : public GenericSingletonClass<InternetChecker> {
public:
    using Callback = std::function<void()>;

    /// Where the check page is served, with its scheme.
    static inline engine::PerRun<std::string> host;

    std::string url = *host + "/admin/files/check_connection.html";
    int maxLoadTime = 10;  ///< Seconds.
    /// Each is dropped when it is called.
    Callback OnSuccess;
    Callback OnFail;

    /// What the system says; nothing is sent.
    static bool IsInternetEnabled();
    /// Answers from that, at once.
    static void Check(Callback Success, Callback Fail);

    /// The slow test, which fetches the check page. It replaces one that is under way.
    void CheckInternetConnection();

private:
    engine::Routine FetchCheckPage();
    void Answer(bool isConnected);

    engine::RoutineHandle checkStepjob;
};

/// Asks for the no-internet notice when its button is clicked without a network.
class ButtonInternetCheck : public foundation::AbstractButtonView {
    void OnButtonClicked() override;
};

}  // namespace services
