#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/HeadlessRunner.h"
#include "tests/scene/Probes.h"

// A running engine with an empty active scene and a cleared probe log.
class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        RegisterProbes();
        ProbeEvents().clear();
    }

    // The callbacks one object's probes received, without the object name.
    static std::vector<std::string> EventsOf(const std::string& object) {
        std::vector<std::string> found;
        const std::string prefix = object + ".";
        for (const auto& event : ProbeEvents()) {
            if (event.rfind(prefix, 0) == 0) found.push_back(event.substr(prefix.size()));
        }
        return found;
    }
    static int CountOf(const std::string& event) {
        int count = 0;
        for (const auto& e : ProbeEvents()) count += e == event ? 1 : 0;
        return count;
    }

    platform::HeadlessRunner runner;
};
