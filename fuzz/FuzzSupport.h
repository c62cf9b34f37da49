#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/scene/ReadContext.h"

namespace fuzz {

/// The input as text.
inline std::string Text(const uint8_t* data, size_t size) { return std::string(reinterpret_cast<const char*>(data), size); }

/// A folder of this process's own under the temp folder, removed when the process ends.
const std::filesystem::path& Scratch();

/// Writes the input to `file` (below Scratch()), replacing what was there.
void WriteInput(const std::filesystem::path& file, const uint8_t* data, size_t size);

/// Registers every component class of the game's libraries (once), as the game's main does.
void RegisterTypes();

/// Sends log lines nowhere: a refused input logs one, and the log is not what is being tried.
void SilenceLog();

/// What a reader sees outside a scene file: no ids, no templates, content paths below content/.
class ContentOnly final : public platform::ReadContext {
public:
    [[noreturn]] void Fail(const std::string& problem) override;
    platform::GameObject* FindById(const std::string&) override { return nullptr; }
    platform::GameObject* LoadTemplate(const std::string& relativePath) override;
    std::filesystem::path ContentPath(const std::string& relativePath) override;
};

}  // namespace fuzz
