#pragma once

#include "platform/scene/FieldCodec.h"

/// Editor display options of a spline.
class VisualOptionsContainer {
public:
    /// Radius of the node spheres; also the distance unit of a node split.
    float NodeSize = 0.5f;
    bool ShowTangentNodes = true;
    bool ShowTangents = false;
    bool ShowNodeLinks = true;
    bool ShowSegmentsPath = false;

    static void Bind(platform::RecordBinder<VisualOptionsContainer>& b) {
        b.Field("NodeSize", &VisualOptionsContainer::NodeSize, 0, 100)
            .Field("ShowTangentNodes", &VisualOptionsContainer::ShowTangentNodes)
            .Field("ShowTangents", &VisualOptionsContainer::ShowTangents)
            .Field("ShowNodeLinks", &VisualOptionsContainer::ShowNodeLinks)
            .Field("ShowSegmentsPath", &VisualOptionsContainer::ShowSegmentsPath);
    }
};
