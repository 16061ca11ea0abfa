/// A run whose configuration files and resources the test writes itself.
#pragma once

#include "engine/platform/files.h"
#include "engine/scene/resources.h"
#include "support/engine_test.h"

namespace foundation {

class FoundationTest : public support::EngineTest {
protected:
    FoundationTest() {
        settings.streamingAssets = (folder.Path() / "config").string();
        RestoreConfig();
    }

    void OnRunStarted() override { engine::Resources::AddRoot(folder.Path()); }

    /// Puts the shipped configuration files in place.
    void RestoreConfig() const {
        std::filesystem::remove_all(folder.Path() / "config");
        std::filesystem::copy(engine::ProgramFolder() / "assets/config", folder.Path() / "config");
    }

    /// Replaces the first occurrence of a text in one of them.
    void EditConfig(const std::string& file, const std::string& from, const std::string& to) const {
        std::string text = engine::ReadFile(folder.Path() / "config" / file);
        folder.Write("config/" + file, text.replace(text.find(from), from.size(), to));
    }
};

}  // namespace foundation
