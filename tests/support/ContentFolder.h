#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TempFolder.h"

// A throw-away content folder: scene, template, build-list and sound files written by a test.
class ContentFolder {
public:
    const std::filesystem::path& root() const { return folder_.path(); }
    void Write(const std::string& relativePath, const std::string& text) const {
        const std::filesystem::path file = root() / relativePath;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    TempFolder folder_;
};
