#include "splines/former/ExportOptionsContainer.h"

#include <array>
#include <ctime>
#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/scene/GameObject.h"
#include "splines/former/SplineFormer.h"

namespace {

// What a POSIX file system refuses in a file name, in the order it reports them.
constexpr std::array<char, 2> kForbiddenFileNameCharacters{'\0', '/'};

int IndexOf(const SplineFormer& former, const LoftingGroup* group) {
    if (!former.LoftingGroups) return -1;
    const auto& groups = *former.LoftingGroups;
    for (size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].get() == group) return static_cast<int>(i);
    }
    return -1;
}

std::string LocalDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream text;
    // The user's locale may name one that is not installed; the classic form is still a date.
    try {
        text.imbue(std::locale(""));
    } catch (const std::runtime_error&) {
        text.imbue(std::locale::classic());
    }
    text << std::put_time(&local, "%x %X");
    return text.str();
}

}  // namespace

std::string ExportOptionsContainer::GetName(const SplineFormer& splineFormer, const LoftingGroup* group) {
    const std::string objectName = splineFormer.gameObject()->name;
    const std::string index = std::to_string(IndexOf(splineFormer, group));
    if (!ExtendedNaming) return objectName + " Lg#" + index + " result";

    std::vector<std::string> parts;
    if (AddObjectName) parts.push_back(objectName);
    if (AddLoftingGroupIndex) parts.push_back("Lg#" + index);
    if (!CustomName.empty()) parts.push_back(CustomName);
    if (AddDateTime) parts.push_back(LocalDateTime());
    if (AddAutoIncrementNumber) {
        // A saved number at the top of the range stays there rather than overflow.
        if (_uk < std::numeric_limits<int>::max()) ++_uk;
        parts.push_back(std::to_string(_uk));
    }

    std::string joined;
    for (size_t i = 0; i < parts.size(); ++i) joined += (i == 0 ? "" : " ") + parts[i];
    return CleanFileName(joined);
}

std::string ExportOptionsContainer::CleanFileName(std::string fileName) {
    for (char forbidden : kForbiddenFileNameCharacters) {
        for (char& c : fileName) {
            if (c == forbidden) c = '_';
        }
    }
    // "." and ".." are names the file system keeps for itself: they would name a folder.
    if (fileName == "." || fileName == "..") fileName.assign(fileName.size(), '_');
    return fileName;
}

std::filesystem::path ExportOptionsContainer::ExportPath(const SplineFormer& splineFormer, const LoftingGroup* group) {
    // The plain pattern keeps the object's name as it is; as a file name it is cleaned, so no
    // name can reach outside the export folder.
    return std::filesystem::path(DefaultExportFolder) / CleanFileName(GetName(splineFormer, group));
}

void ExportOptionsContainer::Bind(platform::RecordBinder<ExportOptionsContainer>& b) {
    b.Field("DefaultExportFolder", &ExportOptionsContainer::DefaultExportFolder)
        .Field("ShowSaveAsDialog", &ExportOptionsContainer::ShowSaveAsDialog)
        .Field("ShowExportResultDialog", &ExportOptionsContainer::ShowExportResultDialog)
        .Field("ExtendedNaming", &ExportOptionsContainer::ExtendedNaming)
        .Field("AddObjectName", &ExportOptionsContainer::AddObjectName)
        .Field("AddLoftingGroupIndex", &ExportOptionsContainer::AddLoftingGroupIndex)
        .Field("CustomName", &ExportOptionsContainer::CustomName)
        .Field("AddDateTime", &ExportOptionsContainer::AddDateTime)
        .Field("AddAutoIncrementNumber", &ExportOptionsContainer::AddAutoIncrementNumber)
        .Field("_uk", &ExportOptionsContainer::_uk, 0, std::numeric_limits<int>::max());
}
