#include "splines/former/ExportOptionsContainer.h"

#include <array>
#include <ctime>
#include <locale>
#include <sstream>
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
    text.imbue(std::locale(""));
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
    if (AddAutoIncrementNumber) parts.push_back(std::to_string(++_uk));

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
    return fileName;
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
        .Field("_uk", &ExportOptionsContainer::_uk);
}
