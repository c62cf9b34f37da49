#pragma once

#include <filesystem>
#include <string>

#include "platform/scene/FieldCodec.h"

class SplineFormer;
class LoftingGroup;

/// Settings for saving a lofting group's result mesh as a file, and the file name built for it.
class ExportOptionsContainer {
public:
    std::string DefaultExportFolder = "Generated/Splines";
    bool ShowSaveAsDialog = true;
    bool ShowExportResultDialog = true;
    bool ExtendedNaming = false;
    bool AddObjectName = true;
    bool AddLoftingGroupIndex = true;
    std::string CustomName = "result";
    bool AddDateTime = false;
    bool AddAutoIncrementNumber = false;

    /// "<object> Lg#<index> result", or with ExtendedNaming the selected parts joined by spaces
    /// and cleaned. A name with the running number advances it first.
    std::string GetName(const SplineFormer& splineFormer, const LoftingGroup* group);
    /// Replaces every character the host forbids in file names by "_" (and a whole name of "."
    /// or "..", which the host keeps for folders).
    static std::string CleanFileName(std::string fileName);
    /// Where the group's mesh is saved: the cleaned name inside DefaultExportFolder, whatever
    /// the object is called. Advances the running number as GetName does.
    std::filesystem::path ExportPath(const SplineFormer& splineFormer, const LoftingGroup* group);

    static void Bind(platform::RecordBinder<ExportOptionsContainer>& b);

private:
    /// The running number; saved with the scene so numbering resumes after a reload.
    int _uk = 0;
};
