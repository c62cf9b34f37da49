/*
 * Makes a uniquely named directory under the system's temporary folder for one test, lets the test
 * write files into it by relative path, and removes the whole tree when the object is destroyed.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

// A throw-away content folder: scene, template and build-list files written by a test.
class ContentFolder {
public:
    ContentFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "curved-content-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        root_ = pattern;
    }
    ~ContentFolder() {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(root_, ignored);
    }
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    void Write(const std::string& relativePath, const std::string& text) const {
        const std::filesystem::path file = root_ / relativePath;
        std::filesystem::create_directories(file.parent_path());
        // Binary mode keeps line ends as given.
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path root_;
};
