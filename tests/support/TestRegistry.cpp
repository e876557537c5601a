#include "support/TestRegistry.h"

#include <QTest>

namespace testing_support {

std::vector<TestFactory>& registry() {
    static std::vector<TestFactory> factories;
    return factories;
}

int runRegisteredTests(int argc, char** argv) {
    int failures = 0;
    for (const auto& make : registry()) {
        auto test = make();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace testing_support
