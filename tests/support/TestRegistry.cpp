#include "support/TestRegistry.h"

#include <QTest>

namespace testing_support {

std::vector<TestFactory>& registry() {
    static std::vector<TestFactory> factories;
    return factories;
}

int runRegisteredTests(int argc, char** argv) {
    // "test_app MenuEverywhereTest [functions...]" runs that class alone.
    const char* only = argc > 1 ? argv[1] : nullptr;
    bool known = false;
    for (const auto& make : registry())
        known = known || (only && qstrcmp(make()->metaObject()->className(), only) == 0);
    // A name that is no class must not quietly run every class in its place.
    if (only && only[0] != '-' && !known) {
        qWarning("No test class %s here", only);
        return 1;
    }
    int failures = 0;
    for (const auto& make : registry()) {
        auto test = make();
        if (!known) {
            failures += QTest::qExec(test.get(), argc, argv);
        } else if (qstrcmp(test->metaObject()->className(), only) == 0) {
            argv[1] = argv[0];
            failures += QTest::qExec(test.get(), argc - 1, argv + 1);
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace testing_support
