#include <gmock/gmock.h>

#include "tests/support/LinkedTypes.h"

// Every test program's main: the types are registered before any test loads a scene.
int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    RegisterLinkedTypes();
    return RUN_ALL_TESTS();
}
