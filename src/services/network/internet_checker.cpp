/*
 * Tells whether the network can be used, either at once from the system's reachability or after
 * fetching a page. Both ways end in Answer, which calls one of two stored callbacks, so they share
 * a single pair.
 */
#include "services/network/internet_checker.h"

#include "engine/platform/device.h"
#include "engine/platform/web_request.h"

namespace services {

using namespace engine;

bool InternetChecker::IsInternetEnabled() {
    return Device::Current().reachability() != Reachability::NotReachable;
}

void InternetChecker::Check(Callback Success, Callback Fail) {
    InternetChecker& checker = Instance();
    checker.OnSuccess = std::move(Success);
    checker.OnFail = std::move(Fail);
    checker.Answer(IsInternetEnabled());
}

void InternetChecker::CheckInternetConnection() {
    // Stopped first, so that an older fetch cannot finish later and use up the callbacks meant for
    // this one.
    checkStepjob.Stop();
    checkStepjob = Run(FetchCheckPage());
}

Routine InternetChecker::FetchCheckPage() {
    const auto request = WebRequest::Send({.url = url, .timeLimit = float(maxLoadTime)});
    co_await request;
    // Every status from 400 up comes with an error.
    Answer(request->Error().empty() && !request->Text().empty());
}

void InternetChecker::Answer(bool isConnected) {
    // Emptied before the call, so a callback may store its own successor while it runs.
    if (const Callback callback = std::exchange(isConnected ? OnSuccess : OnFail, {})) callback();
}

void ButtonInternetCheck::OnButtonClicked() {
    if (InternetChecker::IsInternetEnabled()) return;
    Notification::ShowNotification->Raise(NotificationType::NoInternet);
}

}  // namespace services
