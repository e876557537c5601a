#include <QApplication>
#include <QTest>

#include "support/TestRegistry.h"

namespace testing_support {
std::vector<TestFactory>& registry() {
    static std::vector<TestFactory> factories;
    return factories;
}
}  // namespace testing_support

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
    QApplication app(argc, argv);
    int failures = 0;
    for (const auto& make : testing_support::registry()) {
        auto test = make();
        failures += QTest::qExec(test.get(), argc, argv);
    }
    return failures == 0 ? 0 : 1;
}
