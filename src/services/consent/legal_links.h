/// What a scene holds of consent: the request for the policy window, and links to the documents.
#pragma once

#include <string>

#include "foundation/views/abstract_views.h"

namespace services {

/// Asks for the policy window when its scene starts. The plug-in decides whether one is due.
class StartGDPR : public engine::Component {
    void OnStarted() override;
};

/// Marks the object that a scene keeps its consent components on.
class GdprController : public engine::Component {};

/// Opens a document at the address that the plug-in has for it, or says that there is no internet.
class TermsButton : public foundation::AbstractButtonView {
public:
    enum class Terms { PrivacyPolicy = 0, TermsOfUse = 1 };

    Terms term = Terms::PrivacyPolicy;

private:
    void OnCreated() override;
    void OnButtonClicked() override;
    std::string Address() const;
};

class OpenUrlButton : public foundation::AbstractButtonView {
public:
    std::string url;

private:
    void OnButtonClicked() override;
};

}  // namespace services
