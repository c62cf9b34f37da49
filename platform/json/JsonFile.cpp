#include "platform/json/JsonFile.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace platform {

nlohmann::json ReadJsonFile(const std::filesystem::path& file, const std::string& label) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentFileError(label + ": cannot open the file");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentFileError(label + ": not valid JSON: " + e.what());
    }
}

}  // namespace platform
